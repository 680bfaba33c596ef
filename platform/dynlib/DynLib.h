#pragma once
#include "platform/error/ProjectError.h"
#include <string>

namespace platform::dynlib {

// Thrown when a library or one of its exports cannot be found; the message names it.
class DynLibError : public qv::ProjectError {
 public:
  explicit DynLibError(const std::string& d) : qv::ProjectError(d, 53) {}
};

// Address of export Symbol of library Name ("QuilvatoneService2", without ".so") in the program
// folder. The library is opened on first use and stays open for the process; a library that
// failed to open is tried again on the next call. Thread-safe.
void* Lookup(const std::string& name, const std::string& symbol);

// Typed form: Lookup<int32_t (*)(int32_t)>("QuilvatoneService2", "Service02").
template <typename Fn>
Fn LookupAs(const std::string& name, const std::string& symbol) {
  return reinterpret_cast<Fn>(Lookup(name, symbol));
}

// Path that Lookup opens for Name.
std::string LibraryPath(const std::string& name);

}  // namespace platform::dynlib
