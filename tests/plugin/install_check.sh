#!/bin/sh
# Installs the build into a fresh prefix and builds a plug-in from the installed header alone.
# Usage: install_check.sh BUILD_DIR
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
test -f "$prefix/share/doc/vesk/plugins.md"
cat >"$prefix/tint.c" <<'SRC'
#include <vesk/plugin.h>
VESK_EXPORT int32_t VeskPlugInMain(void *instance, void *window, const char *argument,
                                   int32_t *value, char *text) {
  (void)instance, (void)window, (void)argument, (void)text;
  DrawFill(1, 2, 3);
  *value = VeskGetWindowSize(0, 0);
  return 1;
}
SRC
cc -std=c99 -Wall -Wextra -Werror -shared -fPIC -fvisibility=hidden \
  -I "$prefix/include" -o "$prefix/tint.so" "$prefix/tint.c"
nm -D "$prefix/tint.so" | grep -q ' VeskPlugInMain$'
nm -D "$prefix/tint.so" | grep -q ' VeskPluginAbiVersion$'
nm -D "$prefix/bin/vesk" | grep -q ' T DrawFill$'
