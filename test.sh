#!/usr/bin/env bash
# Builds Vesk and runs the whole test suite. Without a display, the tests of the real window run
# on a virtual X server.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/build.sh" -DVESK_WERROR=ON
cd "$here/build"
run=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then run=(xvfb-run -a); fi
"${run[@]}" ctest --output-on-failure --parallel "$(nproc)" --timeout 600
