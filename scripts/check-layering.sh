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

# engine/physics/detail holds the physics world's Bullet side: only engine/physics' own files
# include it, never a public header of the module (engine/physics/*.h), and Bullet's headers
# appear nowhere else but there, engine/physics' sources and the benchmarks that compare with
# plain Bullet.
detail_users=$(git ls-files -- '*.h' '*.hpp' '*.cpp' \
  | grep -vE '^engine/physics/' \
  | xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"engine/physics/detail/' || true)
public_headers=$(git ls-files -- 'engine/physics/*.h' | grep -vE '^engine/physics/detail/' \
  | xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](engine/physics/detail/|bt[A-Za-z]*\.h|Bullet[A-Za-z]*/|LinearMath/)' || true)
bullet_users=$(git ls-files -- '*.h' '*.hpp' '*.cpp' \
  | grep -vE '^(engine/physics/|bench/)' \
  | xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](bt[A-Za-z]*\.h|Bullet[A-Za-z]*/|LinearMath/)' || true)
if [ -n "$detail_users$public_headers$bullet_users" ]; then
  echo "check-layering: engine/physics/detail or Bullet reached from outside engine/physics' sources:"
  printf '%s\n' "$detail_users" "$public_headers" "$bullet_users" | sed '/^$/d'
  exit 1
fi
echo "check-layering: engine/physics/detail and Bullet stay inside engine/physics"

# engine/navigation/detail holds the navigation library's side: only engine/navigation's own files
# include it, never a public header of the module, and Recast/Detour headers appear nowhere else
# but there, engine/navigation's sources and the benchmarks that compare with the plain crowd.
nav_detail_users=$(git ls-files -- '*.h' '*.hpp' '*.cpp' \
  | grep -vE '^engine/navigation/' \
  | xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"engine/navigation/detail/' || true)
nav_public_headers=$(git ls-files -- 'engine/navigation/*.h' | grep -vE '^engine/navigation/detail/' \
  | xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](engine/navigation/detail/|Detour[A-Za-z]*\.h|Recast[A-Za-z]*\.h|recastnavigation/)' || true)
recast_users=$(git ls-files -- '*.h' '*.hpp' '*.cpp' \
  | grep -vE '^(engine/navigation/|bench/)' \
  | xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Detour[A-Za-z]*\.h|Recast[A-Za-z]*\.h|recastnavigation/)' || true)
if [ -n "$nav_detail_users$nav_public_headers$recast_users" ]; then
  echo "check-layering: engine/navigation/detail or Recast/Detour reached from outside engine/navigation's sources:"
  printf '%s\n' "$nav_detail_users" "$nav_public_headers" "$recast_users" | sed '/^$/d'
  exit 1
fi
echo "check-layering: engine/navigation/detail and Recast/Detour stay inside engine/navigation"
