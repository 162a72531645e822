// Screen shakes and the zoom to white. They play on the window from the display Surface and
// leave the display Surface showing again at the end.
#pragma once

struct Engine;

// `quake`: ms / 100 steps of 100 ms, each shifted randomly by up to 3 × n pixels each way.
void Quake(Engine& engine, int n, int ms);
// `quakex`: n dying cycles of a horizontal swing.
void QuakeX(Engine& engine, int n, int ms);
// `quakey`: n dying cycles of a vertical swing.
void QuakeY(Engine& engine, int n, int ms);
// `flushout` and `yugami`: the picture zooms into its centre while brightening to white; the
// screen and the background are white afterwards.
void FlushOut(Engine& engine, int ms);
