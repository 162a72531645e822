#include "sound/midi_file.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr uint8_t kMeta = 0xFF, kSysex = 0xF0, kSysexContinued = 0xF7, kEndOfTrack = 0x2F,
                  kTempo = 0x51;
constexpr uint32_t kMinTempo = 1000;  // 60,000 beats a minute

uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void PutBigEndian(std::string& out, uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<char>(value >> (8 * i)));
}

void PutQuantity(std::string& out, uint32_t value) {
  for (int shift = 21; shift > 0; shift -= 7)
    if (value >> shift) out.push_back(static_cast<char>(0x80 | ((value >> shift) & 0x7F)));
  out.push_back(static_cast<char>(value & 0x7F));
}

// Reads one track's events and keeps those that are whole and well formed.
class TrackReader {
 public:
  explicit TrackReader(std::string_view track) : track_(track) {}

  // The events before the end-of-track; nothing when the track cannot be read. A track that
  // stops in the middle of an event, or has no end-of-track, ends after its last whole event.
  std::optional<std::string> Read() {
    while (at_ < track_.size()) {
      const std::size_t start = at_;
      const std::optional<uint32_t> delta = Quantity();
      if (!delta || at_ >= track_.size()) break;
      if (ticks_ + *delta > kMaxMidiTicks) return std::nullopt;
      const std::optional<bool> ended = Event();
      if (!ended) break;
      ticks_ += *delta;
      if (*ended) {
        endDelta_ = *delta;
        break;
      }
      kept_.append(track_.substr(start, at_ - start));
      if (raiseTempo_) {  // the tempo is the event's last three bytes
        kept_.resize(kept_.size() - 3);
        PutBigEndian(kept_, kMinTempo, 3);
        raiseTempo_ = false;
      }
    }
    if (broken_) return std::nullopt;
    return std::move(kept_);
  }

  // The track's length in ticks, and the delta time of its end-of-track (0 when it had none).
  unsigned long Ticks() const { return ticks_; }
  uint32_t EndDelta() const { return endDelta_; }

 private:
  // A variable-length quantity of at most four bytes.
  std::optional<uint32_t> Quantity() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      if (at_ >= track_.size()) return std::nullopt;
      const uint8_t byte = static_cast<uint8_t>(track_[at_++]);
      value = (value << 7) | (byte & 0x7F);
      if (!(byte & 0x80)) return value;
    }
    broken_ = true;
    return std::nullopt;
  }

  bool Skip(uint32_t count) {
    if (count > track_.size() - at_) return false;
    at_ += count;
    return true;
  }

  // A tempo faster than kMinTempo (microseconds a beat, 0 included) is raised to it, so that the
  // synthesiser's clock always moves on at a pace it can follow.
  void RaiseTempo(uint32_t length) {
    if (length != 3 || BigEndian(track_, at_, 3) >= kMinTempo) return;
    raiseTempo_ = true;
  }

  std::nullopt_t Broken() {
    broken_ = true;
    return std::nullopt;
  }

  // One event after its delta time: true for the end-of-track, false for any other, nothing
  // when it is cut off by the end of the track or cannot be read at all (broken_).
  std::optional<bool> Event() {
    uint8_t status = static_cast<uint8_t>(track_[at_]);
    if (status & 0x80)
      ++at_;
    else if (running_)
      status = running_;
    else
      return Broken();  // a running status with no status before it
    if (status == kMeta || status == kSysex || status == kSysexContinued) {
      running_ = 0;
      uint8_t type = 0;
      if (status == kMeta) {
        if (at_ >= track_.size()) return std::nullopt;
        type = static_cast<uint8_t>(track_[at_++]);
      }
      const std::optional<uint32_t> length = Quantity();
      if (!length || *length > track_.size() - at_) return std::nullopt;
      if (status == kMeta && type == kTempo) RaiseTempo(*length);
      at_ += *length;
      return status == kMeta && type == kEndOfTrack;
    }
    if (status > kSysex) return Broken();  // system messages do not belong in a file
    running_ = status;
    const std::size_t dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
    if (dataBytes > track_.size() - at_) return std::nullopt;
    for (std::size_t i = 0; i < dataBytes; ++i)
      if (static_cast<uint8_t>(track_[at_ + i]) & 0x80) return Broken();
    at_ += dataBytes;
    return false;
  }

  std::string_view track_;
  std::size_t at_ = 0;
  uint8_t running_ = 0;
  unsigned long ticks_ = 0;
  uint32_t endDelta_ = 0;
  bool broken_ = false;
  bool raiseTempo_ = false;
  std::string kept_;
};

struct CheckedTrack {
  std::string events;  // without the end-of-track
  uint32_t endDelta;
  unsigned long ticks;
};

}  // namespace

std::optional<std::string> CheckedMidiFile(std::string_view file) {
  if (file.size() < 14 || file.substr(0, 4) != "MThd") return std::nullopt;
  const uint32_t headerLength = BigEndian(file, 4, 4);
  if (headerLength < 6 || headerLength > file.size() - 8) return std::nullopt;
  const uint32_t format = BigEndian(file, 8, 2), division = BigEndian(file, 12, 2);
  if (format > 2 || division == 0) return std::nullopt;
  std::vector<CheckedTrack> tracks;
  unsigned long longest = 0;
  for (std::size_t at = 8 + std::size_t{headerLength}; file.size() - at >= 8;) {
    const std::string_view type = file.substr(at, 4);
    const std::string_view body = file.substr(at + 8, BigEndian(file, at + 4, 4));  // may be cut
    at += 8 + body.size();
    if (type != "MTrk") continue;
    if (tracks.size() == kMaxMidiTracks) return std::nullopt;
    TrackReader reader(body);
    std::optional<std::string> events = reader.Read();
    if (!events) return std::nullopt;
    longest = std::max(longest, reader.Ticks());
    tracks.push_back({std::move(*events), reader.EndDelta(), reader.Ticks()});
  }
  if (tracks.empty()) return std::nullopt;
  // A loop of a song shorter than a beat would restart too often for the synthesiser to keep
  // up (never, for an empty one): the song lasts a beat at least.
  const unsigned long beat = division & 0x8000 ? 1 : division;
  if (longest < beat) tracks.front().endDelta += static_cast<uint32_t>(beat - tracks.front().ticks);
  std::string out = "MThd";
  PutBigEndian(out, 6, 4);
  PutBigEndian(out, format, 2);
  PutBigEndian(out, static_cast<uint32_t>(tracks.size()), 2);
  PutBigEndian(out, division, 2);
  for (CheckedTrack& track : tracks) {
    PutQuantity(track.events, track.endDelta);
    track.events += std::string("\xFF\x2F\x00", 3);
    out += "MTrk";
    PutBigEndian(out, static_cast<uint32_t>(track.events.size()), 4);
    out += track.events;
  }
  return out;
}
