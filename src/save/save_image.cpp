// The save file's fields in file order, visited once by the writer and once by the reader, so
// that both follow the same list.
#include "save/save_image.h"

#include "save/field_codec.h"

namespace {

constexpr size_t kLoopFrameSlots = 4;

// Has the same call signatures as ImageReader so that one visitor compiles for both. The count and
// limit arguments are ignored here: the vector's own size decides what is written, and Each stores
// no count, so the reader must know it from elsewhere.
class ImageWriter {
 public:
  void Int(int32_t value) { AppendInt(out, value); }
  void Text(const std::string& text) { AppendText(out, text); }
  template <typename T, typename Visit>
  void Each(const std::vector<T>& items, size_t, Visit visit) {
    for (const T& item : items) visit(*this, item);
  }
  template <typename T, typename Visit>
  void Counted(const std::vector<T>& items, size_t, Visit visit) {
    Int(static_cast<int32_t>(items.size()));
    Each(items, items.size(), visit);
  }
  std::string out;
};

// Errors do not stop a visit. A refused count sets `damaged`, running out of bytes shows in
// `in.Short()`, and the visitor runs on to its last field; DecodeSaveImage looks at both
// afterwards.
class ImageReader {
 public:
  explicit ImageReader(std::string_view bytes) : in(bytes) {}
  void Int(int32_t& value) { value = in.Int(); }
  void Text(std::string& text) { text = in.Text(); }
  // `count` items, each at least `smallest` bytes long: refused when the rest cannot hold them.
  template <typename T, typename Visit>
  void Each(std::vector<T>& items, size_t count, Visit visit, size_t smallest = 1) {
    // Checked before the resize, so a wild count in a damaged file cannot demand a huge
    // allocation: with 10 bytes left and `smallest` 1, a count of 11 is refused. Dividing avoids
    // the overflow that count * smallest could have. Once damaged, later lists are skipped too.
    if (damaged || count > in.Remaining() / smallest) {
      damaged = true;
      return;
    }
    items.resize(count);
    for (T& item : items) visit(*this, item);
  }
  template <typename T, typename Visit>
  void Counted(std::vector<T>& items, size_t limit, Visit visit) {
    const int32_t count = in.Int();
    // The sign is tested first because a negative count would turn into a huge size_t in the cast.
    if (count < 0 || static_cast<size_t>(count) > limit) {
      damaged = true;
      return;
    }
    Each(items, static_cast<size_t>(count), visit);
  }
  FieldReader in;
  bool damaged = false;
};

// Image is deduced const for the writer and mutable for the reader, so the same pointer list
// serves both. Its order is the file's order.
template <typename Io, typename Image>
void VisitWindow(Io& io, Image& w) {
  for (auto* field :
       {&w.textLeft, &w.textTop, &w.charsPerLine, &w.lines, &w.fontWidth, &w.fontHeight,
        &w.advanceX, &w.advanceY, &w.colour, &w.textSpeed, &w.left, &w.top, &w.right, &w.bottom})
    io.Int(*field);
}

template <typename Io, typename Array>
void VisitInts(Io& io, Array& values) {
  for (auto& value : values) io.Int(value);
}

// Fields 1-81: the page-start snapshot.
template <typename Io, typename Image>
void VisitSnapshot(Io& io, Image& m, const SaveLayout& layout) {
  io.Int(m.version);
  io.Int(m.bold);
  io.Int(m.shadow);
  io.Int(m.pageTextLength);
  io.Int(m.rightClickSwitch);
  // Blue comes before green in the file, and the monochrome fields below run blue, green, red;
  // reordering them would swap colours in existing saves.
  io.Int(m.red);
  io.Int(m.blue);
  io.Int(m.green);
  io.Text(m.cursorSpecs[0]);
  io.Text(m.cursorSpecs[1]);
  io.Int(m.windowEffectType);
  io.Int(m.windowEffectDuration);
  io.Text(m.windowEffectImage);
  VisitWindow(io, m.window);
  io.Text(m.windowImage);
  VisitInts(io, m.cursorRelative);
  VisitInts(io, m.cursorOffsetX);
  VisitInts(io, m.cursorOffsetY);
  io.Text(m.background);
  for (auto& spec : m.standingSpecs) io.Text(spec);
  VisitInts(io, m.standingX);
  VisitInts(io, m.standingY);
  VisitInts(io, m.standingCells);
  io.Each(m.sprites, kSavedSpriteCount, [](auto& io, auto& s) {
    io.Text(s.spec);
    io.Int(s.x);
    io.Int(s.y);
    io.Int(s.visible);
    io.Int(s.cell);
  });
  // No count is stored for these, so reader and writer must agree on the boundary; with another
  // one, every later field would be read from the wrong place. The array elements below depend on
  // the layout in the same way.
  io.Each(m.locals, static_cast<size_t>(layout.localCount), [](auto& io, auto& v) {
    io.Int(v.number);
    io.Text(v.text);
  });
  io.Counted(m.callStack, kMaxSavedCallDepth, [](auto& io, auto& entry) { io.Int(entry); });
  io.Int(m.monochrome);
  io.Int(m.monochromeBlue);
  io.Int(m.monochromeGreen);
  io.Int(m.monochromeRed);
  io.Int(m.negative);
  io.Text(m.midi);
  io.Text(m.wave);
  io.Int(m.cdTrack);
  io.Int(m.midiLoop);
  io.Int(m.waveLoop);
  io.Int(m.cdLoop);
  io.Int(m.musicLoop);
  io.Int(m.musicRestore);
  io.Text(m.music);
  io.Int(m.eraseTextWindowMode);
  io.Int(m.textMode);
  // Works while reading because the version is the first field and already filled in. A version 0
  // file leaves both lists at their 100 zeroed defaults.
  if (m.version >= 1) {
    io.Each(m.bars, kSavedBarCount, [](auto& io, auto& b) {
      for (auto* field : {&b.value, &b.x, &b.y, &b.width, &b.height, &b.maximum, &b.colour})
        io.Int(*field);
    });
    io.Each(m.numbers, kSavedBarCount, [](auto& io, auto& n) {
      for (auto* field : {&n.value, &n.x, &n.y, &n.width, &n.height, &n.colour}) io.Int(*field);
    });
  }
  io.Int(m.textSpeedChoice);
  io.Int(m.allSpritesHidden);
  io.Int(m.backlogEnabled);
  io.Text(m.buttonImage);
  io.Each(m.arrayElements, layout.arrayElementCount, [](auto& io, auto& e) { io.Int(e); });
  io.Int(m.effectSpeed);
  io.Int(m.textWindowErase);
  io.Text(m.introName);
  io.Text(m.loopName);
  io.Int(m.rubyOn);
  io.Int(m.rubyWidth);
  io.Int(m.rubyHeight);
  io.Text(m.rubyFace);
}

// Fields 82-84: the backlog and the resume position.
template <typename Io, typename Image>
void VisitTail(Io& io, Image& m) {
  // No limit of its own: Each still refuses more pages than there are bytes left.
  io.Counted(m.backlog, SIZE_MAX, [](auto& io, auto& page) { io.Text(page); });
  io.Int(m.resumeLine);
  io.Int(m.resumeStatement);
}

// The rest after field 84: nothing, or a comment "\"text\"*".
bool ReadComment(std::string_view rest, std::optional<std::string>& comment) {
  if (rest.empty()) return true;
  // Three characters are the least, an empty comment `""*`; without that test a lone `"*` would
  // pass and size - 3 would wrap. Only the ends are examined, so quotes inside the text are kept.
  if (rest.size() < 3 || rest.front() != '"' || !rest.ends_with("\"*")) return false;
  comment = std::string(rest.substr(1, rest.size() - 3));
  return true;
}

// Reads the stack from the top, as the executor does: a positive slot is a return position; a
// slot <= 0 ends a loop frame (variable, bound, step, negated body position) when the four
// slots are there, and is otherwise a return position 0.
bool WholeFrames(const std::vector<int32_t>& stack, const SaveLayout& layout) {
  // For {120, 5, 10, 1, -300} the top slot -300 closes a loop frame with variable 5 and body
  // position 300; the remaining 120 is a return position. The position just past the script's last
  // byte is accepted.
  const auto inScript = [&](int64_t position) {
    return position >= 0 && static_cast<size_t>(position) <= layout.scriptLength;
  };
  size_t top = stack.size();
  while (top > 0) {
    const int32_t last = stack[top - 1];
    if (last > 0 || (last == 0 && top < kLoopFrameSlots)) {
      if (!inScript(last)) return false;
      --top;
      continue;
    }
    if (top < kLoopFrameSlots) return false;
    const int32_t variable = stack[top - kLoopFrameSlots];
    // Widened before negating, since the lowest int32_t has no positive counterpart.
    if (variable < 0 || variable >= layout.variableCount || !inScript(-int64_t{last})) return false;
    top -= kLoopFrameSlots;
  }
  return true;
}

}  // namespace

std::string EncodeSaveImage(const SaveImage& image) {
  ImageWriter writer;
  // Only fills the visitor's parameter: the writer goes by the vectors' sizes, and the script
  // length plays no part in encoding.
  const SaveLayout layout{static_cast<int>(image.locals.size()), image.arrayElements.size(), 0};
  VisitSnapshot(writer, image, layout);
  VisitTail(writer, image);
  if (image.comment) writer.out += EncodeSaveComment(*image.comment);
  return writer.out;
}

std::string EncodeSaveComment(std::string_view comment) {
  return "\"" + std::string(comment) + "\"*";
}

std::optional<SaveImage> DecodeSaveImage(std::string_view bytes, const SaveLayout& layout) {
  SaveImage image;
  ImageReader fields(bytes);
  VisitSnapshot(fields, image, layout);
  VisitTail(fields, image);
  // Bytes left over are not an error yet; ReadComment decides whether they form a comment.
  if (fields.damaged || fields.in.Short()) return std::nullopt;
  if (image.version != 0 && image.version != 1) return std::nullopt;
  if (!ReadComment(fields.in.Rest(), image.comment)) return std::nullopt;
  if (!WholeFrames(image.callStack, layout)) return std::nullopt;
  // Only the sign is checked here; LoadGame turns the pair into a cursor and treats a failure
  // there as damage too.
  if (image.resumeLine < 0 || image.resumeStatement < 0) return std::nullopt;
  return image;
}
