#!/usr/bin/env bash
# Plays a game folder; without an argument, the bundled demo.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/build.sh"
if [ $# -eq 0 ]; then
  exec "$here/build/vesk" "$here/build/demo-game"
fi
exec "$here/build/vesk" "$@"
