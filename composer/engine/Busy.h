#pragma once

// Busy feedback of long operations, undone on every way out of the scope that made it.
namespace composer::engine {

// The hourglass: remembers the pointer, shows the wait shape, restores the remembered one.
class BusyPointer {
 public:
  BusyPointer();
  ~BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

// The hourglass and the host's progress panel, shown at once and hidden at the end.
class BusyFeedback {
 public:
  BusyFeedback();
  ~BusyFeedback();
  BusyFeedback(const BusyFeedback&) = delete;
  BusyFeedback& operator=(const BusyFeedback&) = delete;

 private:
  BusyPointer pointer_;
};

}  // namespace composer::engine
