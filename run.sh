#!/usr/bin/env bash
# Plays a game folder; without one, the bundled demo. Options go to vesk as they are
# (./run.sh --headless plays the demo headless). The build is quiet unless it fails.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! "$here/scripts/build.sh" >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi

# A game folder is an argument that is neither an option nor an option's value.
has_game=false
expect_value=false
for arg in "$@"; do
  if $expect_value; then
    expect_value=false
  elif [[ "$arg" == --input || "$arg" == --screenshot || "$arg" == --timeout ]]; then
    expect_value=true
  elif [[ "$arg" != -* ]]; then
    has_game=true
  fi
done
if $has_game; then
  exec "$here/build/vesk" "$@"
fi
exec "$here/build/vesk" "$@" "$here/build/demo-game"
