#!/usr/bin/env bash
# The web build makes Unicode's forms (NFKC, the case folded, katakana as hiragana) exactly as ICU
# makes them on Linux, for lenient_answers, ignore_case and kana: every character from U+0020 to
# U+2FFFF that the Unicode data installed (Debian's unicode-data, the version of the system's ICU)
# assigns, but the controls, surrogates and private use, one to a line, then the texts of
# unicode_cases.txt. A character of a later Unicode the browser may already know; ICU does not.
#   check_unicode_forms_alike.sh LINUX_UNICODE_FORMS WEB_UNICODE_FORMS_JS
set -euo pipefail
cd "$(dirname "$0")"
texts=$(mktemp)
linux_out=$(mktemp)
web_out=$(mktemp)
trap 'rm -f "$texts" "$linux_out" "$web_out"' EXIT
python3 -c '
import sys
first = None
for line in open("/usr/share/unicode/UnicodeData.txt", encoding="ascii"):
    fields = line.split(";")
    point, name, category = int(fields[0], 16), fields[1], fields[2]
    if name.endswith("First>"):
        first = point
        continue
    for each in range(first if name.endswith("Last>") else point, point + 1):
        if 0x20 <= each < 0x30000 and category not in ("Cc", "Cs", "Co", "Zl", "Zp"):
            sys.stdout.write(chr(each) + "\n")
' >"$texts"
cat unicode_cases.txt >>"$texts"
"$1" <"$texts" >"$linux_out"
node "$2" <"$texts" >"$web_out"
if ! cmp -s "$linux_out" "$web_out"; then
    diff <(paste "$texts" "$linux_out") <(paste "$texts" "$web_out") | head -40 >&2
    echo "FAIL: the web build's Unicode forms differ from ICU's (above: text, NFKC, folded, hiragana)" >&2
    exit 1
fi
echo "the web build makes Unicode's forms as ICU does for $(wc -l <"$texts") texts"
