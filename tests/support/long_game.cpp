#include "support/long_game.h"

#include "platform/encoding.h"
#include "support/bmp_bytes.h"
#include "support/wav_bytes.h"

namespace {

// The first file: settings, the title with its image buttons and the first scene.
constexpr const char* kScript0 = R"(*define
vpk
caption "長いテスト"
savenumber 5
effect 2,10,300
effect 3,6,400
effect 4,12,300
textgosub *text_wait
rgosub *right_click
game

*start
setwindow 20,340,24,5,24,24,0,4,0,0,0,#203060,0,330,639,479
*title
inc %30
bg "bg\title.bmp",2
bgm "bgm\theme.wav"
btndef "bg\buttons.bmp"
btn 1,100,100,120,40,0,0
btn 2,400,100,120,40,0,40
btnwait %20
dwave 1,"se\hit.wav"
if %20==2 goto *finale
if %20!=1 goto *title
goto *chapter1

; The text routine: every "@" and "\" waits here for a click, counted, and then goes on as
; the text asked.
*text_wait
inc %31
click
texec
return

; The right-click routine: a star until the next click, then back where the player was.
*right_click
inc %32
lsp 6,"ch\star.bmp",10,10
print 1
click
csp 6
print 1
return

*chapter1
bg "bg\room.bmp",3
ld c,"ch\girl.bmp",2
dwave 0,"voice\v1.wav"
こんにちは。長いテストへようこそ。@
ここから順番に進みます。\
lsp 5,"ch\star.bmp",300,60
print 2
星のスプライトが出ました。@
msp 5,40,20
print 4
少し動きました。\
gosub *chapter2
mov $10,"戻ってきた"
$10。\
goto *title
)";

// The second file: a loop of pages and a subroutine with a choice.
constexpr const char* kScript1 = R"(*chapter2
for %1=1 to 3
dwave 1,"se\hit.wav"
ループの%1回目です。@
add %33,%1
次へ。\
next
; A right click runs the right-click routine instead of choosing; then the choice comes back.
*choose
select "左へ行く",*left,"右へ行く",*right
goto *choose
*left
mov %34,1
左へ来ました。\
goto *joined
*right
mov %34,2
右へ来ました。\
*joined
csp 5
cl c,3
return
)";

// The third file: music changes, a second button wait and the end.
constexpr const char* kScript2 = R"(*finale
bg "bg\night.bmp",4
bgm "bgm\night.wav"
dwave 0,"voice\v2.wav"
夜になりました。@
最後に選んでください。\
btndef "bg\buttons.bmp"
btn 1,100,100,120,40,0,0
btn 2,400,100,120,40,0,40
btnwait %21
if %21==1 goto *title
bgmstop
bg black,2
おしまい。\
end
)";

// Solid pictures with a darker band, so that a picture in the wrong place shows.
std::string Picture(int width, int height, uint32_t rgb) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, rgb);
  for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(height / 2) * width + x] = rgb >> 1;
  return Bmp24(width, pixels);
}

std::string Buttons() {
  std::vector<uint32_t> pixels(120 * 80, 0x40c040);
  for (size_t i = 120 * 40; i < pixels.size(); ++i) pixels[i] = 0xc04040;
  return Bmp24(120, pixels);
}

}  // namespace

GameFiles LongGameFiles() {
  return {
      {"0.txt", Utf8ToSjis(kScript0)},
      {"1.txt", Utf8ToSjis(kScript1)},
      {"2.txt", Utf8ToSjis(kScript2)},
      {"bg/title.bmp", Picture(640, 480, 0x202080)},
      {"bg/room.bmp", Picture(640, 480, 0xe0c090)},
      {"bg/night.bmp", Picture(640, 480, 0x101030)},
      {"bg/buttons.bmp", Buttons()},
      {"ch/girl.bmp", Picture(160, 300, 0xf0a0a0)},
      {"ch/star.bmp", Picture(40, 40, 0xffff40)},
      {"se/hit.wav", WavBytes({.frames = 2205})},
      {"voice/v1.wav", WavBytes({.frames = 22050, .level = 4000})},
      {"voice/v2.wav", WavBytes({.frames = 22050, .level = 3000})},
      {"bgm/theme.wav", WavBytes({.frames = 88200, .level = 2000})},
      {"bgm/night.wav", WavBytes({.frames = 88200, .level = 1000})},
  };
}

std::string LongGameInput() {
  return R"(# The first button of the title starts the story: four pages, then the loop's six.
click 150 120
click 320 240
click 320 240
click 320 240
click 320 240
click 320 240
click 320 240
click 320 240
click 320 240
click 320 240
click 320 240
# At the choice a right click runs the right-click routine, which waits for a click; then the
# right way, shown again below the first showing, its page and the page after the subroutine.
rclick 320 240
click 320 240
click 40 438
click 320 240
click 320 240
# Back on the title the second button goes to the finale, whose first button goes back to the
# title; the second time its second button ends the game.
click 450 120
click 320 240
click 320 240
click 150 120
click 450 120
click 320 240
click 320 240
click 450 120
click 320 240
)";
}
