#!/bin/sh
# Installs the Debian packages the build, the game and the tests need
# (clang and its runtimes for the fuzz targets).
PKGS="cmake g++ make pkg-config libgtest-dev libbenchmark-dev libsdl2-dev libgl-dev libglu1-mesa-dev \
libgl1-mesa-dri libopenal-dev libalut-dev libfreetype-dev fonts-dejavu-core xvfb xauth \
clang libclang-rt-dev"
missing=""
for p in $PKGS; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq || exit 1
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
