#!/usr/bin/env bash
# Makes the README's screenshots again: builds hvscreenshots and runs it on the offscreen platform in the
# UTC time zone, in English and in German (files ending in "-de"), into docs/screenshots (or the folder
# given).
#   tools/screenshots/make-screenshots.sh [build folder] [output folder]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build}"
output="${2:-$here/docs/screenshots}"

cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" --target hvscreenshots -j4
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANG=C.UTF-8 TZ=UTC \
    "$build/tools/hvscreenshots" "$output"
QT_QPA_PLATFORM=offscreen LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 TZ=UTC \
    "$build/tools/hvscreenshots" "$output" -de
echo "screenshots written to $output"
