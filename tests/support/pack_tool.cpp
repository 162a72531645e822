/*
 * Runs the packer through the shell in the current directory, so `dir` must be the working
 * directory for tool.out to be found there.
 */
#include "support/pack_tool.h"

#include <sys/wait.h>

#include <cstdlib>

ToolRun RunPack(const ScratchDir& dir, const std::string& args) {
  const std::string command =
      std::string(VESK_TOOLS_DIR) + "/vesk-pack/vesk-pack " + args + " > tool.out 2>&1";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.Read("tool.out")};
}
