#!/usr/bin/env bash
# Installs what is missing, builds the optimised tree and runs the game.
# Flags are passed to the game: --headless, --frames N, --screenshot FILE,
# --resources DIR, --log, --no-video, --open FILE (or bare file names). Without a
# display the game runs headless.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DPW_BUILD_KIND=release >/dev/null
cmake --build build-release --target parkwright

args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  case " ${args[*]:-} " in
    *" --headless "*) ;;
    *) args+=(--headless) ;;
  esac
fi
exec ./build-release/bin/parkwright ${args[@]+"${args[@]}"}
