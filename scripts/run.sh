#!/usr/bin/env bash
# Sets up, builds and starts Quorvane.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
QV_BUILD_TYPE=Release scripts/build.sh -DQV_BUILD_TESTS=OFF
exec "${QV_BUILD_DIR:-build}/bin/quorvane"
