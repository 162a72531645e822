// The movie commands: avi, mpegplay, mpegplay2, movie and swf.
#include "sound/movie_commands.h"

#include <string>

#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "script/lexer.h"
#include "script/variables.h"
#include "sound/movie.h"

namespace {

// The operands "file, click" of avi, mpegplay and mpegplay2.
struct FileAndClick {
  std::string file;
  bool click = false;
};

// Reads at the script cursor, so the order of the calls is the syntax: file, comma, number. Any
// non-zero number allows the click, so 2 counts like 1.
FileAndClick ReadFileAndClick(Engine& engine) {
  FileAndClick operands;
  ReadString(engine, operands.file);
  ExpectComma(engine);
  operands.click = ReadNumber(engine) != 0;
  return operands;
}

void AviCommand(Engine& engine) {
  const FileAndClick operands = ReadFileAndClick(engine);
  PlayMciMovie(engine, operands.file, operands.click);
}

void MpegplayCommand(Engine& engine) {
  const FileAndClick operands = ReadFileAndClick(engine);
  PlayGraphMovie(engine, operands.file, operands.click);
  // Otherwise a click made during the movie would stay set for whatever reads the input next.
  engine.input.leftClick = false;
}

void Mpegplay2Command(Engine& engine) {
  // The target variable comes first in the script but is written only after playback has returned,
  // with 1, or 0 when the movie could not be opened.
  const int variable = ReadNumVarTarget(engine, "mpegplay2の第一引数は数字変数です。");
  ExpectComma(engine);
  const FileAndClick operands = ReadFileAndClick(engine);
  SetNumVar(engine, variable, PlayGraphMovie(engine, operands.file, operands.click));
  ApplyIntLimits(engine);
}

void MovieCommand(Engine& engine) {
  // One character decides: `movie stop` goes to StopMovie, while a quoted file name starts with a
  // quote and goes to PlayMovie.
  const char next = SkipSpaces(engine);
  if (next == 's' || next == 'S')
    StopMovie(engine);
  else
    PlayMovie(engine);
  engine.platform.Present(engine.graphics.run.display);
  engine.input.leftClick = false;
}

// Recognised so that games using it run on; it reads nothing.
void SwfCommand(Engine&) {}

// The last column follows the handlers' reads: Mpegplay2Command takes a variable, a string and a
// number, hence "vsn".
const CommandRow kRows[] = {
    {"avi", false, AviCommand, "sn"},
    {"mpegplay", false, MpegplayCommand, "sn"},
    {"mpegplay2", false, Mpegplay2Command, "vsn"},
    {"movie", false, MovieCommand, "s[{a}]"},
    {"swf", false, SwfCommand, ""},
};

}  // namespace

std::span<const CommandRow> MovieCommandRows() {
  return kRows;
}
