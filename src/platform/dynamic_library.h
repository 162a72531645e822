// A loaded shared library (plug-ins, decoders). Unloaded when the object goes.
#pragma once

#include <memory>
#include <string>

class DynamicLibrary {
 public:
  // The library at the on-disk path, or null when it cannot be loaded.
  static std::unique_ptr<DynamicLibrary> Open(const std::string& path);
  ~DynamicLibrary();
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  // The address of an exported symbol, or null.
  void* Symbol(const std::string& name) const;

 private:
  explicit DynamicLibrary(void* handle) : handle_(handle) {}
  void* handle_;
};
