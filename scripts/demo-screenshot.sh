#!/usr/bin/env bash
# Makes docs/demo.png and docs/demo-choice.png, the README's pictures of the demo, from a
# headless run: it starts from the title, clicks through to the page with the sprite, takes
# the first screenshot there, goes on to the first choice for the second and closes the window.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/build.sh"
input="$(mktemp)"
trap 'rm -f "$input"' EXIT
{
  echo "click 290 190"
  for _ in $(seq 11); do echo "click 320 240"; done
  echo "screenshot $here/docs/demo.png"
  for _ in $(seq 10); do echo "click 320 240"; done
  echo "screenshot $here/docs/demo-choice.png"
  echo "quit"
  echo "answer yes"
} >"$input"
"$here/build/vesk" --headless --input "$input" "$here/build/demo-game" >/dev/null
echo "wrote docs/demo.png and docs/demo-choice.png"
