#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace playback {

// A hidden event window: a device signals it from its own thread (DXCallback), and it raises
// DxEventForward later on the component's thread as a posted call (platform::ui::PostCall), so
// handlers run one at a time with the component's other work. A call still queued when the window
// is destroyed is dropped.
class DxEventFrm {
 public:
  DxEventFrm();
  ~DxEventFrm();
  DxEventFrm(const DxEventFrm&) = delete;
  DxEventFrm& operator=(const DxEventFrm&) = delete;

  // Any thread: queues DxEventForward(EventId) on the component's thread.
  void DXCallback(int32_t EventId);

  // Raised on the component's thread; the argument is the signalled event's identifier.
  std::function<void(int32_t EventId)> DxEventForward;

 private:
  struct Link {
    DxEventFrm* frm;
  };
  std::shared_ptr<Link> link_;
};

}  // namespace playback
