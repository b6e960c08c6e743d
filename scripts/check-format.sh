#!/usr/bin/env bash
# Checks every C++ source of the work tree against .clang-format (Debian's clang-format 14).
#   scripts/check-format.sh          report files that differ, exit 1 if any
#   scripts/check-format.sh --fix    format them in place
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | while read -r f; do [ -f "$f" ] && echo "$f"; done)
[ ${#files[@]} -eq 0 ] && exit 0
if [ "$mode" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
# Every header starts with #pragma once.
bad=0
for f in "${files[@]}"; do
  case "$f" in *.h) [ "$(head -n 1 "$f")" = "#pragma once" ] || { echo "format: $f: the first line is not #pragma once"; bad=1; } ;; esac
done
# Constants are UPPER_SNAKE: no kName definitions.
if grep -nE '(constexpr|const)[^=;(]*[[:space:]]k_?[A-Z][A-Za-z0-9]*[[:space:]]*(=|\[|\{)' "${files[@]}"; then
  echo "format: constants are named UPPER_SNAKE (docs/conventions.md)"
  bad=1
fi
# One clang-format per 64 files, as many side by side as there are cores.
if ! printf '%s\0' "${files[@]}" | xargs -0 -n 64 -P "$(nproc)" clang-format --dry-run -Werror 2>/tmp/pw-format.$$; then
  grep -oE '^[^:]+\.(cpp|h)' /tmp/pw-format.$$ | sort -u | sed 's/^/format: /'
  rm -f /tmp/pw-format.$$
  echo "format: run scripts/check-format.sh --fix" >&2
  exit 1
fi
rm -f /tmp/pw-format.$$
exit $bad
