#!/usr/bin/env bash
# Formats every C++ file of the tree with the checked-in .clang-format (Debian's clang-format).
# With --check it changes nothing: it lists the files that differ and fails if there are any.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
if [ "$mode" = "--check" ]; then
  differ=()
  for file in "${files[@]}"; do
    clang-format --style=file "$file" | cmp -s - "$file" || differ+=("$file")
  done
  if [ ${#differ[@]} -ne 0 ]; then
    echo "format: these files differ from .clang-format (run scripts/format.sh):"
    printf '  %s\n' "${differ[@]}"
    exit 1
  fi
  echo "format: ${#files[@]} files formatted as .clang-format says"
  exit 0
fi
clang-format --style=file -i "${files[@]}"
