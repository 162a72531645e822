// The save file's bytes: the layout field by field, a file written by hand, round trips, and
// damaged or hostile files refused.
#include <gtest/gtest.h>

#include "save/field_codec.h"
#include "save/save_image.h"

namespace {

// A small image: three locals, two call-stack entries, one array of three elements.
SaveImage SmallImage() {
  SaveImage image;
  image.bold = 1;
  image.pageTextLength = 12;
  // Three different values, because the file stores red, blue, green in that order and a swap has
  // to show.
  image.red = 0x11;
  image.blue = 0x33;
  image.green = 0x22;
  image.cursorSpecs = {"c0.bmp", ""};
  image.windowEffectType = 10;
  image.windowEffectDuration = 300;
  // Fourteen values in file order; the -1 and 40 at places 8 and 9 are the colour and speed, which
  // puts them 32 bytes into the block.
  image.window = {8, 16, 20, 3, 24, 24, 26, 28, -1, 40, 0, 352, 640, 480};
  image.windowImage = "win.bmp";
  image.cursorOffsetX = {5, 6};
  image.background = "#102030";
  image.standingSpecs = {"", "c.bmp", ""};
  image.standingX = {0, 200, 0};
  image.sprites[0] = {"s0.bmp", 7, 8, 1, 2};
  // Filling the first and the last slot shows that the empty ones between them are written too and
  // keep their places.
  image.sprites[999] = {"last", -1, -2, 0, 0};
  image.locals = {{1, "a"}, {-5, ""}, {0, "third"}};
  // Both entries must stay within the script length of 1000 in kSmallLayout, or the image would
  // not load back.
  image.callStack = {100, 200};
  image.cdTrack = 4;
  image.bars[0] = {1, 2, 3, 4, 5, 6, 7};
  image.numbers[99] = {9, 8, 7, 6, 5, 4};
  image.textSpeedChoice = 2;
  image.buttonImage = "btn.bmp";
  image.arrayElements = {10, 20, 30};
  image.effectSpeed = 1;
  image.rubyWidth = -1;
  image.rubyFace = "face";
  image.backlog = {"page one", "page two"};
  image.resumeLine = 3;
  image.resumeStatement = 1;
  return image;
}

// Locals, array elements, script length and number of variables. The file holds no count for its
// locals or array elements, so the reader must be told; the other two bound the call-stack
// entries.
const SaveLayout kSmallLayout{3, 3, 1000, 4096};

// Builds a file field by field, as a save written by another engine would be.
struct HandWriter {
  // Each method returns the writer itself, so a chain of calls reads in the order of the file's
  // fields.
  std::string out;
  HandWriter& I(int32_t value) {
    AppendInt(out, value);
    return *this;
  }
  HandWriter& S(std::string_view text) {
    AppendText(out, text);
    return *this;
  }
  HandWriter& Repeat(int count, int32_t value) {
    for (int i = 0; i < count; ++i) I(value);
    return *this;
  }
};

// Fields 1-48 of an image whose texts are all empty and numbers 0 except those given.
HandWriter HandWrittenHead(int32_t version) {
  HandWriter w;
  w.I(version).I(1).I(0).I(4).I(1).I(255).I(0).I(128);  // 1-8
  w.S("").S("").I(2).I(100).S("");                      // 9-13
  // The window's fourteen numbers, fields 14-27, with the colour as the ninth.
  w.I(10).I(20).I(30).I(4).I(16).I(16).I(18).I(20).I(0x336699).I(30).I(0).I(0).I(640).I(480);
  w.S("").Repeat(6, 0);                              // 28-34
  w.S("white").S("l.bmp").S("").S("").Repeat(9, 0);  // 35-47
  // Every slot is written, used or not: an empty one takes 17 bytes, a lone NUL and four numbers.
  // Only slot 3 holds a picture.
  for (int n = 0; n < kSavedSpriteCount; ++n)
    n == 3 ? w.S("sp.bmp").I(1).I(2).I(1).I(0) : w.S("").Repeat(4, 0);
  return w;
}

TEST(SaveImage, FieldsLieAtTheirPlacesInTheFile) {
  const std::string bytes = EncodeSaveImage(SmallImage());
  auto text = [](std::string_view s) { return std::string(s) + '\0'; };
  auto i32 = [](int32_t v) {
    std::string out;
    AppendInt(out, v);
    return out;
  };
  // Texts are NUL-ended, so every offset below follows from the texts before it.
  const size_t afterCursors = 32 + 7 + 1;                  // "c0.bmp", ""
  // With the two cursor names ending at 40, this gives 40 + 8 + 1 = 49; the window image then ends
  // at 49 + 56 + 8 = 113, the background starts at 137 and the sprites at 189.
  const size_t window = afterCursors + 8 + 1;              // effect type, duration, image
  const size_t afterWindowImage = window + 56 + 8;         // 14 values, "win.bmp"
  const size_t background = afterWindowImage + 24;         // cursor positions and offsets
  const size_t sprites = background + 8 + 1 + 6 + 1 + 36;  // bg, 3 standing texts, 9 values
  struct Case {
    const char* field;
    size_t offset;
    std::string bytes;
  } cases[] = {
      {"version", 0, i32(1)},
      {"bold", 4, i32(1)},
      {"page text length", 12, i32(12)},
      {"right-click switch", 16, i32(1)},
      {"red, blue, green", 20, i32(0x11) + i32(0x33) + i32(0x22)},
      {"click cursor 0", 32, text("c0.bmp")},
      {"window effect", afterCursors, i32(10) + i32(300) + text("")},
      {"window geometry", window, i32(8) + i32(16) + i32(20) + i32(3)},
      {"window colour, speed", window + 32, i32(-1) + i32(40)},
      {"window image", window + 56, text("win.bmp")},
      {"cursor x offsets", afterWindowImage + 8, i32(5) + i32(6)},
      {"background", background, text("#102030")},
      {"standing specs", background + 8, text("") + text("c.bmp") + text("")},
      {"standing x", background + 16, i32(0) + i32(200)},
      {"sprite 0", sprites, text("s0.bmp") + i32(7) + i32(8) + i32(1) + i32(2)},
      {"sprite 1", sprites + 23, text("") + i32(0)},
  };
  for (const Case& c : cases) EXPECT_EQ(bytes.substr(c.offset, c.bytes.size()), c.bytes) << c.field;

  // After the sprites (999 empty ones of 17 bytes, then "last"): locals, call stack, filters.
  const size_t locals = sprites + 23 + 998 * 17 + 5 + 16;
  // Sprite 0 takes 23 bytes, sprites 1 to 998 take 17 each and "last" takes 21, so the locals
  // start at 189 + 23 + 16966 + 21 = 17199. Each is a number followed by its text, with no count
  // in front.
  EXPECT_EQ(bytes.substr(locals, 21),
            i32(1) + text("a") + i32(-5) + text("") + i32(0) + text("third"));
  const size_t stack = locals + 4 + 2 + 4 + 1 + 4 + 6;
  // Unlike the locals, the call stack carries its depth in front of its entries.
  EXPECT_EQ(bytes.substr(stack, 12), i32(2) + i32(100) + i32(200));
  const size_t sound = stack + 12 + 20;  // monocro flag and colour, nega
  EXPECT_EQ(bytes.substr(sound, 6), text("") + text("") + i32(4));
  const size_t bars = sound + 2 + 4 * 6 + 1 + 8;  // CD track, loops, music, modes
  EXPECT_EQ(bytes.substr(bars, 28), i32(1) + i32(2) + i32(3) + i32(4) + i32(5) + i32(6) + i32(7));
  const size_t numbers = bars + 100 * 28;
  // Number 99 is the last of 100 records of six values, 24 bytes each, so a wrong record size
  // would miss it by far.
  EXPECT_EQ(bytes.substr(numbers + 99 * 24, 8), i32(9) + i32(8));
  const size_t choices = numbers + 100 * 24;
  EXPECT_EQ(bytes.substr(choices, 12 + 8), i32(2) + i32(0) + i32(0) + text("btn.bmp"));
  const size_t arrays = choices + 12 + 8;
  EXPECT_EQ(bytes.substr(arrays, 12), i32(10) + i32(20) + i32(30));
  const size_t ruby = arrays + 12 + 8 + 2;  // effect speed, erase flag, two music names
  EXPECT_EQ(bytes.substr(ruby, 17), i32(0) + i32(-1) + i32(0) + text("face"));
  const size_t tail = ruby + 17;
  // Taking everything from here to the end also proves that nothing follows the resume statement
  // when the image has no comment.
  EXPECT_EQ(bytes.substr(tail), i32(2) + text("page one") + text("page two") + i32(3) + i32(1));
}

TEST(SaveImage, RoundTripsEveryField) {
  SaveImage image = SmallImage();
  std::optional<SaveImage> read = DecodeSaveImage(EncodeSaveImage(image), kSmallLayout);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, image);

  // The comment is an optional tail: the first round trip ran without one, this one must bring it
  // back.
  image.comment = "chapter 2";
  read = DecodeSaveImage(EncodeSaveImage(image), kSmallLayout);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->comment, "chapter 2");
}

TEST(SaveImage, ReadsAFileWrittenByHand) {
  // Version 0 files lack the bars and numbers but must load all the same, and the image keeps the
  // version it was read with.
  for (const int32_t version : {0, 1}) {
    HandWriter w = HandWrittenHead(version);
    w.I(7).S("").I(-3).S("x");                                        // 49: two locals
    w.I(1).I(42);                                                     // 50: call stack
    w.I(1).I(10).I(20).I(30).I(2);                                    // 51-55
    w.S("bgm.mid").S("").I(-1).I(1).I(0).I(0).I(1).I(0);              // 56-63
    w.S("").I(1).I(1);                                                // 64-66
    // 100 bars of seven values and 100 numbers of six make 1300 numbers. Left out for version 0,
    // they must come out as 0, and the fields after them must still be found.
    if (version == 1) w.Repeat(100 * 7 + 100 * 6, 3);                 // 67-68
    w.I(0).I(1).I(1).S("").I(5).I(6);                                 // 69-73 (two elements)
    w.I(2).I(0).S("intro.ogg").S("loop.ogg").I(1).I(12).I(12).S("");  // 74-81
    w.I(1).S("old page").I(2).I(1);                                   // 82-84
    // The layout has to agree with what was written above, two locals and two array elements; the
    // return position 42 lies within a script length of 100.
    const std::optional<SaveImage> image = DecodeSaveImage(w.out, {2, 2, 100});
    ASSERT_TRUE(image) << version;
    EXPECT_EQ(image->version, version);
    EXPECT_EQ(image->red, 255);
    EXPECT_EQ(image->green, 128);
    EXPECT_EQ(image->window.colour, 0x336699);
    EXPECT_EQ(image->background, "white");
    EXPECT_EQ(image->standingSpecs[0], "l.bmp");
    EXPECT_EQ(image->sprites[3], (SavedSprite{"sp.bmp", 1, 2, 1, 0}));
    EXPECT_EQ(image->locals[1], (SavedVariable{-3, "x"}));
    EXPECT_EQ(image->callStack, std::vector<int32_t>{42});
    EXPECT_EQ(image->negative, 2);
    EXPECT_EQ(image->midi, "bgm.mid");
    EXPECT_EQ(image->bars[0].value, version == 1 ? 3 : 0);
    EXPECT_EQ(image->arrayElements, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(image->loopName, "loop.ogg");
    EXPECT_EQ(image->backlog, std::vector<std::string>{"old page"});
    EXPECT_EQ(image->resumeLine, 2);
  }
}

TEST(SaveImage, EveryTruncationIsRefused) {
  const std::string bytes = EncodeSaveImage(SmallImage());
  // Stops at the first length that loads, as one cut accepted in error would likely bring
  // thousands more.
  for (size_t length = 0; length < bytes.size(); ++length)
    ASSERT_FALSE(DecodeSaveImage(bytes.substr(0, length), kSmallLayout)) << length;
}

TEST(SaveImage, HostileFilesAreRefused) {
  const std::string good = EncodeSaveImage(SmallImage());
  // "third" is the text of the last local, so the depth starts right after its five letters and
  // NUL.
  const size_t stack = good.find(std::string("third") + '\0') + 6;  // the call-stack depth
  // Overwrites four bytes in place, so the file keeps its length and the other offsets stay valid.
  auto withIntAt = [&](size_t offset, int32_t value) {
    std::string bytes = good;
    std::string v;
    AppendInt(v, value);
    return bytes.replace(offset, 4, v);
  };
  // The backlog's count is the number directly before its first page.
  const size_t backlogCount = good.rfind(std::string("page one")) - 4;
  struct Case {
    const char* what;
    std::string bytes;
    SaveLayout layout;
  } cases[] = {
      {"version 7", withIntAt(0, 7), kSmallLayout},
      {"call stack deeper than the stack", withIntAt(stack, 5000), kSmallLayout},
      {"negative call-stack depth", withIntAt(stack, -1), kSmallLayout},
      {"call-stack entry beyond the script", withIntAt(stack + 4, 5000), kSmallLayout},
      {"backlog count beyond the file", withIntAt(backlogCount, 0x7fffffff), kSmallLayout},
      {"trailing bytes", good + "garbage", kSmallLayout},
      {"comment without its end", good + "\"half", kSmallLayout},
      {"more local variables than the file holds", good, {200, 3, 1000}},
      {"more array elements than the file holds", good, {3, 100000, 1000}},
      {"empty file", "", kSmallLayout},
  };
  // Two cases keep the good bytes and change only the layout: a game that now has 200 locals must
  // refuse a file holding three instead of taking later fields for variables.
  for (const Case& c : cases) EXPECT_FALSE(DecodeSaveImage(c.bytes, c.layout)) << c.what;
}

// The call stack holds return positions and loop frames (variable, bound, step, negated body
// position); a file loads when its stack, read from the top, is a pile of whole frames.
TEST(SaveImage, CallStacksLoadWhenTheyAreWholeFrames) {
  struct Case {
    const char* what;
    std::vector<int32_t> stack;
    bool loads;
  } cases[] = {
      {"a return position", {42}, true},
      {"a loop frame", {3, 10, 1, -50}, true},
      {"a loop frame with a negative bound and step", {4095, -7, -2, -999}, true},
      {"returns around a loop frame", {100, 3, 10, 1, -50, 200}, true},
      {"nested loops inside a subroutine", {100, 1, 2, 1, -60, 2, 2, 1, -70}, true},
      {"a return position 0 alone", {0}, true},
      {"a negative slot alone", {-5}, false},
      {"a loop frame cut short", {1, 1, -5}, false},
      {"a loop variable beyond the variables", {4096, 1, 1, -50}, false},
      {"a negative loop variable", {-1, 1, 1, -50}, false},
      {"a loop body beyond the script", {3, 1, 1, -1001}, false},
      {"a return position beyond the script", {3, 1, 1, -50, 1001}, false},
  };
  // A negative value on top is the end of a loop frame and takes the three below it; any other
  // value is a return position. So {100, 3, 10, 1, -50, 200} gives 200, then the frame of -50,
  // then 100, while {1, 1, -5} has only two values left for its frame.
  for (const Case& c : cases) {
    SaveImage image = SmallImage();
    image.callStack = c.stack;
    // The encoder writes even a broken stack as it is given, so a refusal here comes from the
    // decoder.
    const std::optional<SaveImage> read = DecodeSaveImage(EncodeSaveImage(image), kSmallLayout);
    EXPECT_EQ(read.has_value(), c.loads) << c.what;
    if (read) {
      EXPECT_EQ(read->callStack, c.stack) << c.what;
    }
  }
}

}  // namespace
