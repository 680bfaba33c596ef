/*
 * Re-emits each device event number as a Qt signal, unchanged and without state.
 */
#include "editor/core/DxEventFrm.h"

namespace editor::core {

DxEventFrm::DxEventFrm(QObject* parent) : QObject(parent) { setObjectName("Dx7 EventFrm"); }

void DxEventFrm::DXCallback(int32_t EventId) { emit DxEventForward(EventId); }

}  // namespace editor::core
