#!/usr/bin/env bash
# Installs what the build needs, builds Turnora and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. ./tools/deps.sh
turnora_install_deps

cmake --preset release >/dev/null
# Only what is started: the program with its content files and the engine
# library, and the launcher (no tests, no benchmark).
cmake --build --preset release -j "$(nproc)" --target Turnora turnora_resources Dravenkor Lumbrix

exec build/release/bin/Turnora "$@"
