/*
 * Makes small test movies with the ffmpeg program, which must be on the path, and compares colours
 * with a tolerance for lossy coding. TestMovieBytes makes each kind on first request and keeps its
 * bytes, so later tests in the process reuse them.
 */
#include "support/movies.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

struct Codecs {
  const char* video;
  const char* audio;
};

// The strings are pasted into the command line, so an entry may carry options along with its
// codec. An unlisted container makes `at` throw.
const std::map<std::string, Codecs>& ContainerCodecs() {
  static const std::map<std::string, Codecs> codecs = {
      {"avi", {"mpeg4", "mp2"}},  {"mpg", {"mpeg1video", "mp2"}},
      {"mp4", {"mpeg4", "aac"}},  {"webm", {"libvpx -deadline realtime -cpu-used 8", "libvorbis"}},
      {"wmv", {"wmv2", "wmav2"}},
  };
  return codecs;
}

// The folder the movies are made in, removed when the tests end.
class MovieFolder {
 public:
  MovieFolder() {
    std::string pattern = (fs::temp_directory_path() / "vesk-movies-XXXXXX").string();
    // mkdtemp writes the final name over the X's, hence the modifiable string.
    path_ = mkdtemp(pattern.data());
  }
  ~MovieFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

std::string MakeMovie(const std::string& container, bool withTone) {
  static const MovieFolder folder;
  const Codecs& codecs = ContainerCodecs().at(container);
  const std::string path = folder.Path() + "/movie" + (withTone ? "" : "-silent") + "." + container;
  std::ostringstream command;
  command << "ffmpeg -hide_banner -loglevel error -y ";
  if (withTone) command << "-f lavfi -i sine=f=" << kMovieToneHz << ":d=2:r=44100 ";
  // The first second shows red beside blue, 160 pixels each, and the second is all lime, so a
  // single pixel tells which picture is due.
  command << "-filter_complex \"color=c=red:s=160x240:r=25:d=1[r];"
             "color=c=blue:s=160x240:r=25:d=1[b];[r][b]hstack[p1];"
             "color=c=lime:s=320x240:r=25:d=1[p2];[p1][p2]concat=n=2:v=1:a=0[v]\" "
          << "-map \"[v]\" -c:v " << codecs.video << " -q:v 2 ";
  if (withTone) command << "-map 0:a -c:a " << codecs.audio << " -b:a 128k ";
  command << path;
  if (std::system(command.str().c_str()) != 0)
    throw std::runtime_error("ffmpeg could not make " + path);
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace

const std::string& TestMovieBytes(const std::string& container, bool withTone) {
  // A map keeps its elements in place, so references handed out earlier survive later additions.
  static std::map<std::string, std::string> made;
  const std::string key = container + (withTone ? "" : "-silent");
  auto found = made.find(key);
  if (found == made.end()) found = made.emplace(key, MakeMovie(container, withTone)).first;
  return found->second;
}

// Compares the three colour bytes separately and ignores the top one. At tolerance 8, 0xFA0008
// passes for 0xFF0000.
bool NearColour(uint32_t actual, uint32_t expected, int tolerance) {
  for (int shift : {0, 8, 16}) {
    const int a = static_cast<int>((actual >> shift) & 0xFF);
    const int e = static_cast<int>((expected >> shift) & 0xFF);
    if (a - e > tolerance || e - a > tolerance) return false;
  }
  return true;
}
