#!/usr/bin/env bash
# Installs what the build needs, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
. ./tools/deps.sh
turnora_install_deps

cmake --preset debug >/dev/null
cmake --build --preset debug -j "$(nproc)"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ./tools/with-wm.sh ctest --preset debug -j "$(nproc)" "$@"
else
  exec ctest --preset debug -j "$(nproc)" "$@"
fi
