#!/usr/bin/env bash
# The build's check of the includes, over a small tree: it refuses an include that points up between scene folders or
# from a lower layer, and one that climbs out with "..", names each with the rule, and passes what points down.
#   include_check_test.sh CHECK "LAYER..." "SCENE-FOLDER..."
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/board" "$tree/src/match/hud" "$tree/src/rooms"
printf '#include "board/grid.h"\n#include "../rooms/model/reward.h"\n' >"$tree/src/board/grid.cpp"
printf '#include "match/hud/x.h"\n\n#include "online/room_scene.h"\n#include "rooms/components.h"\n' \
    >"$tree/src/match/hud/x.cpp"
printf '#include "board/grid.h"\n#include "match/hud/x.h"\n#include <vector>\n' >"$tree/src/rooms/fine.cpp"
printf '#pragma once\n#include "board_view/grid_view.h"\n' >"$tree/src/match/hud/x.h"
mkdir -p "$tree/src/engine" "$tree/src/platform" "$tree/src/core" "$tree/src/online" "$tree/src/board_view" "$tree/src/app"
printf '#include "match/hud/x.h"\n' >"$tree/src/core/up.cpp"

if "$check" "$tree/src" "$2" "$3" "$tree/stamp" 2>"$tree/said"; then
    echo "the check passed a tree with backward includes"
    exit 1
fi
expected="src/board/grid.cpp:2: \"../rooms/model/reward.h\" climbs out of its folder: include a header by its layer, as \"board/...\" (src/CMakeLists.txt)
src/core/up.cpp:1: core may not include match/...: the layers point $(echo "$2" | sed 's/ / <- /g') (src/CMakeLists.txt)
src/match/hud/x.cpp:4: match may not include rooms/...: the scene folders point $(echo "$3" | sed 's/ / <- /g') (src/CMakeLists.txt)
src/match/hud/x.h:2: match may not include board_view/...: the scene folders point $(echo "$3" | sed 's/ / <- /g') (src/CMakeLists.txt)"
said=$(sort "$tree/said")
if [ "$said" != "$expected" ]; then
    printf 'expected:\n%s\nsaid:\n%s\n' "$expected" "$said"
    exit 1
fi
if [ -e "$tree/stamp" ]; then
    echo "a refused tree was stamped as checked"
    exit 1
fi
rm "$tree/src/board/grid.cpp" "$tree/src/core/up.cpp" "$tree/src/match/hud/x.cpp" "$tree/src/match/hud/x.h"
"$check" "$tree/src" "$2" "$3" "$tree/stamp"
[ -e "$tree/stamp" ]
