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

# An engine module over a library keeps the library behind it: engine/<module>/detail is
# included only by the module's own files, never by one of its public headers, and the
# library's headers appear nowhere else but there, the module's sources and the benchmarks that
# compare with the plain library.
# check_library_module <module> <library's name> <pattern of the library's include paths>
check_library_module() {
  local module=$1 library=$2 headers=$3
  local include='^[[:space:]]*#[[:space:]]*include[[:space:]]*'
  local detail_users public_headers library_users
  detail_users=$(git ls-files -- '*.h' '*.hpp' '*.cpp' \
    | grep -vE "^engine/$module/" \
    | xargs -r grep -nE "$include\"engine/$module/detail/" || true)
  public_headers=$(git ls-files -- "engine/$module/*.h" | grep -vE "^engine/$module/detail/" \
    | xargs -r grep -nE "$include[<\"](engine/$module/detail/|$headers)" || true)
  library_users=$(git ls-files -- '*.h' '*.hpp' '*.cpp' \
    | grep -vE "^(engine/$module/|bench/)" \
    | xargs -r grep -nE "$include[<\"]($headers)" || true)
  if [ -n "$detail_users$public_headers$library_users" ]; then
    echo "check-layering: engine/$module/detail or $library reached from outside engine/$module's sources:"
    printf '%s\n' "$detail_users" "$public_headers" "$library_users" | sed '/^$/d'
    exit 1
  fi
  echo "check-layering: engine/$module/detail and $library stay inside engine/$module"
}
check_library_module physics Bullet 'bt[A-Za-z]*\.h|Bullet[A-Za-z]*/|LinearMath/'
check_library_module navigation Recast/Detour 'Detour[A-Za-z]*\.h|Recast[A-Za-z]*\.h|recastnavigation/'
check_library_module render/sdl 'SDL, OpenGL, FreeType and libpng' 'SDL[A-Za-z_]*\.h|GL/|ft2build\.h|freetype/|png\.h'
