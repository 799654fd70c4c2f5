#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quorvane need.
# Safe to run again: it installs only what is missing.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-image-formats-plugins libxcb1-dev libgif-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xcompmgr xdotool x11-utils
  fonts-dejavu-core
  fonts-lohit-deva fonts-wqy-microhei
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
