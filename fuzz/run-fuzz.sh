#!/bin/sh
# Builds the fuzz targets with clang in a build folder of their own and runs each one for a bounded time
# on its seed corpus in fuzz/corpus/. Inputs the fuzzer finds go to a scratch folder, so the seeds stay
# as they are; a crash leaves its input (crash-*) in the working folder and fails the script.
#
#   fuzz/run-fuzz.sh                    build folder ../build-fuzz beside the source, 7 s per target
#   HV_FUZZ_BUILD_DIR=/tmp/f HV_FUZZ_SECONDS=60 fuzz/run-fuzz.sh
set -eu

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${HV_FUZZ_BUILD_DIR:-$source_dir/../build-fuzz}
seconds=${HV_FUZZ_SECONDS:-7}

cmake -S "$source_dir" -B "$build_dir" -DHV_FUZZ=ON -DHV_BENCHMARKS=OFF \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j3 --target fuzz_connectionlogline fuzz_recordingheader fuzz_propertylistbounds

status=0
for target in connectionlogline recordingheader propertylistbounds; do
    scratch=$(mktemp -d)
    echo "== fuzz_$target: $seconds s"
    if ! "$build_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
        "$scratch" "$source_dir/fuzz/corpus/$target"; then
        status=1
    fi
    rm -rf "$scratch"
done
exit $status
