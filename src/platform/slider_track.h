// Where a slider's track maps to its range: the track's first and last pixels are the two ends
// of the range, points beyond them hold at the ends, and the pixels between are spread evenly.
#pragma once

// `offset` is the pointer's distance in pixels from the track's first pixel.
int SliderValueAt(float offset, float length, int minimum, int maximum);
// The distance of the thumb's leading edge from the track's start for `value`, so that the
// thumb (`thumb` pixels long) lies inside the track at both ends.
float SliderThumbOffset(int value, float length, float thumb, int minimum, int maximum);
