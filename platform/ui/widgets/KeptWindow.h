#pragma once
#include <QPointer>
#include <utility>

namespace platform::ui {

// A window a presenter loads on first use and keeps, hidden, between showings. It has one owner:
// a window made with a parent is deleted by that parent (this pointer then reads empty and the
// next showing loads it anew); a window without one is deleted here, by Reset or with the
// presenter. Never deleted twice.
template <class Window>
class KeptWindow {
 public:
  KeptWindow() = default;
  ~KeptWindow() { Reset(); }
  KeptWindow(const KeptWindow&) = delete;
  KeptWindow& operator=(const KeptWindow&) = delete;

  // The kept window, made from Args when there is none.
  template <class... Args>
  Window& Get(Args&&... args) {
    if (!window_) window_ = new Window(std::forward<Args>(args)...);
    return *window_;
  }
  void Reset() {
    delete window_.data();
    window_.clear();
  }
  explicit operator bool() const { return !window_.isNull(); }

 private:
  QPointer<Window> window_;
};

}  // namespace platform::ui
