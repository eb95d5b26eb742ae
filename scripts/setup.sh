#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when any is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6svg6 fonts-ipafont-gothic qt6-translations-l10n
  # The English translation: Qt's LinguistTools CMake package, and lupdate and lrelease.
  qt6-tools-dev qt6-l10n-tools
  # Qt Charts' CMake package needs Qt OpenGL's, which the Debian package does not bring along.
  libqt6opengl6-dev
  # Animations: GIF through giflib, WebM and MP4 through FFmpeg's libraries.
  libgif-dev libavformat-dev libavcodec-dev libavutil-dev libswscale-dev
  appstream desktop-file-utils dpkg-dev file
  # The window's clean close is tested on a display of its own.
  xvfb xdotool libx11-dev
  clang clang-tidy clang-format cppcheck libclang-rt-14-dev valgrind
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
