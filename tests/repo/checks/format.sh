#!/usr/bin/env bash
# Fails when a tracked C++ file drifts from the repository's .clang-format.
# Mend drift with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$1"
if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format not found: run scripts/setup" >&2
  exit 1
fi
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find app engine game platform tests bench fuzz -name '*.cpp' -o -name '*.h')
drift=$(echo "$files" | xargs clang-format --dry-run 2>&1 | grep -oE '^[^:]+:[0-9]+:[0-9]+: warning' | cut -d: -f1 | sort -u || true)
if [ -n "$drift" ]; then
  echo "These files drift from .clang-format (run clang-format -i on them):"
  echo "$drift"
  exit 1
fi
echo "format: clean"
