/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, and holds the
 * help text. A wrong argument throws UsageError at once, so no half-filled result is returned.
 * Rules that involve two options wait until the loop has ended. When an option is repeated, its
 * last value wins.
 */
#include "app/command_line.h"

#include <charconv>
#include <string_view>

#include "graphics/picture_memory.h"
#include "platform/wall_clock.h"

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Moves the loop's own index forward, so the value is not looked at again as an option. The
    // next argument is taken whatever it looks like: "--input --headless" reads from a file called
    // "--headless" and leaves headless off.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw UsageError(std::string(arg) + " needs a value");
      return argv[++i];
    };
    if (arg == "--headless") {
      line.headless = true;
    } else if (arg == "--check") {
      line.check = true;
    } else if (arg == "--allow-programs") {
      line.allowPrograms = true;
    } else if (arg == "--input") {
      line.inputFile = value();
    } else if (arg == "--screenshot") {
      line.screenshotFile = value();
    } else if (arg == "--audio-log") {
      line.audioLogFile = value();
    } else if (arg == "--speech-log") {
      line.speechLogFile = value();
    } else if (arg == "--self-voicing") {
      line.selfVoicing = true;
    } else if (arg == "--audio-out") {
      line.audioOutFile = value();
    } else if (arg == "--timeout") {
      const std::string text = value();
      uint32_t ms = 0;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ms);
      // The number must fill the whole text: "500ms" stops at "m" and is refused, as are an empty
      // text, a sign and a value above 4294967295.
      if (ec != std::errc() || end != text.data() + text.size())
        throw UsageError("--timeout needs a number of milliseconds: " + text);
      line.timeoutMs = ms;
    } else if (arg == "--picture-memory") {
      const std::string text = value();
      int64_t mb = 0;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), mb);
      // Parsed as a signed number, so "-5" is read as such and then fails the lower bound together
      // with 0.
      if (ec != std::errc() || end != text.data() + text.size() || mb < 1 ||
          mb > kMaxPictureMemoryMb)
        throw UsageError("--picture-memory needs a number of megabytes from 1 to " +
                         std::to_string(kMaxPictureMemoryMb) + ": " + text);
      line.pictureMemoryMb = mb;
    } else if (arg == "--clock") {
      const std::string text = value();
      line.clockStart = ParseCalendarTime(text);
      // Tests whether a time is present, not its value, so a start of 0 seconds would count as
      // given.
      if (!line.clockStart)
        throw UsageError("--clock needs a time written YYYY-MM-DDTHH:MM:SS: " + text);
    } else if (arg == "--seed") {
      const std::string text = value();
      uint32_t seed = 0;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
      if (ec != std::errc() || end != text.data() + text.size())
        throw UsageError("--seed needs a number from 0 to 4294967295: " + text);
      line.seedOffset = seed;
    } else if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      // Reached only after every known name has failed to match. A folder whose name begins with
      // "-" has to be written with a path, such as "./-game"; a lone "-" passes as a folder name.
      throw UsageError("unknown option " + std::string(arg));
    } else if (line.gameDir.empty()) {
      // An empty argument leaves gameDir empty, so a later argument can still name the folder.
      line.gameDir = arg;
    } else {
      throw UsageError("only one game folder may be given");
    }
  }
  // Checked after the loop so that --headless may come before or after these options. Presence is
  // what counts: "--seed 0" without --headless is refused too.
  if ((line.clockStart || line.seedOffset) && !line.headless)
    throw UsageError("--clock and --seed need --headless");
  return line;
}

// The defaults are typed into the text by hand: a change to kHeadlessDefaultTimeoutMs must be
// repeated here, and a new option needs its own lines.
std::string UsageText() {
  return "Usage: vesk [OPTIONS] [GAME_DIR]\n"
         "Plays the visual novel in GAME_DIR (default: the program's folder when it holds a\n"
         "script, else the current directory).\n"
         "\n"
         "Options:\n"
         "  --headless         run without a window or devices, on a virtual clock\n"
         "  --check            read the whole script without running it and report unknown\n"
         "                     commands, missing labels, unbalanced for/next and missing\n"
         "                     picture, sound and movie files (status 1 when any is found)\n"
         "  --input FILE       player input, one event per line (see docs/automation.md)\n"
         "  --screenshot FILE  write the screen as PNG on exit\n"
         "  --audio-log FILE   write one line per audio action (see docs/sound.md)\n"
         "  --audio-out FILE   write the mixed sound as a 16-bit stereo WAV file\n"
         "  --self-voicing     read the game aloud (kept for the next runs; the v key and\n"
         "                     the menu bar switch it too)\n"
         "  --speech-log FILE  write what self-voicing says, one \"MS TEXT\" line each\n"
         "  --timeout MS       end with status 124 once MS milliseconds have passed\n"
         "                     (virtual time when headless; headless default 600000)\n"
         "  --picture-memory MB\n"
         "                     let the decoded pictures a game holds at once take up to MB\n"
         "                     megabytes (default 1024); a picture beyond them is a load error\n"
         "  --allow-programs   let the game start programs (winexec, shell) without asking;\n"
         "                     headless, they are refused unless this is given\n"
         "  --clock TIME       headless: the wall clock starts at TIME, written\n"
         "                     YYYY-MM-DDTHH:MM:SS (default 2001-02-03T04:05:06)\n"
         "  --seed N           headless: add N to every seed of the random numbers\n"
         "                     (default 0)\n"
         "  --help             show this help\n"
         "  --version          show the version\n"
         "\n"
         "Exit status: 0 after `end` or a confirmed close, 1 after a fatal error,\n"
         "2 for a usage error, 124 on timeout.\n";
}
