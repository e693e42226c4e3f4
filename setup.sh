#!/usr/bin/env bash
# Sets up, builds and runs Halvora Manager on Debian 12.
#   ./setup.sh run    install what is missing, build the program and the stand-in Halvora application,
#                     start the program
#   ./setup.sh test   install what is missing, build everything, run every test
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
jobs="$(nproc)"

packages=(
    g++ make cmake pkg-config python3
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
    libqt6sql6-sqlite libqt6sql6-odbc libgl-dev
    libcrypto++-dev libplist-dev libsqlite3-dev
    unixodbc unixodbc-dev tdsodbc
    libbenchmark-dev
)
test_packages=(clang libclang-rt-14-dev desktop-file-utils xvfb xauth openbox)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
    fi
    # The SQL Server driver must be known to the ODBC driver manager by the name the program uses.
    odbcinst -q -d -n FreeTDS >/dev/null 2>&1 || as_root odbcinst -i -d -f /usr/share/tdsodbc/odbcinst.ini
}

configure() {
    local dir="$1"
    shift
    cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

build() {
    configure "$@"
    cmake --build "$1" -j"$jobs"
}

case "${1:-}" in
run)
    install_missing "${packages[@]}"
    configure "$here/build"
    # Only what the program needs at run time (the SQL Server driver shim comes with it) and the stand-in
    # of the Halvora application that the README's tour installs; the tests and benchmarks are built by
    # ./setup.sh test.
    cmake --build "$here/build" -j"$jobs" --target HVManager halvora-standin
    exec "$here/build/HVManager"
    ;;
test)
    install_missing "${packages[@]}" "${test_packages[@]}"
    build "$here/build"
    (cd "$here/build" && ctest --output-on-failure -j"$jobs")
    # The core and GUI tests again under AddressSanitizer and LeakSanitizer.
    build "$here/build-asan" -DHV_SANITIZE=ON -DHV_BENCHMARKS=OFF
    (cd "$here/build-asan" && ctest --output-on-failure -j"$jobs" -L 'core|gui')
    # A bounded run of the parsers' fuzz targets; the fuzzers' chatter goes to a file.
    mkdir -p "$here/build-fuzz"
    if ! HV_FUZZ_BUILD_DIR="$here/build-fuzz" "$here/fuzz/run-fuzz.sh" >"$here/build-fuzz/fuzz.log" 2>&1; then
        tail -n 60 "$here/build-fuzz/fuzz.log"
        echo "fuzzing found a crash or could not run" >&2
        exit 1
    fi
    grep -E '^(==|Done)' "$here/build-fuzz/fuzz.log" || true
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
