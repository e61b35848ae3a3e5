#!/usr/bin/env bash
# The checker built over the browser's seams (build-web/burimora-check.js, run by node) reports
# every example and fixture quiz exactly as the Linux checker does: the same JSON (questions,
# texts, warnings, encoding) and the same exit status. So the page reads code page 932, Unicode's
# forms and every other text as the Linux program does.
#   check_reports_alike.sh LINUX_CHECKER WEB_CHECKER_JS
set -euo pipefail
cd "$(dirname "$0")/../.."
linux_check=$1
web_check=$2
quizzes=()
while IFS= read -r -d '' file; do
    [[ "$file" == */.gitkeep || "$file" == */README ]] || quizzes+=("$file")
done < <(git ls-files -z examples tests/fixtures)
linux_out=$(mktemp)
web_out=$(mktemp)
trap 'rm -f "$linux_out" "$web_out"' EXIT
linux_status=0
"$linux_check" --json "${quizzes[@]}" >"$linux_out" 2>/dev/null || linux_status=$?
web_status=0
node "$web_check" --json "${quizzes[@]}" >"$web_out" 2>/dev/null || web_status=$?
failed=0
if [ "$linux_status" != "$web_status" ]; then
    echo "FAIL: exit status $linux_status on Linux, $web_status in the web build" >&2
    failed=1
fi
if ! diff -u "$linux_out" "$web_out" >&2; then
    echo "FAIL: the web build's reports differ from the Linux checker's (above)" >&2
    failed=1
fi
reports=$(wc -l <"$linux_out")
if [ "$reports" -ne ${#quizzes[@]} ]; then
    echo "FAIL: $reports reports for ${#quizzes[@]} quiz files" >&2
    failed=1
fi
[ $failed -eq 0 ] && echo "the Linux checker and the web build agree on ${#quizzes[@]} quiz files"
exit $failed
