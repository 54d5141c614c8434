#!/bin/sh
# Installs what is missing, builds, and starts the game on the default data.
set -e
cd "$(dirname "$0")"
sh tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
cd build/game
exec ../zor "$@"
