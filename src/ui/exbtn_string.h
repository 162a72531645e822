// Extended spec strings: short programs of sprite changes ("C5P3,1M2,100,50S0,(se.wav)") that
// extended buttons apply when highlighted and `spstr` applies at once.
#pragma once

#include <string_view>

struct Engine;

// Applies the items left to right: C n / C n-m hide, M n,x,y move, P n[,c] cell, S n,(file)
// sound. Every change marks the sprite for redrawing.
void ApplyExtendedSpec(Engine& engine, std::string_view spec);
