// A source rendered on its own thread: it hands on the renderer's frames in order whatever the
// pulls ask for and ends with the renderer; a renderer that hangs, falls behind real time or
// does not open is given up within the lag limit, with a line on stderr, and the caller goes on.
#include "platform/render_thread.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using std::chrono::milliseconds;

// Frame i of the sound holds i on the left and -i on the right; the sound ends with the block
// that passes `length` frames.
class CountingRenderer : public BlockRenderer {
 public:
  explicit CountingRenderer(std::size_t length) : length_(length) {}
  bool Render(float* out, std::size_t frames) override {
    for (std::size_t i = 0; i < frames; ++i, ++made_) {
      out[2 * i] = static_cast<float>(made_);
      out[2 * i + 1] = -static_cast<float>(made_);
    }
    return made_ < length_;
  }

 private:
  std::size_t length_;
  std::size_t made_ = 0;
};

// Held shut until the test opens it; renderers that hang wait on it.
struct Gate {
  std::mutex mutex;
  std::condition_variable opened;
  bool open = false;
  void Wait() {
    std::unique_lock lock(mutex);
    opened.wait(lock, [&] { return open; });
  }
  void Open() {
    {
      std::lock_guard lock(mutex);
      open = true;
    }
    opened.notify_all();
  }
};

// Silence until `after` frames are made, then stuck until the gate opens.
class HangingRenderer : public BlockRenderer {
 public:
  HangingRenderer(std::shared_ptr<Gate> gate, std::size_t after)
      : gate_(std::move(gate)), after_(after) {}
  bool Render(float* out, std::size_t frames) override {
    if (made_ >= after_) gate_->Wait();
    std::fill(out, out + 2 * frames, 0.0f);
    made_ += frames;
    return true;
  }

 private:
  std::shared_ptr<Gate> gate_;
  std::size_t after_;
  std::size_t made_ = 0;
};

// Silence made at a tenth of real time.
class SlowRenderer : public BlockRenderer {
 public:
  bool Render(float* out, std::size_t frames) override {
    std::this_thread::sleep_for(std::chrono::microseconds(frames * 10'000'000 / kMixRate));
    std::fill(out, out + 2 * frames, 0.0f);
    return true;
  }
};

// Pulls in the sizes given, round and round, until the source ends; every frame pulled.
std::vector<float> PullToEnd(AudioSource& source, const std::vector<std::size_t>& sizes) {
  std::vector<float> all;
  for (std::size_t turn = 0; turn < 100000; ++turn) {
    const std::size_t frames = sizes[turn % sizes.size()];
    std::vector<float> block(2 * frames);
    const std::size_t got = source.Pull(block.data(), frames);
    all.insert(all.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(2 * got));
    if (got < frames || source.Ended()) break;
  }
  return all;
}

TEST(RenderThread, HandsOnEveryFrameInOrderAndEndsWithTheRenderer) {
  auto source =
      RenderOnThread([] { return std::make_unique<CountingRenderer>(20000); }, "the counter");
  ASSERT_TRUE(source);
  const std::vector<float> all = PullToEnd(*source, {1, 700, 3000, 5000, 64});
  EXPECT_TRUE(source->Ended());
  const std::size_t frames = all.size() / 2;
  EXPECT_GE(frames, 20000u);
  EXPECT_LT(frames, 30000u);
  for (std::size_t i = 0; i < frames; ++i) {
    ASSERT_EQ(all[2 * i], static_cast<float>(i)) << i;
    ASSERT_EQ(all[2 * i + 1], -static_cast<float>(i)) << i;
  }
}

using MakeRenderer = std::function<std::unique_ptr<BlockRenderer>(std::shared_ptr<Gate>)>;

struct GiveUpCase {
  const char* name;
  std::size_t framesBefore;  // what the renderer makes before it stops keeping up
  MakeRenderer make;
};

MakeRenderer HangsAfter(std::size_t frames) {
  return [frames](std::shared_ptr<Gate> gate) -> std::unique_ptr<BlockRenderer> {
    return std::make_unique<HangingRenderer>(std::move(gate), frames);
  };
}

TEST(RenderThread, GivesUpARendererThatHangsOrFallsBehind) {
  const GiveUpCase cases[] = {
      {"hangs at once", 0, HangsAfter(0)},
      {"hangs later", 20000, HangsAfter(20000)},
      {"renders at a tenth of real time", 0,
       [](std::shared_ptr<Gate>) -> std::unique_ptr<BlockRenderer> {
         return std::make_unique<SlowRenderer>();
       }},
  };
  RenderLimits limits;
  limits.maxLag = milliseconds(100);
  for (const GiveUpCase& c : cases) {
    auto gate = std::make_shared<Gate>();
    testing::internal::CaptureStderr();
    auto source = RenderOnThread([&] { return c.make(gate); }, "the test renderer", limits);
    ASSERT_TRUE(source) << c.name;
    const std::size_t frames = PullToEnd(*source, {1024}).size() / 2;
    EXPECT_TRUE(source->Ended()) << c.name;
    EXPECT_GE(frames, c.framesBefore) << c.name;
    source.reset();  // leaves the stuck thread behind
    EXPECT_NE(testing::internal::GetCapturedStderr().find(
                  "the test renderer fell more than 0.1 s behind"),
              std::string::npos)
        << c.name;
    gate->Open();
  }
}

TEST(RenderThread, NoSourceWhenTheRendererCannotOpen) {
  EXPECT_EQ(RenderOnThread([] { return std::unique_ptr<BlockRenderer>(); }, "nothing"), nullptr);

  auto gate = std::make_shared<Gate>();
  RenderLimits limits;
  limits.openLimit = milliseconds(50);
  testing::internal::CaptureStderr();
  auto source = RenderOnThread(
      [gate]() -> std::unique_ptr<BlockRenderer> {
        gate->Wait();
        return std::make_unique<CountingRenderer>(1);
      },
      "the stuck opener", limits);
  EXPECT_EQ(source, nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("the stuck opener did not start within"),
            std::string::npos);
  gate->Open();
}

}  // namespace
