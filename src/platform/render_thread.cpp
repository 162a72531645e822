#include "platform/render_thread.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/log_line.h"

namespace {

using Clock = std::chrono::steady_clock;

// What the renderer makes at a time: small, since a source given up waits for nothing, but its
// thread goes on until the call in hand returns.
constexpr std::size_t kBlockFrames = 512;
constexpr std::size_t kAheadFrames = 16 * kBlockFrames;  // about 186 ms made in advance
// How long a source going away waits for its thread to end before leaving it to end alone.
constexpr std::chrono::milliseconds kStopLimit{1000};

// A duration in seconds, as a message names it ("0.5").
template <typename Duration>
std::string Seconds(Duration duration) {
  std::ostringstream text;
  text << std::chrono::duration<double>(duration).count();
  return text.str();
}

// What the renderer's thread and the source share; every member is guarded by `mutex`.
struct RenderQueue {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<float> ring = std::vector<float>(2 * kAheadFrames);  // stereo frames
  std::size_t readAt = 0;                                          // the ring's oldest frame
  std::size_t held = 0;                                            // frames made and not yet taken
  bool opened = false;  // the open has finished, with a renderer or without
  bool failed = false;  // it gave none
  bool ended = false;   // the renderer's last frames are in the ring
  bool stop = false;    // the source is gone or has given the renderer up
  bool done = false;    // the thread has let go of the renderer

  std::size_t Room() const { return kAheadFrames - held; }

  // At most Room() frames, copied in up to two spans around the end of the ring.
  void Put(const float* in, std::size_t count) {
    std::size_t at = (readAt + held) % kAheadFrames;
    for (std::size_t copied = 0; copied < count; at = 0) {
      const std::size_t n = std::min(count - copied, kAheadFrames - at);
      std::copy_n(in + 2 * copied, 2 * n, ring.data() + 2 * at);
      copied += n;
    }
    held += count;
  }

  // At most `held` frames.
  void Take(float* out, std::size_t count) {
    for (std::size_t copied = 0; copied < count;) {
      const std::size_t n = std::min(count - copied, kAheadFrames - readAt);
      std::copy_n(ring.data() + 2 * readAt, 2 * n, out + 2 * copied);
      copied += n;
      readAt = (readAt + n) % kAheadFrames;
    }
    held -= count;
  }
};

void RenderLoop(RenderQueue& queue, const OpenRenderer& open) {
  std::unique_ptr<BlockRenderer> renderer = open();
  {
    std::lock_guard lock(queue.mutex);
    queue.opened = true;
    queue.failed = !renderer;
  }
  queue.changed.notify_all();
  std::vector<float> block(2 * kBlockFrames);
  for (bool more = renderer != nullptr; more;) {
    {
      std::unique_lock lock(queue.mutex);
      queue.changed.wait(lock, [&] { return queue.stop || queue.Room() >= kBlockFrames; });
      if (queue.stop) break;
    }
    more = renderer->Render(block.data(), kBlockFrames);
    {
      std::lock_guard lock(queue.mutex);
      queue.Put(block.data(), kBlockFrames);
      queue.ended = !more;
    }
    queue.changed.notify_all();
  }
  renderer.reset();
  {
    std::lock_guard lock(queue.mutex);
    queue.done = true;
  }
  queue.changed.notify_all();
}

Clock::duration LengthOf(std::size_t frames) {
  return std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(static_cast<double>(frames) / kMixRate));
}

class ThreadedSource : public AudioSource {
 public:
  ThreadedSource(std::shared_ptr<RenderQueue> queue, std::thread thread, std::string what,
                 RenderLimits limits)
      : queue_(std::move(queue)),
        thread_(std::move(thread)),
        what_(std::move(what)),
        maxLag_(limits.maxLag),
        lagLeft_(maxLag_) {}

  ~ThreadedSource() override {
    std::unique_lock lock(queue_->mutex);
    queue_->stop = true;
    queue_->changed.notify_all();
    const bool finished =
        !givenUp_ && queue_->changed.wait_for(lock, kStopLimit, [&] { return queue_->done; });
    lock.unlock();
    if (finished)
      thread_.join();
    else
      thread_.detach();  // it holds the queue and ends once its renderer returns
  }

  std::size_t Pull(float* out, std::size_t frames) override {
    std::unique_lock lock(queue_->mutex);
    std::size_t n = 0;
    while (n < frames && !givenUp_) {
      if (queue_->held == 0) {
        if (queue_->ended) break;
        const Clock::time_point start = Clock::now();
        const bool came = queue_->changed.wait_until(
            lock, start + lagLeft_, [&] { return queue_->held > 0 || queue_->ended; });
        lagLeft_ -= Clock::now() - start;
        if (!came) GiveUp();
        continue;
      }
      const std::size_t count = std::min(frames - n, queue_->held);
      queue_->Take(out + 2 * n, count);
      n += count;
    }
    lagLeft_ = std::min(maxLag_, lagLeft_ + LengthOf(n));
    lock.unlock();
    queue_->changed.notify_all();  // room for the renderer
    return n;
  }

  bool Ended() const override {
    std::lock_guard lock(queue_->mutex);
    return givenUp_ || (queue_->ended && queue_->held == 0);
  }

 private:
  void GiveUp() {
    givenUp_ = true;
    queue_->stop = true;
    LogLine("vesk: " + what_ + " fell more than " + Seconds(maxLag_) +
            " s behind the sound it plays; it is stopped");
  }

  std::shared_ptr<RenderQueue> queue_;
  std::thread thread_;
  std::string what_;
  Clock::duration maxLag_;
  Clock::duration lagLeft_;  // what the renderer may still fall behind
  bool givenUp_ = false;
};

}  // namespace

std::unique_ptr<AudioSource> RenderOnThread(OpenRenderer open, const std::string& what,
                                            RenderLimits limits) {
  auto queue = std::make_shared<RenderQueue>();
  std::thread thread;
  try {
    thread = std::thread([queue, open = std::move(open)] { RenderLoop(*queue, open); });
  } catch (const std::system_error&) {
    return nullptr;  // no thread to spare: the sound is not played
  }
  std::unique_lock lock(queue->mutex);
  if (!queue->changed.wait_for(lock, limits.openLimit, [&] { return queue->opened; })) {
    queue->stop = true;
    lock.unlock();
    thread.detach();
    LogLine("vesk: " + what + " did not start within " + Seconds(limits.openLimit) +
            " s; its sound is not played");
    return nullptr;
  }
  const bool failed = queue->failed;
  lock.unlock();
  if (failed) {
    thread.join();
    return nullptr;
  }
  return std::make_unique<ThreadedSource>(std::move(queue), std::move(thread), what, limits);
}
