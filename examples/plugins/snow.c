/* A layer plug-in (setlayer n,interval,"snow.dll/COUNT"): COUNT white flakes fall one pixel per
 * timer call, wrapping at the bottom of the screen. The message "count" returns the number of
 * flakes; "clear" removes them and asks for a redraw. */
#include <stdlib.h>
#include <string.h>
#include <vesk/plugin.h>

enum { kMaxFlakes = 256 };

static int flake_count;
static int32_t flake_x[kMaxFlakes], flake_y[kMaxFlakes];
static int32_t screen_width, screen_height;

VESK_EXPORT void Initialize(const char* argument) {
  VeskGetWindowSize(&screen_width, &screen_height);
  flake_count = atoi(argument);
  if (flake_count < 0) flake_count = 0;
  if (flake_count > kMaxFlakes) flake_count = kMaxFlakes;
  for (int i = 0; i < flake_count; ++i) {
    /* Spread deterministically: every flake on its own column and row. */
    flake_x[i] = (int32_t)((i * 37 + 5) % (screen_width > 0 ? screen_width : 1));
    flake_y[i] = (int32_t)((i * 53 + 3) % (screen_height > 0 ? screen_height : 1));
  }
}

VESK_EXPORT void Finalize(void) {
  flake_count = 0;
}

VESK_EXPORT int32_t Timer(void) {
  for (int i = 0; i < flake_count; ++i) flake_y[i] = (flake_y[i] + 1) % screen_height;
  return flake_count > 0;
}

/* Lightens one pixel of the bottom-up scene towards white, inside the clip rectangle. */
static void Lighten(uint8_t* scene, const VeskRect* clip, int32_t x, int32_t y, int level) {
  if (x < clip->left || x > clip->right || y < clip->top || y > clip->bottom) return;
  const int32_t stride = (screen_width * 3 + 3) & ~3;
  uint8_t* pixel = scene + (size_t)(screen_height - 1 - y) * stride + 3 * x;
  for (int c = 0; c < 3; ++c) pixel[c] = (uint8_t)(pixel[c] + (255 - pixel[c]) * level / 255);
}

/* Each flake is a white centre with a softer cross around it. */
VESK_EXPORT void Draw(uint8_t* scene, const VeskRect* clip) {
  static const int32_t kArm[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (int i = 0; i < flake_count; ++i) {
    Lighten(scene, clip, flake_x[i], flake_y[i], 255);
    for (int a = 0; a < 4; ++a)
      Lighten(scene, clip, flake_x[i] + kArm[a][0], flake_y[i] + kArm[a][1], 150);
  }
}

VESK_EXPORT int32_t Message(const char* message, int32_t* return_value, char* return_text) {
  (void)return_text;
  if (strcmp(message, "count") == 0) {
    *return_value = flake_count;
    return 0;
  }
  if (strcmp(message, "clear") == 0) {
    flake_count = 0;
    return 1;
  }
  return 0;
}
