/* A layer plug-in (setlayer n,interval,"snow.dll/COUNT"): COUNT white flakes fall on each timer
 * call, wrapping at the bottom of the screen. Flakes are scattered over the screen; two in three
 * are far (a point falling one pixel a call), the third near (a soft round flake falling two pixels
 * and swaying). The message "count" returns the number of flakes; "clear" removes them and asks for
 * a redraw. */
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
  const uint32_t width = screen_width > 0 ? (uint32_t)screen_width : 1;
  const uint32_t height = screen_height > 0 ? (uint32_t)screen_height : 1;
  for (int i = 0; i < flake_count; ++i) {
    /* Scattered deterministically by an integer hash; flake 0 starts at (5, 3). */
    uint32_t h = (uint32_t)i * 0x9e3779b1u;
    h ^= h >> 15;
    h *= 0x85ebca77u;
    h ^= h >> 13;
    flake_x[i] = (int32_t)((5 + h % width) % width);
    flake_y[i] = (int32_t)((3 + (h >> 16) % height) % height);
  }
}

static int IsNear(int i) {
  return i % 3 == 2;
}

VESK_EXPORT void Finalize(void) {
  flake_count = 0;
}

VESK_EXPORT int32_t Timer(void) {
  for (int i = 0; i < flake_count; ++i) flake_y[i] = (flake_y[i] + 1 + IsNear(i)) % screen_height;
  return flake_count > 0;
}

/* Lightens one pixel of the bottom-up scene towards white, inside the clip rectangle. */
static void Lighten(uint8_t* scene, const VeskRect* clip, int32_t x, int32_t y, int level) {
  if (x < clip->left || x > clip->right || y < clip->top || y > clip->bottom) return;
  const int32_t stride = (screen_width * 3 + 3) & ~3;
  uint8_t* pixel = scene + (size_t)(screen_height - 1 - y) * stride + 3 * x;
  for (int c = 0; c < 3; ++c) pixel[c] = (uint8_t)(pixel[c] + (255 - pixel[c]) * level / 255);
}

/* Each flake has a white centre; a near one a softer ring around it, and it sways a pixel to
 * either side as it falls. */
VESK_EXPORT void Draw(uint8_t* scene, const VeskRect* clip) {
  static const int32_t kArm[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  static const int32_t kCorner[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  static const int32_t kSway[8] = {0, 1, 1, 1, 0, -1, -1, -1};
  for (int i = 0; i < flake_count; ++i) {
    if (!IsNear(i)) {
      Lighten(scene, clip, flake_x[i], flake_y[i], 255);
      continue;
    }
    const int32_t x = flake_x[i] + kSway[(flake_y[i] / 12 + i) % 8];
    Lighten(scene, clip, x, flake_y[i], 255);
    for (int a = 0; a < 4; ++a) {
      Lighten(scene, clip, x + kArm[a][0], flake_y[i] + kArm[a][1], 170);
      Lighten(scene, clip, x + kCorner[a][0], flake_y[i] + kCorner[a][1], 70);
    }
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
