#!/usr/bin/env bash
# The layer check on a small planted tree: clean, then one bad include at a time, each must fail and name it.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check_layers"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT

plant() { mkdir -p "$tree/$(dirname "$1")"; printf '%s\n' "$2" >"$tree/$1"; }
plant platform/core/Log.h '#pragma once'
plant platform/physics/Body.cpp '#include <box2d/box2d.h>
#include "platform/physics/World.h"'
plant platform/physics/World.h '#include <box2d/box2d.h>'
plant platform/physics/Body.h '#pragma once'
plant platform/sdl/Window.cpp '#include <SDL.h>
#include "platform/core/Log.h"'
plant framework/state/Estado.h '#include "platform/core/Log.h"'
plant shell/menus/Menu.h '#include "framework/state/Estado.h"'
plant games/common/Kit.h '#include "shell/menus/Menu.h"'
plant games/course_races/039_Uno/Uno.cpp '#include "games/common/Kit.h"
#include "games/course_races/039_Uno/Uno.h"'
plant games/course_races/039_Uno/Uno.h '#pragma once'
plant games/arena/007_Dos/Dos.cpp '#include "framework/state/Estado.h"
#include "platform/physics/Body.h"'
plant app/App.cpp '#include <SDL2/SDL_timer.h>
#include "platform/sdl/Window.h"
#include "games/arena/007_Dos/Dos.h"'

failed=0
if ! out="$("$check" "$tree")"; then
    echo "FAIL: the clean tree was refused:"; echo "$out"; failed=1
fi

# Each case: file, the include planted in it, a fragment the report must contain.
cases=(
    "games/arena/007_Dos/Dos.cpp|#include \"games/course_races/039_Uno/Uno.h\"|a game includes another game"
    "framework/state/Estado.cpp|#include \"shell/menus/Menu.h\"|framework includes shell"
    "shell/menus/Menu.cpp|#include \"games/common/Kit.h\"|shell includes common"
    "games/common/Kit.cpp|#include \"games/course_races/039_Uno/Uno.h\"|common includes game"
    "platform/core/Log.cpp|#include \"framework/state/Estado.h\"|platform includes framework"
    "framework/state/Reloj.cpp|#include <SDL.h>|only app and platform/sdl include SDL"
    "platform/render/Pintor.cpp|#include <SDL2/SDL_render.h>|only app and platform/sdl include SDL"
    "games/arena/007_Dos/Ventana.cpp|#include \"platform/sdl/Window.h\"|only app and platform/sdl include platform/sdl"
    "shell/menus/Fisica.cpp|  #  include <box2d/box2d.h>|only platform/physics includes Box2D"
    "games/arena/007_Dos/Mundo.cpp|#include \"platform/physics/World.h\"|a physics header that includes Box2D"
    "games/arena/007_Dos/Prueba.cpp|#include \"tests/support/EngineFixture.h\"|includes test or bench code"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r file include expected <<<"$entry"
    plant "$file" "$include"
    if out="$("$check" "$tree" 2>&1)"; then
        echo "FAIL: $file with '$include' passed the check"; failed=1
    elif [[ "$out" != *"$file:1:"*"$expected"* ]]; then
        echo "FAIL: $file with '$include' was refused without naming it as '$expected':"; echo "$out"; failed=1
    fi
    rm "$tree/$file"
done
exit "$failed"
