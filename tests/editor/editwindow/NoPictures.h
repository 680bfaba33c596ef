#pragma once
// Pictures of the editing window that draw nothing, for tests of what the model decides.
#include "editor/editwindow/WaveEditorModel.h"

namespace qvtest {

struct NoPictures : editor::editwindow::EditPictures {
  void ShowDragBand(int, int, int) override {}
  void ShowDragSelection(int32_t, int32_t) override {}
  void PaintPenDot(int, int, int) override {}
  void PaintZoomMark(int, int, int) override {}
  void SetEdgeLinesGrabbed(bool, bool) override {}
  void MoveEdgeLines(bool, double) override {}
  void SetPointer(editor::editwindow::PointerKind) override {}
  void SetBusy(bool) override {}
};

}  // namespace qvtest
