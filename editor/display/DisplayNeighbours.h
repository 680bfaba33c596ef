#pragma once
#include <memory>

#include "platform/ui/Service.h"

namespace editor::display {

// What the display calls in its neighbours: the main window's read-out boxes, the bookmark bar,
// the frequency strip's computation and the editing window's refresh. The subsystems that own
// them install their own; until then the default does nothing.
class DisplayNeighbours {
 public:
  virtual ~DisplayNeighbours() = default;
  // The main window's selection/view table and file-information box copy the read-outs.
  virtual void DrawSelViewTbl() = 0;
  virtual void DrawFileInfo() = 0;
  // Draws the visible slot's bookmarks into the channel pictures.
  virtual void DrawBookmarkBar() = 0;
  // The editing window shows the new images of its pictures.
  virtual void RefreshWindow() = 0;
  static std::unique_ptr<DisplayNeighbours> MakeDefault();
};
using DisplayNeighbourServices = platform::ui::Service<DisplayNeighbours>;
inline DisplayNeighbours& Neighbours() { return DisplayNeighbourServices::Get(); }

}  // namespace editor::display
