// vesk-pack: the game author's tool for archives and packed scripts.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "archive_file.h"
#include "pack.h"
#include "platform/encoding.h"

namespace {

// Goes to stderr after a problem line when Usage() ends the run, and to stdout when help is asked
// for.
constexpr const char* kUsage =
    "Usage: vesk-pack create [--flat] [--prefix 0|1|2] [--compress auto|none|lzss|spb] OUT DIR\n"
    "       vesk-pack list [--flat] [--prefix 0|1|2|3] ARCHIVE\n"
    "       vesk-pack extract [--flat] [--prefix 0|1|2|3] ARCHIVE [NAME...] -C DIR\n"
    "       vesk-pack script DIR OUT\n"
    "\n"
    "create   packs every file under DIR; names are stored lower-case with \"\\\" separators.\n"
    "         --prefix 1 or 2 writes the archive for vp2 or vp3 (1 or 2 leading bytes).\n"
    "         --compress auto (default) stores formats that are compressed already (JPEG,\n"
    "         PNG, GIF, OGG, MP3, FLAC, movies) as they are, picks LZSS elsewhere where it\n"
    "         is smaller, and SPB for BMP pictures where it is smaller and extracts back\n"
    "         to the same file; spb packs every 24-bit BMP as SPB (extracted as a plain\n"
    "         24-bit BMP).\n"
    "         --flat writes the flat layout read through \"veskunarc.dll\" (stored only).\n"
    "list     prints name, type, packed and unpacked length of every entry.\n"
    "extract  writes the named entries (all without names) under DIR.\n"
    "         Without --prefix the prefix length is detected.\n"
    "script   packs DIR's numbered text files 0.txt … 99.txt into OUT (vesktext.dat, or\n"
    "         vesktext.zat by that name).\n";

// Shared by all commands. The operands keep their command-line order and each command gives them
// its own meaning: operand 0 is the archive for list and extract, the output for create and the
// source folder for script.
struct Options {
  bool flat = false;
  // -1 means the option was not given: LoadArchive then tries each prefix length, while Create
  // writes no prefix.
  int prefix = -1;
  Compression compression = Compression::Auto;
  std::string extractDir;
  std::vector<std::string> operands;
};

// Ends with status 2 for a wrong command line, whereas Fail ends with 1 when the work itself
// fails. Neither returns, so callers can go on as if their check had passed.
[[noreturn]] void Usage(const std::string& problem) {
  std::cerr << "vesk-pack: " << problem << "\n" << kUsage;
  std::exit(2);
}

[[noreturn]] void Fail(const std::string& problem) {
  std::cerr << "vesk-pack: " << problem << "\n";
  std::exit(1);
}

// Starts at argv[2] because argv[1] is the command. Options and operands may be mixed in any
// order, and a repeated option keeps its last value.
Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // Captures `i` by reference, so the value is consumed and not read again as an operand. With
    // "--prefix 2 x" the option is at i = 2, the value comes from argv[3], and the loop goes on
    // with "x" at 4.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--flat") {
      options.flat = true;
    } else if (arg == "--prefix") {
      const std::string v = value();
      // 3 passes here because list and extract accept it; Create turns it down later.
      if (v.size() != 1 || v[0] < '0' || v[0] > '3') Usage("bad --prefix " + v);
      options.prefix = v[0] - '0';
    } else if (arg == "--compress") {
      const std::string v = value();
      if (v == "auto")
        options.compression = Compression::Auto;
      else if (v == "none")
        options.compression = Compression::None;
      else if (v == "lzss")
        options.compression = Compression::Lzss;
      else if (v == "spb")
        options.compression = Compression::Spb;
      else
        Usage("bad --compress " + v);
    } else if (arg == "-C") {
      options.extractDir = value();
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A lone "-" does not get here and counts as an operand.
      Usage("unknown option " + arg);
    } else {
      options.operands.push_back(arg);
    }
  }
  return options;
}

std::string ReadFileOrFail(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) Fail("cannot open " + path);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

void WriteFileOrFail(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The flush pushes buffered bytes out, so that a late write error shows in the stream state. A
  // failed open leaves the stream failed too, so this one check covers both.
  if (!file.flush()) Fail("cannot write " + path);
}

IndexLayout LayoutOf(const Options& options) {
  return options.flat ? IndexLayout::Flat : IndexLayout::Compressed;
}

// Reads operand 0 unchecked, so callers must test the operand count first.
LoadedArchive LoadOrFail(const Options& options) {
  const std::string& path = options.operands[0];
  std::optional<LoadedArchive> archive =
      LoadArchive(ReadFileOrFail(path), LayoutOf(options), options.prefix);
  if (!archive) Fail(path + " is not a complete archive");
  return std::move(*archive);
}

// Option combinations are checked before the folder is read, and the output is opened only once
// the whole archive has been built in memory, so a packing error leaves an existing OUT untouched.
int Create(const Options& options) {
  if (options.operands.size() != 2) Usage("create needs OUT and DIR");
  if (options.prefix > 2 || (options.flat && options.prefix > 0)) Usage("bad --prefix");
  // Auto is let through because it is the default and looks the same whether typed or not; the
  // PackFolder call below replaces it with None for flat archives.
  if (options.flat && options.compression != Compression::Auto &&
      options.compression != Compression::None)
    Usage("flat archives hold stored entries only");
  std::string error;
  auto entries = PackFolder(options.operands[1],
                            options.flat ? Compression::None : options.compression, error);
  if (!entries) Fail(error);
  // Turns the "not given" value -1 into a prefix of 0 bytes.
  auto archive = BuildArchive(*entries, LayoutOf(options), std::max(options.prefix, 0), error);
  if (!archive) Fail(error);
  WriteFileOrFail(options.operands[0], *archive);
  return 0;
}

const char* TypeName(uint8_t type) {
  switch (type) {
    case kEntryStored:
      return "stored";
    case kEntrySpb:
      return "spb";
    case kEntryLzss:
      return "lzss";
    default:
      return "unknown";
  }
}

// Uses only the index and decodes no entry, so an entry with an unknown type is still listed. A
// name that occurs twice is printed twice, although extracting everything writes only its first
// entry.
int List(const Options& options) {
  if (options.operands.size() != 1) Usage("list needs ARCHIVE");
  const LoadedArchive archive = LoadOrFail(options);
  for (const ArchiveIndexEntry& entry : archive.index.entries) {
    std::cout << SjisToUtf8(entry.name) << '\t' << TypeName(entry.type) << '\t'
              << entry.packedLength << '\t' << entry.unpackedLength << '\n';
  }
  return 0;
}

int Extract(const Options& options) {
  if (options.operands.empty()) Usage("extract needs ARCHIVE");
  if (options.extractDir.empty()) Usage("extract needs -C DIR");
  const LoadedArchive archive = LoadOrFail(options);
  // Operands after the archive are entry names; an empty list makes ExtractEntries take every
  // name.
  const std::vector<std::string> names(options.operands.begin() + 1, options.operands.end());
  std::string error;
  if (!ExtractEntries(archive, names, options.extractDir, error)) Fail(error);
  return 0;
}

int Script(const Options& options) {
  if (options.operands.size() != 2) Usage("script needs DIR and OUT");
  std::string error;
  auto packed = PackScript(options.operands[0], options.operands[1], error);
  if (!packed) Fail(error);
  // The output name was also passed to PackScript, since the key depends on it.
  WriteFileOrFail(options.operands[1], *packed);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) Usage("no command");
  const std::string command = argv[1];
  if (command == "--help" || command == "-h") {
    std::cout << kUsage;
    return 0;
  }
  const Options options = ParseOptions(argc, argv);
  if (command == "create") return Create(options);
  if (command == "list") return List(options);
  if (command == "extract") return Extract(options);
  if (command == "script") return Script(options);
  // Options are parsed before the command is looked up, so a bad option is reported ahead of an
  // unknown command.
  Usage("unknown command " + command);
}
