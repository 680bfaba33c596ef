/*
 * Holds one process-wide pointer to the progress bar, null until set; nothing here deletes the
 * bar.
 */
#include "editor/store/ProgressBarClass.h"

namespace editor::store {
namespace {
ProgressBarClass*& Slot() {
  static ProgressBarClass* bar = nullptr;
  return bar;
}
}  // namespace

ProgressBarClass* AppProgressBar() { return Slot(); }
void SetAppProgressBar(ProgressBarClass* bar) { Slot() = bar; }

}  // namespace editor::store
