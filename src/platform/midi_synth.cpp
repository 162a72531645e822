// FluidSynth without an audio driver: the player follows the synthesiser's own sample clock,
// so rendering is driven entirely by the mixer's pulls and a headless run stays deterministic.
#include "platform/midi_synth.h"

#include <fluidsynth.h>

#include <cstdlib>

namespace {

constexpr const char* kDefaultSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

void Quiet(int, const char*, void*) {}

// A variable that is set but empty counts as unset and falls back to the default path.
std::string SoundfontPath() {
  const char* chosen = std::getenv("VESK_SOUNDFONT");
  return chosen && *chosen ? chosen : kDefaultSoundfont;
}

class MidiSource : public AudioSource {
 public:
  // Goes in the reverse order of creation, because the player uses the synthesiser and the
  // synthesiser uses the settings. Each pointer is checked, since Open may have stopped halfway.
  ~MidiSource() override {
    if (player_) delete_fluid_player(player_);
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
  }

  bool Open(const std::string& bytes, bool loop) {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, Quiet, nullptr);
    settings_ = new_fluid_settings();
    if (!settings_) return false;
    fluid_settings_setnum(settings_, "synth.sample-rate", kMixRate);
    fluid_settings_setstr(settings_, "player.timing-source", "sample");
    // Leaves the sample data pageable instead of asking the system to pin it in memory.
    fluid_settings_setint(settings_, "synth.lock-memory", 0);
    synth_ = new_fluid_synth(settings_);
    if (!synth_ || fluid_synth_sfload(synth_, SoundfontPath().c_str(), 1) == FLUID_FAILED)
      return false;
    player_ = new_fluid_player(synth_);
    if (!player_ || fluid_player_add_mem(player_, bytes.data(), bytes.size()) != FLUID_OK)
      return false;
    // A count of -1 repeats without end, while 1 plays the file once.
    fluid_player_set_loop(player_, loop ? -1 : 1);
    return fluid_player_play(player_) == FLUID_OK;
  }

  std::size_t Pull(float* out, std::size_t frames) override {
    if (Ended()) return 0;
    // Both channels go into the same buffer, left from index 0 and right from index 1, each
    // stepping by 2. The result is interleaved L R L R, so `out` needs room for 2 * frames floats.
    fluid_synth_write_float(synth_, static_cast<int>(frames), out, 0, 2, out, 1, 2);
    return frames;
  }

  // Needs the player that Open creates; OpenMidiSource hands out a source only after Open has
  // succeeded.
  bool Ended() const override { return fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING; }

 private:
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioSource> OpenMidiSource(const std::string& bytes, bool loop) {
  auto source = std::make_unique<MidiSource>();
  if (!source->Open(bytes, loop)) return nullptr;
  return source;
}
