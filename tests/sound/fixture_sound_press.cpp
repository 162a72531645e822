// A tiny sound-converter plug-in for the tests: `expand` "converts" a file by copying it, after
// checking that its first bytes are "PACK" (which it drops), so a converted sound is told apart
// from the source file.
#include <fstream>
#include <iterator>
#include <string>

extern "C" void expand(const char* source, const char* destination) {
  std::ifstream in(source, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.compare(0, 4, "PACK") != 0) return;
  std::ofstream(destination, std::ios::binary) << bytes.substr(4);
}
