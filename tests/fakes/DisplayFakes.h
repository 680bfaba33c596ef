#pragma once
// Header only; link editor_display. Stand-ins for the display's neighbours that are not built yet:
// the main window's read-out boxes, the bookmark bar and the editing window's refresh.
#include <memory>
#include <string>
#include <vector>

#include "editor/display/DisplayNeighbours.h"

namespace qvtest {

// Records every call the display makes on its neighbours, in order. Installed for the lifetime
// of the object.
class RecordingDisplayNeighbours : public editor::display::DisplayNeighbours {
 public:
  std::vector<std::string> calls;
  void DrawSelViewTbl() override { calls.push_back("DrawSelViewTbl"); }
  void DrawFileInfo() override { calls.push_back("DrawFileInfo"); }
  void DrawBookmarkBar() override { calls.push_back("DrawBookmarkBar"); }
  void RefreshWindow() override { calls.push_back("RefreshWindow"); }
};

class ScopedDisplayNeighbours {
 public:
  ScopedDisplayNeighbours() {
    auto fake = std::make_unique<RecordingDisplayNeighbours>();
    neighbours = fake.get();
    previous_ = editor::display::DisplayNeighbourServices::Install(std::move(fake));
  }
  ~ScopedDisplayNeighbours() { editor::display::DisplayNeighbourServices::Install(std::move(previous_)); }
  ScopedDisplayNeighbours(const ScopedDisplayNeighbours&) = delete;
  ScopedDisplayNeighbours& operator=(const ScopedDisplayNeighbours&) = delete;

  RecordingDisplayNeighbours* neighbours = nullptr;

 private:
  std::unique_ptr<editor::display::DisplayNeighbours> previous_;
};

}  // namespace qvtest
