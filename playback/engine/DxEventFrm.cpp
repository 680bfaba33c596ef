#include "playback/engine/DxEventFrm.h"

#include "platform/ui/Posts.h"

namespace playback {

DxEventFrm::DxEventFrm() : link_(std::make_shared<Link>(Link{this})) {}

DxEventFrm::~DxEventFrm() = default;

void DxEventFrm::DXCallback(int32_t EventId) {
  // The weak reference is taken on the calling thread but only locked on the component's thread,
  // where the window is also destroyed, so a call never reaches a window that is gone.
  std::weak_ptr<Link> link = link_;
  platform::ui::PostCall([link, EventId] {
    if (auto l = link.lock())
      if (l->frm->DxEventForward) l->frm->DxEventForward(EventId);
  });
}

}  // namespace playback
