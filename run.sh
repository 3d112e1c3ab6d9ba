#!/usr/bin/env bash
# Installs what is missing, builds the simulator and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
sekvar_install_packages
sekvar_configure
cmake --build build -j"$(nproc)" --target sekvar-simulator
exec build/app/sekvar-simulator
