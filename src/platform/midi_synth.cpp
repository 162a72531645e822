// FluidSynth without an audio driver: the player follows the synthesiser's own sample clock, so
// the sound depends only on the frames rendered and a headless run stays deterministic. Every
// FluidSynth call of a song is made on the song's render thread (platform/render_thread.h), so
// a file that keeps the synthesiser busy holds up only that thread.
#include "platform/midi_synth.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <cstdlib>
#include <mutex>

#include "platform/render_thread.h"

namespace {

constexpr const char* kDefaultSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

void Quiet(int, const char*, void*) {}

void SilenceFluidSynth() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, Quiet, nullptr);
  });
}

// FluidSynth loads soundfonts and renders in OpenMP parallel sections, whose teams default to
// one thread per core, and the idle team spins between the short sections: most of a headless
// run's processor time went there. The sections of this thread get one thread: a song's
// rendering is too small to share out.
void UseOneOpenMpThread() {
  void* openMp = dlopen("libgomp.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (!openMp) return;  // FluidSynth built without OpenMP
  using SetThreads = void (*)(int);
  if (auto setThreads = reinterpret_cast<SetThreads>(dlsym(openMp, "omp_set_num_threads")))
    setThreads(1);
  dlclose(openMp);
}

// A variable that is set but empty counts as unset and falls back to the default path.
std::string SoundfontPath() {
  const char* chosen = std::getenv("VESK_SOUNDFONT");
  return chosen && *chosen ? chosen : kDefaultSoundfont;
}

// The settings of every synthesiser made here.
fluid_settings_t* NewSongSettings() {
  fluid_settings_t* settings = new_fluid_settings();
  if (!settings) return nullptr;
  fluid_settings_setnum(settings, "synth.sample-rate", kMixRate);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  return settings;
}

// A soundfont loaded into a synthesiser that never plays, which owns it; a song's synthesiser
// borrows it. Loading the soundfont (reading the file, filling its sample memory) costs far more
// than the songs of a game render, so it is loaded once and lent from song to song.
struct LoadedSoundfont {
  ~LoadedSoundfont() {
    if (owner) delete_fluid_synth(owner);
    if (settings) delete_fluid_settings(settings);
  }
  std::string path;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* owner = nullptr;
  fluid_sfont_t* font = nullptr;
};

std::unique_ptr<LoadedSoundfont> LoadSoundfont(const std::string& path) {
  auto loaded = std::make_unique<LoadedSoundfont>();
  loaded->path = path;
  loaded->settings = NewSongSettings();
  if (!loaded->settings) return nullptr;
  loaded->owner = new_fluid_synth(loaded->settings);
  if (!loaded->owner) return nullptr;
  const int id = fluid_synth_sfload(loaded->owner, path.c_str(), 1);
  if (id == FLUID_FAILED) return nullptr;
  loaded->font = fluid_synth_get_sfont_by_id(loaded->owner, id);
  if (!loaded->font) return nullptr;
  return loaded;
}

// The loaded soundfont no song holds. A song takes it and gives it back when it ends, so one
// soundfont is only ever used by one song's thread at a time; a song starting while another
// holds it loads one of its own. Kept for the whole process (never destroyed, so no render
// thread still ending at exit finds it gone).
struct SpareSoundfont {
  std::mutex mutex;
  std::unique_ptr<LoadedSoundfont> loaded;
};

SpareSoundfont& Spare() {
  static auto* spare = new SpareSoundfont;
  return *spare;
}

std::unique_ptr<LoadedSoundfont> TakeSoundfont(const std::string& path) {
  SpareSoundfont& spare = Spare();
  {
    std::lock_guard lock(spare.mutex);
    if (spare.loaded && spare.loaded->path == path) return std::move(spare.loaded);
  }
  return LoadSoundfont(path);
}

void GiveBackSoundfont(std::unique_ptr<LoadedSoundfont> loaded) {
  SpareSoundfont& spare = Spare();
  std::lock_guard lock(spare.mutex);
  spare.loaded = std::move(loaded);
}

class FluidMidi : public BlockRenderer {
 public:
  ~FluidMidi() override {
    if (player_) delete_fluid_player(player_);
    if (synth_ && soundfont_) fluid_synth_remove_sfont(synth_, soundfont_->font);
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
    if (soundfont_) GiveBackSoundfont(std::move(soundfont_));
  }

  bool Open(const std::string& bytes, bool loop) {
    settings_ = NewSongSettings();
    if (!settings_) return false;
    synth_ = new_fluid_synth(settings_);
    if (!synth_) return false;
    soundfont_ = TakeSoundfont(SoundfontPath());
    if (!soundfont_) return false;
    if (fluid_synth_add_sfont(synth_, soundfont_->font) == FLUID_FAILED) return false;
    player_ = new_fluid_player(synth_);
    if (!player_ || fluid_player_add_mem(player_, bytes.data(), bytes.size()) != FLUID_OK)
      return false;
    fluid_player_set_loop(player_, loop ? -1 : 1);
    return fluid_player_play(player_) == FLUID_OK;
  }

  bool Render(float* out, std::size_t frames) override {
    fluid_synth_write_float(synth_, static_cast<int>(frames), out, 0, 2, out, 1, 2);
    return fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
  }

 private:
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
  std::unique_ptr<LoadedSoundfont> soundfont_;
};

}  // namespace

std::unique_ptr<AudioSource> OpenMidiSource(const std::string& bytes, bool loop) {
  return RenderOnThread(
      [bytes, loop]() -> std::unique_ptr<BlockRenderer> {
        SilenceFluidSynth();
        UseOneOpenMpThread();
        auto midi = std::make_unique<FluidMidi>();
        if (!midi->Open(bytes, loop)) return nullptr;
        return midi;
      },
      "the MIDI synthesiser");
}
