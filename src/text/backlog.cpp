/*
 * Collects page text as it is typed and keeps finished pages for the lookback. Text grows in
 * pageRecord, CommitPage moves it to the back of the page queue, and AppendBacklogPage drops pages
 * from the front. The committed flag ties these together: recorded text clears it, a commit or
 * flush sets it, and a commit does nothing while it is set. The unsaid text is separate and grows
 * even while recording is off.
 */
#include "text/backlog.h"

#include <algorithm>

#include "archive/file_access.h"
#include "graphics/image_load.h"
#include "kernel/engine.h"
#include "text/text_state.h"

namespace {

void AppendBounded(std::string& text, std::string_view bytes) {
  // Taking the smaller value keeps the unsigned subtraction from wrapping when the text is already
  // over the limit. With 3 bytes of room, 5 new bytes are cut to their first 3.
  const size_t room = kPageRecordBytes - std::min(kPageRecordBytes, text.size());
  text.append(bytes.substr(0, std::min(room, bytes.size())));
}

}  // namespace

void RecordPageText(Engine& engine, std::string_view bytes) {
  RecordLayoutText(engine, bytes);
  RecordSpokenText(engine, bytes);
}

void RecordLayoutText(Engine& engine, std::string_view bytes) {
  TextPage& page = engine.text.page;
  if (!page.recording) return;
  engine.text.backlog.committed = false;
  AppendBounded(page.pageRecord, bytes);
}

void RecordSpokenText(Engine& engine, std::string_view bytes) {
  AppendBounded(engine.text.page.unsaid, bytes);
}

void CommitPage(Engine& engine) {
  TextPage& page = engine.text.page;
  Backlog& backlog = engine.text.backlog;
  if (!page.recording || backlog.committed) return;
  backlog.committed = true;
  if (!page.pageRecord.empty()) AppendBacklogPage(engine, std::move(page.pageRecord));
  // A moved-from string has no guaranteed content, so it is emptied explicitly before the next
  // page is typed.
  page.pageRecord.clear();
}

void AppendBacklogPage(Engine& engine, std::string page) {
  auto& pages = engine.text.backlog.pages;
  pages.push_back(std::move(page));
  // A negative capacity counts as 0, and then the page just added is dropped again at once.
  const size_t capacity = static_cast<size_t>(std::max(engine.text.game.lookback.capacity, 0));
  while (pages.size() > capacity) pages.pop_front();
}

void FlushBacklog(Engine& engine) {
  engine.text.backlog.pages.clear();
  engine.text.page.pageRecord.clear();
  engine.text.page.unsaid.clear();
  // Marks the emptied page as already committed, so CommitPage waits for new text.
  engine.text.backlog.committed = true;
}

const std::string& BacklogPage(const Engine& engine, int number) {
  const auto& pages = engine.text.backlog.pages;
  if (number <= 0 || pages.empty()) return engine.text.page.pageRecord;
  // The newest page is at the back. Of 5 pages, number 2 gives index 3, and number 9 is cut to 5
  // and gives index 0. The result is a reference, so it must not be kept across a change to the
  // pages.
  const size_t n = std::min(static_cast<size_t>(number), pages.size());
  return pages[pages.size() - n];
}

int BacklogCount(const Engine& engine) {
  return static_cast<int>(engine.text.backlog.pages.size());
}

void LoadLookbackButtons(Engine& engine) {
  LookbackSettings& lookback = engine.text.game.lookback;
  // Pictures and specs are paired by index, so there must be at least as many specs as pictures.
  for (size_t i = 0; i < lookback.buttonImages.size(); ++i) {
    const std::string& spec = lookback.buttonSpecs[i];
    // The default files are optional; pictures the script named are reported when missing.
    if (!lookback.buttonSpecsGiven && !DataFileExists(engine, spec)) continue;
    LoadImageSpec(engine, lookback.buttonImages[i], spec);
  }
}

// Starts with one line, so empty text gives a single empty line, and a final "\n" adds an empty
// one.
std::vector<std::string> PageLines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      lines.emplace_back();
    } else if (c == '(' || c == ')') {
    } else if (c == '/') {
      // Skips the ruby up to its closing parenthesis, so "(AB/cd)E" becomes "ABE". Without a
      // closing parenthesis the rest of the text is dropped.
      const size_t close = text.find(')', i);
      i = close == std::string_view::npos ? text.size() : close;
    } else {
      lines.back() += c;
      // A byte of 0x80 or more takes the next byte along unexamined, which keeps a two-byte
      // character whole; as the last byte of the text it stands alone.
      if (static_cast<uint8_t>(c) >= 0x80 && i + 1 < text.size()) lines.back() += text[++i];
    }
  }
  return lines;
}
