#pragma once
#include <atomic>
#include <memory>
#include <mutex>

namespace platform::ui {

// Holder of one replaceable process-wide service of type T: the one way the suite keeps a
// process-wide object (the store, the output device, the system layer, the dialogs' services…).
// T::MakeDefault() supplies the service used until a program or a test installs its own; it is
// made on first use. A default that cannot be made (MakeDefault returns null) leaves Find null.
// Getting is safe from any thread; installing is for start-up and tests, while nobody else uses
// the service.
template <typename T>
class Service {
 public:
  // The service (made with MakeDefault on first use); its default must always be makeable.
  static T& Get() { return *Find(); }
  // The service, or null when none is installed and the default could not be made.
  static T* Find() {
    Holder& h = Slot();
    if (T* p = h.current.load(std::memory_order_acquire)) return p;
    std::lock_guard<std::mutex> lock(h.mu);
    if (!h.owned) {
      h.owned = T::MakeDefault();
      h.current.store(h.owned.get(), std::memory_order_release);
    }
    return h.owned.get();
  }
  // Installs Next (nullptr: back to the default, made again on the next use); returns the
  // previous service.
  static std::unique_ptr<T> Install(std::unique_ptr<T> next) {
    Holder& h = Slot();
    std::lock_guard<std::mutex> lock(h.mu);
    auto old = std::move(h.owned);
    h.owned = std::move(next);
    h.current.store(h.owned.get(), std::memory_order_release);
    return old;
  }

 private:
  struct Holder {
    std::mutex mu;
    std::unique_ptr<T> owned;
    std::atomic<T*> current{nullptr};
  };
  static Holder& Slot() {
    static Holder h;
    return h;
  }
};

// A process-wide pointer to an object that its maker owns (the program's progress bar, the
// window that shows the undo items): null until the maker sets it, and by default.
template <typename T>
struct Borrowed {
  T* item = nullptr;
  static std::unique_ptr<Borrowed> MakeDefault() { return std::make_unique<Borrowed>(); }
};

}  // namespace platform::ui
