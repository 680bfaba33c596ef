#pragma once
// Pictures of the editing window that draw nothing, for tests of what the model decides.
#include "editor/editwindow/WaveEditorModel.h"
#include "editor/editwindow/WaveHover.h"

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

// A hover view that shows nothing.
struct NoHover : editor::editwindow::HoverView {
  void SetDisplayPos(int, const std::string&) override {}
  void ShowMouseLines(int32_t, bool, bool) override {}
  bool RulerHover() override { return false; }
  void SetRulerHover(bool) override {}
  void DrawDispPos() override {}
  void LeaveTipPanels() override {}
  void ClearBandLevels() override {}
  void FoldFlagStrip() override {}
  void ShowBookmarkSquares(int32_t, int32_t) override {}
  void HideBookmarkSquares() override {}
  void DrawPlayScale() override {}
};

}  // namespace qvtest
