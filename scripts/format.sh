#!/usr/bin/env bash
# Formats the C++ sources with the repository's .clang-format.
#   scripts/format.sh           rewrite every tracked source in place
#   scripts/format.sh --check   change nothing; list the files that are not formatted and fail
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${HOUSE_JOBS:-$(nproc)}"

mapfile -t files < <(git ls-files -- '*.h' '*.hpp' '*.cpp' '*.cc')
if [ ${#files[@]} -eq 0 ]; then
    exit 0
fi

if [ "${1:-}" = "--check" ]; then
    mapfile -t unformatted < <(printf '%s\0' "${files[@]}" |
        xargs -0 -P "$jobs" -I{} sh -c 'clang-format --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' _ {})
    if [ ${#unformatted[@]} -gt 0 ]; then
        echo "format: ${#unformatted[@]} file(s) are not formatted (run scripts/format.sh):"
        printf '  %s\n' "${unformatted[@]}"
        exit 1
    fi
    echo "format: ${#files[@]} files formatted"
else
    printf '%s\0' "${files[@]}" | xargs -0 -P "$jobs" -n 20 clang-format -i
fi
