#include "platform/dynamic_library.h"

#include <dlfcn.h>

std::unique_ptr<DynamicLibrary> DynamicLibrary::Open(const std::string& path) {
  // A path without "/" would be searched for in the system library folders.
  const std::string local = path.find('/') == std::string::npos ? "./" + path : path;
  void* handle = dlopen(local.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  return std::unique_ptr<DynamicLibrary>(new DynamicLibrary(handle));
}

DynamicLibrary::~DynamicLibrary() {
  dlclose(handle_);
}

void* DynamicLibrary::Symbol(const std::string& name) const {
  return dlsym(handle_, name.c_str());
}
