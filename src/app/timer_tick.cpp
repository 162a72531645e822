/*
 * Passes the window timer on to sound, movies and plug-ins; new tick work needs its test below
 * too.
 */
#include "app/timer_tick.h"

#include "plugin/layers.h"
#include "sound/movie.h"
#include "sound/sound_timer.h"

void TimerTick(Engine& engine) {
  SoundTimerTick(engine);
  MovieTimerTick(engine);
  PluginTimerTick(engine);
}

bool TimerTickHasWork(const Engine& engine) {
  return SoundTimerHasWork(engine) || MovieTimerHasWork(engine) || PluginTimerHasWork(engine);
}
