/*
 * Turns a movie into timed pictures and stereo sound with FFmpeg, reading it from a plain file or
 * from a byte string behind a custom I/O context. ReadPacket drives everything: a packet goes to
 * the picture or the sound decoder, whose output lands in a bounded frame queue or a growing
 * sample buffer. The caller empties both at its own pace, by skipping and drawing frames against
 * its clock and by taking the samples. Times are milliseconds from the start of the movie. One
 * AVFrame and one AVPacket are reused for decoding, so a queued picture holds its own reference.
 * Rewind resets the decoders, queues and times together.
 */
#include "platform/movie_decoder.h"

#include <algorithm>
#include <cstring>
#include <deque>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

// Pictures larger than this are refused: no real movie has them, and a damaged header must not
// make us allocate gigabytes.
constexpr int kMaxPictureSide = 8192;
// Decoded frames waiting to be shown; beyond this the oldest are dropped.
constexpr std::size_t kMaxQueuedFrames = 64;
// A frame time jumping further than this past the previous one is taken as damage.
constexpr int64_t kMaxFrameGapMs = 5000;
constexpr int kIoBufferSize = 64 * 1024;
// The containers of game movies: AVI, MPEG program streams, MP4/MOV, WebM/Matroska and ASF/WMV
// (demuxer names as FFmpeg knows them), and the codecs found in them.
constexpr const char* kMovieContainers = "avi,mpeg,mov,mp4,matroska,webm,asf";
constexpr const char* kMovieCodecs =
    "mpeg1video,mpeg2video,mpeg4,msmpeg4v1,msmpeg4v2,msmpeg4,h264,hevc,vp8,vp9,av1,libdav1d,"
    "wmv1,wmv2,wmv3,vc1,theora,mjpeg,mp2,mp2float,mp3,mp3float,aac,ac3,vorbis,libvorbis,opus,"
    "libopus,wmav1,wmav2,pcm_s16le,pcm_u8,adpcm_ms,adpcm_ima_wav,flac";
// How much of a file the container probe and the stream analysis may read.
constexpr int64_t kProbeBytes = 1 << 20;
constexpr int64_t kAnalyzeMicroseconds = 5'000'000;

// FFmpeg writes a generic text for a code it does not know, so the result is usable for any error.
std::string AvErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// A movie held in memory, read through a custom I/O context.
struct MemoryInput {
  std::string bytes;
  // Stays between 0 and bytes.size(): ReadMemory advances it by what it copied and SeekMemory
  // refuses targets outside.
  int64_t position = 0;
};

// Read callback for avio_alloc_context. The end is reported as AVERROR_EOF, not as 0, because
// FFmpeg expects an error code there; a read near the end returns just the bytes left.
int ReadMemory(void* opaque, uint8_t* buffer, int size) {
  auto* input = static_cast<MemoryInput*>(opaque);
  const int64_t left = static_cast<int64_t>(input->bytes.size()) - input->position;
  if (left <= 0 || size <= 0) return AVERROR_EOF;
  const int count = static_cast<int>(std::min<int64_t>(left, size));
  std::memcpy(buffer, input->bytes.data() + input->position, static_cast<std::size_t>(count));
  input->position += count;
  return count;
}

int64_t SeekMemory(void* opaque, int64_t offset, int whence) {
  auto* input = static_cast<MemoryInput*>(opaque);
  const auto size = static_cast<int64_t>(input->bytes.size());
  // AVSEEK_SIZE is a question, not a move: FFmpeg asks for the total length and the position must
  // stay as it is.
  if (whence & AVSEEK_SIZE) return size;
  int64_t base = 0;
  switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
      break;
    case SEEK_CUR:
      base = input->position;
      break;
    case SEEK_END:
      base = size;
      break;
    default:
      return -1;
  }
  // Bounding the offset first keeps the addition below from overflowing on a wild value out of a
  // damaged file. A target equal to the size is allowed; the next read then reports the end.
  if (offset < -size || offset > size) return -1;
  const int64_t target = base + offset;
  if (target < 0 || target > size) return -1;
  input->position = target;
  return target;
}

// While no stream is open, index is -1, which matches no packet, and codec is null, which Decode
// and the destructor accept.
struct StreamDecoder {
  int index = -1;
  AVCodecContext* codec = nullptr;
  AVRational timeBase{1, 1000};
};

// Owns its picture: whoever takes an entry out of the queue must free it with av_frame_free, as
// the deque does not.
struct QueuedFrame {
  AVFrame* picture;
  int64_t time;
};

// Lets FFmpeg choose the best stream of the type along with a decoder for it. `out` is written
// only on success and then owns the context; on failure it keeps its unopened state.
bool OpenStream(AVFormatContext* format, AVMediaType type, StreamDecoder& out) {
  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(format, type, -1, -1, &codec, 0);
  if (index < 0 || !codec) return false;
  AVCodecContext* context = avcodec_alloc_context3(codec);
  if (!context) return false;
  const AVStream* stream = format->streams[index];
  AVDictionary* options = nullptr;
  // This decoder context is separate from the ones used during stream analysis, so the whitelist
  // has to be given again here.
  av_dict_set(&options, "codec_whitelist", kMovieCodecs, 0);
  const bool opened = avcodec_parameters_to_context(context, stream->codecpar) >= 0 &&
                      avcodec_open2(context, codec, &options) >= 0;
  av_dict_free(&options);
  if (!opened) {
    avcodec_free_context(&context);
    return false;
  }
  out = {index, context, stream->time_base};
  return true;
}

}  // namespace

// Tries the full width first and falls back to the full height when that is too tall. In a 640×480
// rectangle, 1920×1080 gives 640×360, placed 60 down; 400×800 would need a height of 1280, so it
// becomes 240×480, placed 200 to the right.
MovieRect FitPicture(MovieRect rect, int width, int height) {
  if (rect.width <= 0 || rect.height <= 0 || width <= 0 || height <= 0)
    return {rect.left, rect.top, 0, 0};
  int64_t fitWidth = rect.width;
  int64_t fitHeight = static_cast<int64_t>(rect.width) * height / width;
  if (fitHeight > rect.height) {
    fitHeight = rect.height;
    fitWidth = static_cast<int64_t>(rect.height) * width / height;
  }
  return {rect.left + static_cast<int>((rect.width - fitWidth) / 2),
          rect.top + static_cast<int>((rect.height - fitHeight) / 2), static_cast<int>(fitWidth),
          static_cast<int>(fitHeight)};
}

struct MovieDecoder::Impl {
  // The I/O context keeps a raw pointer to this, so it must live as long as `io`; the destructor's
  // body frees `io` before members are destroyed.
  std::unique_ptr<MemoryInput> memory;
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  StreamDecoder video, audio;
  int width = 0, height = 0;  // as displayed
  // Time stamp at which the movie begins, subtracted from each picture's stamp so that playback
  // starts near 0.
  int64_t startMs = 0;
  int64_t frameDurationMs = 40;
  SwsContext* scaler = nullptr;
  SwrContext* resampler = nullptr;
  struct {
    int format = -1, rate = 0, channels = 0;
  } resamplerInput;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  std::deque<QueuedFrame> frames;
  // Time of the newest queued picture, or -1 before the first one; PictureTime relies on the
  // difference.
  int64_t lastFrameTime = -1;
  int64_t videoEnd = 0;
  std::vector<int16_t> audioOut;
  // Counts stereo frames (pairs of samples) since the start or the last Rewind, including those
  // already taken by the caller.
  int64_t audioFrames = 0;
  std::vector<uint8_t> scaled;
  bool done = false;
  std::string error;

  ~Impl() {
    ClearFrames();
    sws_freeContext(scaler);
    swr_free(&resampler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&video.codec);
    avcodec_free_context(&audio.codec);
    avformat_close_input(&format);
    // avformat_close_input leaves a custom I/O context alone, so it is freed here, after the
    // demuxer that used it. The buffer is reached through `io` because FFmpeg may have replaced
    // the one first allocated.
    if (io) av_freep(&io->buffer);
    avio_context_free(&io);
  }

  void ClearFrames() {
    for (QueuedFrame& queued : frames) av_frame_free(&queued.picture);
    frames.clear();
  }

  // Can fail at any step without cleaning up what it built: the destructor copes with a partly
  // opened Impl. `memory` must be set beforehand, as it decides where the data comes from.
  bool Open(const std::string& path, std::string& message) {
    // The libraries' own chatter about damaged data stays quiet; a failure is reported once
    // by the caller.
    av_log_set_level(AV_LOG_QUIET);
    format = avformat_alloc_context();
    if (!format || !packet || !frame) return Fail(message, "out of memory");
    // Only plain files are read: a name must never reach a network or pipe protocol, and a movie
    // in memory must not open anything else.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", memory ? "none" : "file", 0);
    // Only the containers and codecs of game movies are tried, and only on the first part of
    // the file: a file of another kind is refused before any other demuxer or decoder sees it.
    av_dict_set(&options, "format_whitelist", kMovieContainers, 0);
    av_dict_set(&options, "codec_whitelist", kMovieCodecs, 0);
    av_dict_set_int(&options, "probesize", kProbeBytes, 0);
    av_dict_set_int(&options, "analyzeduration", kAnalyzeMicroseconds, 0);
    if (memory) {
      auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
      io = buffer ? avio_alloc_context(buffer, kIoBufferSize, 0, memory.get(), ReadMemory, nullptr,
                                       SeekMemory)
                  : nullptr;
      if (!io) {
        // The buffer belongs to the I/O context only once that exists, so here it must be freed
        // separately; av_free accepts null.
        av_free(buffer);
        av_dict_free(&options);
        return Fail(message, "out of memory");
      }
      format->pb = io;
      format->flags |= AVFMT_FLAG_CUSTOM_IO;
    }
    // The explicit "file:" keeps a path with a colon in it from being read as a protocol name.
    const std::string url = memory ? "" : "file:" + path;
    // On failure this frees the format context and sets the pointer to null, so the destructor
    // does not free it twice.
    const int opened = avformat_open_input(&format, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) return Fail(message, AvErrorText(opened));
    if (avformat_find_stream_info(format, nullptr) < 0)
      return Fail(message, "no stream information");
    // The container's start time is in microseconds.
    if (format->start_time != AV_NOPTS_VALUE) startMs = format->start_time / 1000;
    // One usable stream is enough: a movie without sound, or one whose picture is refused, still
    // opens with the other.
    if (OpenStream(format, AVMEDIA_TYPE_VIDEO, video)) TakePictureSize();
    OpenStream(format, AVMEDIA_TYPE_AUDIO, audio);
    if (!video.codec && !audio.codec)
      return Fail(message, "no picture or sound that can be decoded");
    return true;
  }

  bool Fail(std::string& message, std::string why) {
    message = std::move(why);
    return false;
  }

  // Applies the sample aspect to the width alone: 720×576 with 16:15 samples is shown as 768×576.
  // A size out of range closes the video decoder and resets its index, so the movie goes on as
  // sound only.
  void TakePictureSize() {
    const AVCodecContext* codec = video.codec;
    int64_t displayWidth = codec->width;
    const AVRational aspect = codec->sample_aspect_ratio;
    if (aspect.num > 0 && aspect.den > 0) displayWidth = displayWidth * aspect.num / aspect.den;
    if (codec->width <= 0 || codec->height <= 0 || codec->width > kMaxPictureSide ||
        codec->height > kMaxPictureSide || displayWidth <= 0 || displayWidth > kMaxPictureSide) {
      avcodec_free_context(&video.codec);
      video.index = -1;
      return;
    }
    width = static_cast<int>(displayWidth);
    height = codec->height;
    const AVStream* stream = format->streams[video.index];
    AVRational rate = stream->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0) rate = stream->r_frame_rate;
    // Whole milliseconds, rounded down: 30000/1001 frames a second gives 33. The clamp keeps the
    // duration at 1 or more for very high rates.
    if (rate.num > 0 && rate.den > 0)
      frameDurationMs = std::clamp<int64_t>(int64_t{1000} * rate.den / rate.num, 1, 1000);
  }

  // One packet may yield no frame or several, so the decoder is emptied each time, which also
  // makes room for the next packet. Null `data` starts the final drain, and frames are then
  // collected whatever the send returned.
  void Decode(StreamDecoder& stream, const AVPacket* data) {
    if (!stream.codec) return;
    // A damaged packet is skipped; the decoder conceals what it can.
    if (avcodec_send_packet(stream.codec, data) < 0 && data) return;
    while (avcodec_receive_frame(stream.codec, frame) >= 0) {
      if (&stream == &video)
        QueuePicture();
      else
        Resample(frame->extended_data, frame->nb_samples);
      av_frame_unref(frame);
    }
  }

  int64_t PictureTime() const {
    const int64_t next = lastFrameTime < 0 ? 0 : lastFrameTime + frameDurationMs;
    const int64_t stamp = frame->best_effort_timestamp;
    if (stamp == AV_NOPTS_VALUE) return next;
    const int64_t time = av_rescale_q(stamp, video.timeBase, AVRational{1, 1000}) - startMs;
    // Keeps queue times from ever going backwards. With the last frame at 1000 and a duration of
    // 40, stamps from 1000 to 6040 are accepted; anything else is replaced by 1040.
    if (time < 0 || time < lastFrameTime || time > next + kMaxFrameGapMs) return next;
    return time;
  }

  void QueuePicture() {
    // Checked per frame, since the size can change within a stream after TakePictureSize has
    // approved the header's.
    if (frame->width <= 0 || frame->height <= 0 || frame->width > kMaxPictureSide ||
        frame->height > kMaxPictureSide)
      return;
    // The clone shares the pixel data by reference, so Decode may unref `frame` afterwards.
    // Cloning before the queue is trimmed means a failed clone costs no older picture.
    AVFrame* copy = av_frame_clone(frame);
    if (!copy) return;
    if (frames.size() >= kMaxQueuedFrames) {
      av_frame_free(&frames.front().picture);
      frames.pop_front();
    }
    lastFrameTime = PictureTime();
    videoEnd = std::max(videoEnd, lastFrameTime + frameDurationMs);
    frames.push_back({copy, lastFrameTime});
  }

  bool MakeResampler() {
    AVChannelLayout input{};
    if (av_channel_layout_copy(&input, &frame->ch_layout) < 0 || input.nb_channels <= 0)
      return false;
    // Some streams give only a channel count; the resampler needs to know which speakers are
    // meant, so the usual layout for that count is assumed.
    if (input.order == AV_CHANNEL_ORDER_UNSPEC)
      av_channel_layout_default(&input, input.nb_channels);
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    const int made = swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, kMovieAudioRate,
                                         &input, static_cast<AVSampleFormat>(frame->format),
                                         frame->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&input);
    if (made < 0 || swr_init(resampler) < 0) {
      swr_free(&resampler);
      return false;
    }
    return true;
  }

  // The sound's format may change within a damaged (or a chained) stream: the resampler is
  // made again for each new format, or it would read planes the frame does not have.
  bool ResamplerFits() const {
    return resampler && frame->format == resamplerInput.format &&
           frame->sample_rate == resamplerInput.rate &&
           frame->ch_layout.nb_channels == resamplerInput.channels;
  }

  // Converts `count` input samples (none: drains what the resampler still holds).
  void Resample(uint8_t** input, int count) {
    // A drain passes null input and must use the existing resampler, so the format check is
    // skipped then.
    if (input && !ResamplerFits()) {
      swr_free(&resampler);
      if (!frame->extended_data || count <= 0 || frame->sample_rate <= 0 || !MakeResampler())
        return;
      resamplerInput = {frame->format, frame->sample_rate, frame->ch_layout.nb_channels};
    }
    if (!resampler) return;
    // An upper bound that includes samples held from earlier calls. The buffer grows by that much,
    // two values per stereo frame, and is cut back to what was really made; an error counts as
    // nothing made.
    const int room = swr_get_out_samples(resampler, count);
    if (room <= 0) return;
    const std::size_t old = audioOut.size();
    audioOut.resize(old + static_cast<std::size_t>(room) * 2);
    auto* out = reinterpret_cast<uint8_t*>(audioOut.data() + old);
    const int made = swr_convert(resampler, &out, room, const_cast<const uint8_t**>(input), count);
    const int kept = std::max(made, 0);
    audioOut.resize(old + static_cast<std::size_t>(kept) * 2);
    audioFrames += kept;
  }

  // Packets of other streams are dropped but still return true, so a true result does not promise
  // a new frame or sound.
  bool ReadPacket() {
    if (done) return false;
    const int read = av_read_frame(format, packet);
    if (read >= 0) {
      if (packet->stream_index == video.index)
        Decode(video, packet);
      else if (packet->stream_index == audio.index)
        Decode(audio, packet);
      av_packet_unref(packet);
      return true;
    }
    if (read != AVERROR_EOF) error = AvErrorText(read);
    // The decoders may still hold delayed frames, so both are drained even after a read error. The
    // resampler comes last because draining the sound decoder can still feed it.
    Decode(video, nullptr);
    Decode(audio, nullptr);
    if (resampler) Resample(nullptr, 0);
    done = true;
    return false;
  }

  // Clips to the surface before writing: left -10 and width 50 clear columns 0 to 39. A pixel
  // takes 3 bytes.
  void ClearRect(Surface& target, MovieRect rect) const {
    const int x0 = std::max(rect.left, 0), x1 = std::min(rect.left + rect.width, target.width);
    const int y0 = std::max(rect.top, 0), y1 = std::min(rect.top + rect.height, target.height);
    for (int y = y0; y < y1 && x0 < x1; ++y)
      std::memset(target.Row(y) + x0 * 3, 0, static_cast<std::size_t>(x1 - x0) * 3);
  }

  // Blackens the whole rectangle, scales the picture into a buffer of its own, then copies the
  // visible part. Scaling straight into the surface would write outside it when the rectangle
  // hangs over an edge.
  void Draw(const AVFrame* picture, Surface& target, MovieRect rect) {
    ClearRect(target, rect);
    const MovieRect fit = FitPicture(rect, width, height);
    if (fit.width <= 0 || fit.height <= 0 || fit.width > kMaxPictureSide ||
        fit.height > kMaxPictureSide)
      return;
    // Reuses the scaler while sizes and format stay the same, otherwise frees it and makes
    // another; the returned pointer must therefore replace the old one.
    scaler = sws_getCachedContext(
        scaler, picture->width, picture->height, static_cast<AVPixelFormat>(picture->format),
        fit.width, fit.height, AV_PIX_FMT_BGR24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) return;
    // Rows are rounded up to a multiple of 32 bytes: a width of 101 needs 303 and gets 320.
    const int stride = (fit.width * 3 + 31) & ~31;
    scaled.resize(static_cast<std::size_t>(stride) * fit.height);
    uint8_t* planes[4] = {scaled.data(), nullptr, nullptr, nullptr};
    const int strides[4] = {stride, 0, 0, 0};
    sws_scale(scaler, picture->data, picture->linesize, 0, picture->height, planes, strides);
    const int x0 = std::max(fit.left, 0), x1 = std::min(fit.left + fit.width, target.width);
    const int y0 = std::max(fit.top, 0), y1 = std::min(fit.top + fit.height, target.height);
    for (int y = y0; y < y1 && x0 < x1; ++y)
      std::memcpy(target.Row(y) + x0 * 3,
                  scaled.data() + static_cast<std::size_t>(y - fit.top) * stride +
                      static_cast<std::size_t>(x0 - fit.left) * 3,
                  static_cast<std::size_t>(x1 - x0) * 3);
  }

  bool Rewind() {
    const int64_t start = format->start_time == AV_NOPTS_VALUE ? 0 : format->start_time;
    // Stream -1 makes both calls take microseconds, the unit of start_time. The second attempt
    // accepts any position at or before the start.
    if (av_seek_frame(format, -1, start, AVSEEK_FLAG_BACKWARD) < 0 &&
        avformat_seek_file(format, -1, INT64_MIN, start, start, 0) < 0)
      return false;
    // A drained decoder takes no more packets until it is flushed, so without this a second loop
    // would stay empty.
    if (video.codec) avcodec_flush_buffers(video.codec);
    if (audio.codec) avcodec_flush_buffers(audio.codec);
    // Discards sound held from the previous run; Resample makes a new resampler at the next sound
    // frame.
    swr_free(&resampler);
    ClearFrames();
    lastFrameTime = -1;
    videoEnd = 0;
    audioOut.clear();
    audioFrames = 0;
    done = false;
    error.clear();
    return true;
  }
};

MovieDecoder::MovieDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
MovieDecoder::~MovieDecoder() = default;

std::unique_ptr<MovieDecoder> MovieDecoder::OpenFile(const std::string& path, std::string& error) {
  auto impl = std::make_unique<Impl>();
  if (!impl->Open(path, error)) return nullptr;
  return std::unique_ptr<MovieDecoder>(new MovieDecoder(std::move(impl)));
}

std::unique_ptr<MovieDecoder> MovieDecoder::OpenMemory(std::string bytes, std::string& error) {
  auto impl = std::make_unique<Impl>();
  // Must come before Open, which picks the custom I/O context by this pointer.
  impl->memory = std::make_unique<MemoryInput>(MemoryInput{std::move(bytes), 0});
  if (!impl->Open("", error)) return nullptr;
  return std::unique_ptr<MovieDecoder>(new MovieDecoder(std::move(impl)));
}

bool MovieDecoder::HasVideo() const {
  return impl_->video.codec != nullptr;
}
bool MovieDecoder::HasAudio() const {
  return impl_->audio.codec != nullptr;
}
int MovieDecoder::Width() const {
  return impl_->width;
}
int MovieDecoder::Height() const {
  return impl_->height;
}
bool MovieDecoder::ReadPacket() {
  return impl_->ReadPacket();
}
const std::string& MovieDecoder::Error() const {
  return impl_->error;
}

std::optional<int64_t> MovieDecoder::NextFrameTime() const {
  if (impl_->frames.empty()) return std::nullopt;
  return impl_->frames.front().time;
}

std::size_t MovieDecoder::QueuedFrames() const {
  return impl_->frames.size();
}

// Drops the front frame only when its successor is due as well. With frames at 0, 40 and 80 and
// `now` 50, 0 is dropped and 40 is left to draw; the last frame is kept even when late.
bool MovieDecoder::SkipToFrame(int64_t now) {
  std::deque<QueuedFrame>& frames = impl_->frames;
  while (frames.size() > 1 && frames[1].time <= now) {
    av_frame_free(&frames.front().picture);
    frames.pop_front();
  }
  return !frames.empty() && frames.front().time <= now;
}

void MovieDecoder::DrawFrame(Surface& target, MovieRect rect) {
  if (impl_->frames.empty()) return;
  if (target.bitsPerPixel == 24 && !target.Empty())
    impl_->Draw(impl_->frames.front().picture, target, rect);
  // The frame is used up even when the target cannot be drawn to, so playback moves on.
  av_frame_free(&impl_->frames.front().picture);
  impl_->frames.pop_front();
}

int64_t MovieDecoder::VideoEndTime() const {
  return impl_->videoEnd;
}

void MovieDecoder::TakeAudio(std::vector<int16_t>& out) {
  out.insert(out.end(), impl_->audioOut.begin(), impl_->audioOut.end());
  impl_->audioOut.clear();
}

// Measures sound decoded, not sound waiting, so TakeAudio does not lower it: 22,050 frames give
// 500 ms.
int64_t MovieDecoder::AudioDecodedTime() const {
  return impl_->audioFrames * 1000 / kMovieAudioRate;
}

bool MovieDecoder::Rewind() {
  return impl_->Rewind();
}
