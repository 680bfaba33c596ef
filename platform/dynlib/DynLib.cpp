/*
 * Resolves exports from .so files in the program folder, keeping one handle per path, under a
 * lock, for the life of the process.
 */
#include "platform/dynlib/DynLib.h"

#include <dlfcn.h>
#include <map>
#include <mutex>

#include "platform/system/System.h"

namespace platform::dynlib {

std::string LibraryPath(const std::string& name) {
  return platform::system::ProgramFolder() + "/" + name + ".so";
}

void* Lookup(const std::string& name, const std::string& symbol) {
  static std::mutex mu;
  static std::map<std::string, void*> open;  // by path
  std::lock_guard<std::mutex> lock(mu);
  const std::string path = LibraryPath(name);
  // A new path gets a null entry here, and a failed dlopen leaves it null, so the next call tries
  // again.
  void*& handle = open[path];
  if (!handle) {
    handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = ::dlerror();
      throw DynLibError("File not found: " + name + ".so" + (why ? std::string(" (") + why + ")" : ""));
    }
  }
  ::dlerror();
  void* fn = ::dlsym(handle, symbol.c_str());
  if (!fn) throw DynLibError("Can't find DLL entry point " + symbol + " in " + name + ".so");
  return fn;
}

}  // namespace platform::dynlib
