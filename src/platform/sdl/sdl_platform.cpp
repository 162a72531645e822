#include "platform/sdl/sdl_platform.h"

std::unique_ptr<Platform> CreateSdlPlatform(std::string& error) {
  error = "the SDL platform is not available in this build";
  return nullptr;
}
