#!/usr/bin/env bash
# Makes docs/demo.png, the README's picture of the demo, from a headless run: it clicks
# through to the page with the sprite, takes the screenshot there and closes the window.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/build.sh"
input="$(mktemp)"
trap 'rm -f "$input"' EXIT
{
  for _ in $(seq 11); do echo "click 320 240"; done
  echo "screenshot $here/docs/demo.png"
  echo "quit"
  echo "answer yes"
} >"$input"
"$here/build/vesk" --headless --input "$input" "$here/build/demo-game" >/dev/null
echo "wrote docs/demo.png"
