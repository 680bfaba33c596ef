#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/core/Neighbours.h"
#include "editor/core/Transport.h"
#include "editor/core/slots/MonkSlot.h"

namespace editor::editwindow {

// One picture button of a tool strip: its left in the strip (pixels, 30 × 30), its index in the
// left strip (the right strip's is 10 more), its tool tip and its status guide text.
struct StripButton {
  int32_t Left;
  int32_t Index;
  const char* Tip;
  const char* Guide;
};

// The bookmark tool strip of the visible file's current bookmark: play, edit, view, select,
// recolour, make active, change height or delete it. Buttons 0..7 belong to the left (or mono)
// channel's strip, 10..17 to the right one's; both act on the same bookmark and differ only in
// the channel that Play plays. User-interface thread only.
class BookmarkStripModel {
 public:
  static const std::array<StripButton, 8>& Buttons();
  static constexpr int32_t kWidth = 240, kHeight = 30;

  // The neighbours, bound by the window (tests bind recorders).
  std::function<void(int32_t mode, int32_t arg)> Play = editor::core::PlayCommand;
  std::function<bool(editor::core::BookmarkRec&)> EditBookmarkDialog;  // true: confirmed
  std::function<void()> HideSquares;                                 // both squares
  std::function<void()> Redraw = [] { editor::core::Display().RedrawWaveWindow(); };
  // The height pop-up: the captions of items 1..10 (index 0..9), the chosen index or -1.
  std::function<int(const std::vector<std::string>&)> ChooseHeight;

  // Whether the current bookmark of the visible file can be acted on (the file has samples and
  // CurrentBookmark lies in 1..BookmarkCount); a square over a stale one is hidden.
  static bool HasCurrent();
  // The range of Bookmark in a file of Length samples, clipped to the file: a flag reaches to
  // the end; an empty range gives From 0.
  static std::pair<int32_t, int32_t> Range(const editor::core::BookmarkRec& bookmark, int32_t length);
  // "10%" … "100%", the bookmark's own height marked "% <---".
  static std::vector<std::string> HeightCaptions(int32_t height);

  // The click of button Index; a run-time error shows its description titled "Bookmark menu error".
  void Click(int32_t index);

 private:
  void Act(editor::core::MonkSlot& slot, int32_t button, int32_t channel);
};

// The selection flag strip: play the selection, stop, view it, add it as a bookmark, enter its
// ends by value or clear it. Both strips (0..7 and 10..17) do the same.
class FlagStripModel {
 public:
  static const std::array<StripButton, 6>& Buttons();
  static constexpr int32_t kWidth = 180, kHeight = 30;

  std::function<void(int32_t mode, int32_t arg)> Play = editor::core::PlayCommand;

  // The click of button Index: PlayCommand 1 or 2, "ViewCommand(5)", "AddBookmark(0)",
  // "EnterSelectionValues(3)" (bound actions, nothing when unbound) or the visible file's
  // ClearSelection.
  void Click(int32_t index);
};

}  // namespace editor::editwindow
