#!/bin/sh
# Writes the database script $1 (UTF-8, LF) to $2 as UTF-16 little-endian with a byte-order mark and
# CRLF line ends, ending with the last statement's ";" and no line end after it.
set -e
printf '\377\376' > "$2"
printf '%s' "$(cat "$1")" | sed '$!s/$/\r/' | iconv -f UTF-8 -t UTF-16LE >> "$2"
