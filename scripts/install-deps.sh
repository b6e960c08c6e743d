#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with.
# Idempotent: only packages that are missing are installed.
set -euo pipefail

PACKAGES=(
  build-essential     # g++ 12 and make
  cmake               # the build
  ninja-build         # the build tool behind cmake
  pkg-config          # finds GLES2, EGL, TinyXML, vorbisfile
  clang               # the fuzz tree (libFuzzer)
  clang-format        # the source format check of ./test.sh
  libclang-rt-14-dev  # libFuzzer and sanitizer runtimes for clang
  libgtest-dev        # unit tests
  googletest          # GoogleMock and the GoogleTest sources
  libbenchmark-dev    # benchmarks under bench/
  libsdl2-dev         # window, mouse-as-touch and game controllers
  libegl-dev          # EGL: headless GL context and window surfaces
  libgles-dev         # OpenGL ES 2 headers and library
  libgl1-mesa-dri     # Mesa's software rasteriser (llvmpipe)
  xvfb                # a virtual display for the window test
  xauth               # needed by xvfb-run
  xdotool             # real mouse clicks in the window test
  libopenal-dev       # audio output (OpenAL Soft)
  libvorbis-dev       # Ogg Vorbis decoding, and encoding of test sounds
  libpng-dev          # PNG textures and screenshots
  zlib1g-dev          # used by libpng
  libtinyxml-dev      # region descriptions and animation sets
  libfreetype-dev     # the content generator draws the game's fonts
  fonts-dejavu-core   # the outline fonts it draws them from
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
  else
    echo "install-deps: these packages are missing and this user is not root and has no sudo:" >&2
    echo "  ${missing[*]}" >&2
    echo "install-deps: install them as root (apt-get install ${missing[*]}) and run again." >&2
    exit 1
  fi
fi
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
