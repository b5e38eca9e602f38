#!/usr/bin/env bash
# The engine stands below the game: no file under engine/ includes anything of the game.
# Every quoted include in engine/ names an engine header by its path from the repository root
# ("engine/..."); the game's headers are only reachable through src/, which is not on the
# engine's include path. Prints each offending line and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

offending=$(git ls-files -- 'engine/*.h' 'engine/*.cpp' \
  | xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
  | grep -vE '#[[:space:]]*include[[:space:]]*"engine/' || true)
if [ -n "$offending" ]; then
  echo "check-layering: engine files include headers that are not the engine's:"
  echo "$offending"
  exit 1
fi
echo "check-layering: the engine includes only its own headers"
