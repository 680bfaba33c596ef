#pragma once
#include <memory>

namespace platform::ui {

// Holder of one replaceable process-wide service of type T. T::MakeDefault() supplies the
// service used until a program or a test installs its own.
template <typename T>
class Service {
 public:
  static T& Get() {
    auto& s = Slot();
    if (!s) s = T::MakeDefault();
    return *s;
  }
  // Installs Next (nullptr: back to the default); returns the previous service.
  static std::unique_ptr<T> Install(std::unique_ptr<T> next) {
    auto old = std::move(Slot());
    Slot() = std::move(next);
    return old;
  }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> s;
    return s;
  }
};

}  // namespace platform::ui
