#!/usr/bin/env bash
# Fails when a table (parametrised) test case of the given test programs has no readable name: a
# bare number for its name (no name generator), or bytes for its value (no PrintTo), so that a
# failure would not say which case failed.
set -euo pipefail
status=0
for program in "$@"; do
    listing=$("$program" --gtest_list_tests)
    cases=$(grep -c 'GetParam() = ' <<<"$listing" || true)
    numbered=$(grep -E '^  [^ ]+/[0-9]+( |$)' <<<"$listing" || true)
    bytes=$(grep -E 'GetParam\(\) = [0-9]+-byte object' <<<"$listing" || true)
    if [[ -n $numbered || -n $bytes ]]; then
        printf '%s: table cases without a readable name:\n%s\n%s\n' "$program" "$numbered" "$bytes"
        status=1
    else
        echo "$program: $cases table cases, each with a readable name"
    fi
done
exit $status
