#pragma once
#include <QPointF>

#include "editor/editwindow/ToolStrips.h"
#include "editor/editwindow/ui/ToolStrip.h"

namespace editor::editwindow::ui {

class WaveEditor_Frm;

// The editing window's two kinds of tool strip over the display's markers: the selection flag
// squares (SelFlagSqrPic) and the bookmark squares (BookMrkSqrPic) of both channel pictures, each
// unfolding into its strip (FlagToolBarPic, BmToolBarPic) when the pointer reaches it. Both
// strips are 30 px high; the flag strip 180 px wide, the bookmark strip 240 px.
class WaveToolStrips {
 public:
  explicit WaveToolStrips(WaveEditor_Frm& window);

  // The pointer at Pos of channel picture K (1 or 2): unfolds the square under it; true when it
  // did (the picture then leaves the move to the strip).
  bool PointerAt(int k, QPointF pos);
  void UnfoldFlag(int k);
  void UnfoldBookmark(int k);
  // The strip widgets follow the display's markers: shown where a strip is unfolded, else hidden.
  void Sync();
  // Every strip's buttons use Timers (the frame's tip timers), or their own again when null.
  void ShareTipTimers(editor::mainwindow::TooltipTimers* timers);

  BookmarkStripModel Bookmarks;
  FlagStripModel Flags;
  ToolStrip* BmToolBarPic[3] = {nullptr, nullptr, nullptr};
  ToolStrip* FlagToolBarPic[3] = {nullptr, nullptr, nullptr};

 private:
  WaveEditor_Frm& window_;
};

}  // namespace editor::editwindow::ui
