// The codec libraries are opened when a game first needs them: a game that shows no picture
// file, plays no sound and no movie runs without FFmpeg, FluidSynth or SDL_image in the process.
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace {

TEST(LazyCodecsEndToEnd, AGameWithoutMediaLoadsNoCodecLibrary) {
  ScratchDir dir;
  dir.Write("0.txt", "*define\ngame\n*start\nend\n");
  // The dynamic loader names every library it maps on stderr.
  const ProgramRun run = RunVeskWithEnvironment({"--headless", dir.Path()}, {"LD_DEBUG=files"});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_NE(run.err.find("libc.so"), std::string::npos) << "no loader trace";
  for (const char* library :
       {"libavformat", "libavcodec", "libswscale", "libfluidsynth", "libSDL2_image"})
    EXPECT_EQ(run.err.find(library), std::string::npos) << library;
}

}  // namespace
