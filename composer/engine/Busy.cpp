/*
 * Each constructor switches a sign on and its destructor undoes it. In BusyFeedback the pointer_
 * member changes before the panel shows and is restored after it hides.
 */
#include "composer/engine/Busy.h"

#include "composer/engine/ComposerHost.h"
#include "platform/ui/Pointer.h"

namespace composer::engine {

using platform::ui::Pointers;

BusyPointer::BusyPointer() {
  Pointers::Get().Remember();
  Pointers::Get().Set(platform::ui::PointerShape::Wait);
}

BusyPointer::~BusyPointer() { Pointers::Get().Restore(); }

BusyFeedback::BusyFeedback() { Hosts::Get().ShowProgressPic(true); }

BusyFeedback::~BusyFeedback() { Hosts::Get().ShowProgressPic(false); }

}  // namespace composer::engine
