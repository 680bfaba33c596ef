#pragma once
#include <QObject>
#include <cstdint>

namespace editor::core {

// The older recorder's DirectX event relay (it holds two, DxEventFrm0 and DxEventFrm1). It has no
// window; the name stays the one the recorder knows it by. A device calls DXCallback from its own
// thread; DxEventForward reaches receivers that live on the user-interface thread as a queued
// signal there, with the same event number, and the relay does nothing else.
class DxEventFrm : public QObject {
  Q_OBJECT
 public:
  explicit DxEventFrm(QObject* parent = nullptr);
  // Any thread.
  void DXCallback(int32_t EventId);

 signals:
  void DxEventForward(int32_t EventId);
};

}  // namespace editor::core
