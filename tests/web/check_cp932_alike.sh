#!/usr/bin/env bash
# The web build decodes code page 932 exactly as the Linux program does (glibc's iconv and the
# bytes the program reads itself): every byte alone, and every lead byte from 0x80 with every
# second byte, each sequence on a line of its own, and a lead byte at the very end.
#   check_cp932_alike.sh LINUX_CP932_DECODE WEB_CP932_DECODE_JS
set -euo pipefail
bytes=$(mktemp)
linux_out=$(mktemp)
web_out=$(mktemp)
trap 'rm -f "$bytes" "$linux_out" "$web_out"' EXIT
python3 -c '
import sys
out = bytearray()
for first in range(256):
    out += bytes([first, 10])
for lead in range(0x80, 0x100):
    for trail in range(256):
        out += bytes([lead, trail, 10])
out += bytes([0x82])
sys.stdout.buffer.write(bytes(out))
' >"$bytes"
"$1" <"$bytes" >"$linux_out"
node "$2" <"$bytes" >"$web_out"
if ! cmp -s "$linux_out" "$web_out"; then
    diff "$linux_out" "$web_out" | head -20 >&2
    echo "FAIL: the web build decodes code page 932 otherwise than the Linux program (above)" >&2
    exit 1
fi
echo "the web build decodes code page 932 as Linux does: $(tail -1 "$linux_out") bytes replaced alike"
