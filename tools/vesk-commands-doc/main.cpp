// vesk-commands-doc ENTRIES OUT: writes the command reference page, and fails when a registered
// command has no entry or the entries file has a line it does not understand.
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/command_groups.h"
#include "command_reference.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: vesk-commands-doc ENTRIES OUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "vesk-commands-doc: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const CommandReference reference = ParseCommandReference(text.str());
  bool failed = false;
  for (const std::string& error : reference.errors) {
    std::cerr << argv[1] << ": " << error << "\n";
    failed = true;
  }
  for (const std::string& missing : MissingEntries(reference, CommandGroups())) {
    std::cerr << argv[1] << ": no entry for the command " << missing << "\n";
    failed = true;
  }
  if (failed) return 1;
  std::ofstream out(argv[2], std::ios::binary);
  out << RenderCommandReference(reference, CommandGroups());
  if (!out.flush()) {
    std::cerr << "vesk-commands-doc: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
