/*
 * Converts between a pixel position and a slider value through a fraction, clamped to 0..1.
 */
#include "platform/slider_track.h"

#include <algorithm>
#include <cmath>

int SliderValueAt(float offset, float length, int minimum, int maximum) {
  if (length <= 1 || maximum <= minimum) return minimum;
  // The last pixel is length - 1: on a 101-pixel track over 0-100, offset 50 gives 50.
  const double t = std::clamp(static_cast<double>(offset) / (length - 1), 0.0, 1.0);
  return minimum + static_cast<int>(std::lround(t * (static_cast<double>(maximum) - minimum)));
}

float SliderThumbOffset(int value, float length, float thumb, int minimum, int maximum) {
  if (maximum <= minimum || length <= thumb) return 0;
  const double t =
      std::clamp((static_cast<double>(value) - minimum) / (maximum - minimum), 0.0, 1.0);
  return static_cast<float>(t * (length - thumb));
}
