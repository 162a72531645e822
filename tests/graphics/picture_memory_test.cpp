// The count of the picture budget over random plays: whatever a play does — loads, reloads,
// releases, standing pictures, backgrounds, a reset, a save and a load — the bytes counted
// are those of the pictures the slots hold at the end, and a load is refused exactly when it
// would take the pictures held past the budget.
#include "graphics/picture_memory.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>

#include "graphics/display_drawing.h"
#include "graphics/graphics_state.h"
#include "support/bmp_bytes.h"
#include "support/script_runner.h"

namespace {

struct PictureFile {
  int width, height;
  std::string bytes;
  int64_t Held() const { return int64_t{(width * 3 + 3) / 4 * 4} * height; }
  // What loading it needs: the decoded picture and the file's bytes beside it.
  int64_t Needed() const { return Held() + static_cast<int64_t>(bytes.size()); }
};

const std::array<PictureFile, 3>& Pictures() {
  static const std::array<PictureFile, 3> pictures = [] {
    std::array<PictureFile, 3> made{{{40, 30, {}}, {64, 64, {}}, {101, 20, {}}}};
    for (PictureFile& p : made)
      p.bytes = Bmp24(p.width, std::vector<uint32_t>(size_t(p.width) * p.height, 0x102030));
    return made;
  }();
  return pictures;
}

std::string FileOf(int picture) {
  return "p" + std::to_string(picture) + ".bmp";
}

// What each slot was last given (a picture number) and whether it holds it: a refused load
// leaves its spec in the slot without a picture, and the same spec again loads nothing.
struct SlotModel {
  int picture = -1;
  bool held = false;
};

struct Model {
  std::map<std::string, SlotModel> slots;  // "sprite 3", "standing c"
  int64_t base = 0;                        // held before any of the play's pictures
  int64_t limit = INT64_MAX;

  int64_t Held() const {
    int64_t sum = base;
    for (const auto& [key, slot] : slots)
      if (slot.held) sum += Pictures()[slot.picture].Held();
    return sum;
  }
  void Load(const std::string& key, int picture) {
    SlotModel& slot = slots[key];
    if (slot.picture == picture) return;
    slot = {};
    slot = {picture, Held() + Pictures()[picture].Needed() <= limit};
  }
  void Release(const std::string& key) { slots.erase(key); }
};

// Random statements, each applied to the model as the engine should apply it.
class Play {
 public:
  Play(unsigned seed, bool withBackgrounds) : random_(seed), backgrounds_(withBackgrounds) {}

  std::string Statements(Model& model, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += Statement(model) + "\n";
    return text;
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string Statement(Model& model) {
    const int picture = Pick(3);
    const int sprite = Pick(5);
    const char position = "lcr"[Pick(3)];
    const std::string standing = std::string("standing ") + position;
    switch (Pick(backgrounds_ ? 7 : 5)) {
      case 0:
      case 1:
        model.Load("sprite " + std::to_string(sprite), picture);
        return "lsp " + std::to_string(sprite) + ",\":c;" + FileOf(picture) + "\",0,0";
      case 2:
        model.Release("sprite " + std::to_string(sprite));
        return "csp " + std::to_string(sprite);
      case 3:
        model.Load(standing, picture);
        return std::string("ld ") + position + ",\":c;" + FileOf(picture) + "\",1";
      case 4:
        model.Release(standing);
        return std::string("cl ") + position + ",1";
      case 5:  // a background smaller than the screen is copied onto a screen-sized one
        ReleaseStanding(model);
        return "bg \"" + FileOf(picture) + "\",1";
      default:
        ReleaseStanding(model);
        return "bg black,1";
    }
  }

  // A new background clears the standing pictures.
  static void ReleaseStanding(Model& model) {
    for (const char* position : {"standing l", "standing c", "standing r"}) model.Release(position);
  }

  std::mt19937 random_;
  bool backgrounds_;
};

void WritePictures(const ScratchDir& dir) {
  for (int p = 0; p < 3; ++p) dir.Write(FileOf(p), Pictures()[p].bytes);
}

const SpriteSlot& SlotOf(const Engine& engine, const std::string& key) {
  const SpriteTables& tables = engine.graphics.run.sprites;
  if (key.starts_with("sprite")) return tables.sprites[key.back() - '0'].slot;
  return tables.standing[key.back() == 'l' ? kLeft : key.back() == 'c' ? kCentre : kRight].slot;
}

// Runs the game in the working folder on a fresh engine with the budget; the bytes held before
// *start are the model's base.
ScriptRun RunWithBudget(int64_t limit, Model& model) {
  ScriptRun run;
  run.test = std::make_unique<TestEngine>();
  run.engine().graphics.process.pictureMemory->limit = limit;
  RunGame(run, [&](Engine& engine) { model.base = PictureBytesHeld(engine); });
  return run;
}

TEST(PictureMemory, TheCountFollowsLoadsReleasesAResetASaveAndALoad) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    ScratchDir dir;
    WritePictures(dir);
    Model model;
    Model ignored;
    Play play(seed, true);
    // The statements before the reset and between the save and the load change nothing that
    // lasts: the model follows only the ones after the reset and after the load.
    const std::string beforeReset = play.Statements(ignored, 6);
    const std::string beforeSave = play.Statements(model, 6);
    Model discarded = model;
    const std::string beforeLoad = play.Statements(discarded, 6);
    const std::string afterLoad = play.Statements(model, 6);
    dir.Write("0.txt", "*define\ngame\n*start\nif %201=1 goto *reset\n" + beforeReset +
                           "mov %201,1\nreset\n*reset\n" + beforeSave +
                           "savegame 1\nif %200=1 goto *loaded\nmov %200,1\n" + beforeLoad +
                           "loadgame 1\n*loaded\n" + afterLoad + "end\n");
    ScriptRun run = RunWithBudget(kDefaultPictureMemoryMb << 20, model);
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    EXPECT_EQ(PictureBytesHeld(run.engine()), model.Held()) << "seed " << seed;
  }
}

TEST(PictureMemory, ALoadIsRefusedExactlyWhenItWouldPassTheBudget) {
  int held = 0, refused = 0;  // slots at the ends of the plays
  for (unsigned seed = 1; seed <= 40; ++seed) {
    ScratchDir dir;
    WritePictures(dir);
    Model model;
    // Room for two or three of the pictures at once, beside what the engine holds at the start.
    model.limit = 3 * Pictures()[1].Needed();
    dir.Write("0.txt", "*define\ngame\n*start\nend\n");
    RunWithBudget(model.limit, model);
    Play play(seed, false);
    dir.Write("0.txt",
              "*define\nnoloaderror\ngame\n*start\n" + play.Statements(model, 30) + "end\n");
    ScriptRun run = RunWithBudget(model.limit, model);
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    const Engine& engine = run.engine();
    EXPECT_EQ(PictureBytesHeld(engine), model.Held()) << "seed " << seed;
    for (const auto& [key, slot] : model.slots) {
      EXPECT_EQ(HasPicture(SlotOf(engine, key)), slot.held) << "seed " << seed << ", " << key;
      (slot.held ? held : refused) += 1;
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(held, refused);
}

}  // namespace
