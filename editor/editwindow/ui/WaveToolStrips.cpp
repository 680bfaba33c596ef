/*
 * Links the pointer, the display's marker records and the strip widgets of both channel pictures.
 * A pointer hit changes marker fields in the display, and Sync then copies those fields to the
 * widgets, so the markers hold the state and the widgets only follow it. Code that changes a
 * marker must call Sync afterwards for the change to show.
 */
#include "editor/editwindow/ui/WaveToolStrips.h"

#include <cmath>

#include "editor/display/DisplayMod.h"
#include "editor/display/Surface.h"
#include "editor/editwindow/ui/WaveEditor_Frm.h"
#include "platform/ui/Menus.h"

namespace editor::editwindow::ui {

namespace {

// The right and bottom edges are exclusive: a marker with Left 10 and Width 8 takes x from 10 up
// to, but not including, 18.
bool Inside(const editor::display::Marker& m, QPointF pos) {
  return m.Visible && pos.x() >= m.Left && pos.x() < m.Left + m.Width && pos.y() >= m.Top && pos.y() < m.Top + m.Height;
}

}  // namespace

// The channel pictures must exist before this runs, since the strips are built on them. Index 0 of
// both arrays stays null.
WaveToolStrips::WaveToolStrips(WaveEditor_Frm& window) : window_(window) {
  const auto& bm = BookmarkStripModel::Buttons();
  const auto& fl = FlagStripModel::Buttons();
  for (int k = 1; k <= 2; ++k) {
    QWidget* pic = window_.Wave_Pic(k);
    BmToolBarPic[k] = new ToolStrip({bm.begin(), bm.end()}, "picBmTool", k, pic);
    BmToolBarPic[k]->setObjectName(QString("BmToolBarPic(%1)").arg(k));
    BmToolBarPic[k]->Clicked = [this](int index) { Bookmarks.Click(index); };
    FlagToolBarPic[k] = new ToolStrip({fl.begin(), fl.end()}, "picFlagTool", k, pic);
    FlagToolBarPic[k]->setObjectName(QString("FlagToolBarPic(%1)").arg(k));
    FlagToolBarPic[k]->Clicked = [this](int index) { Flags.Click(index); };
  }
  Bookmarks.HideSquares = [this] { window_.HideBookmarkSquares(); };
  Bookmarks.EditBookmarkDialog = [this](editor::core::BookmarkRec& b) {
    // The window's handler is looked up at each call, so it may be set later; while unset, the
    // answer is false.
    return window_.Keys().EditBookmarkDialog && window_.Keys().EditBookmarkDialog(b);
  };
  Bookmarks.ChooseHeight = [](const std::vector<std::string>& captions) {
    std::vector<platform::ui::MenuItem> items;
    for (const auto& c : captions) items.push_back({c});
    return platform::ui::PopupMenus::Get().Popup(items);
  };
}

void WaveToolStrips::ShareTipTimers(editor::mainwindow::TooltipTimers* timers) {
  for (int k = 1; k <= 2; ++k) {
    BmToolBarPic[k]->ShareTipTimers(timers);
    FlagToolBarPic[k]->ShareTipTimers(timers);
  }
}

bool WaveToolStrips::PointerAt(int k, QPointF pos) {
  auto& d = window_.Display();
  const size_t c = static_cast<size_t>(k);
  // The flag is tested first and wins where the two squares overlap.
  if (!d.FlagToolBarPic[c].Visible && Inside(d.SelFlagSqrPic[c], pos) && d.SelFlagSqrPic[c].Left >= 0) {
    UnfoldFlag(k);
    return true;
  }
  if (!d.BmToolBarPic[c].Visible && Inside(d.BookMrkSqrPic[c], pos)) {
    UnfoldBookmark(k);
    return true;
  }
  return false;
}

void WaveToolStrips::UnfoldFlag(int k) {
  auto& d = window_.Display();
  const size_t c = static_cast<size_t>(k);
  window_.HideMouseLines();
  d.FlagToolBarOpen = true;
  d.FlagToolBarPic[c].Visible = true;
  for (size_t i = 1; i <= 2; ++i) {
    d.SelFlagSqrPic[i].Width = FlagStripModel::kWidth;
    d.SelFlagSqrPic[i].Height = FlagStripModel::kHeight;
  }
  const double inner = window_.width();
  if (d.SelFlagSqrPic[c].Left + d.SelFlagSqrPic[c].Width > inner) {
    // Both positions are saved before the shift. With a width of 1000 and a 180 px strip at 900,
    // 900 is saved and Left becomes 820.
    for (size_t i = 1; i <= 2; ++i) d.FlagSqrSavedLeft[i] = std::nearbyint(d.SelFlagSqrPic[i].Left);
    d.SelFlagSqrPic[c].Left = inner - d.SelFlagSqrPic[c].Width;
    d.FlagSquareShifted = true;
  }
  Sync();
}

void WaveToolStrips::UnfoldBookmark(int k) {
  auto& d = window_.Display();
  const size_t c = static_cast<size_t>(k);
  // Without a current bookmark the square is hidden instead of unfolded, yet PointerAt still
  // reports the move as taken.
  if (!BookmarkStripModel::HasCurrent()) {
    d.BookMrkSqrPic[c].Visible = false;
    Sync();
    return;
  }
  d.BmToolBarPic[c].Visible = true;
  for (size_t i = 1; i <= 2; ++i) {
    d.BookMrkSqrPic[i].Width = BookmarkStripModel::kWidth;
    d.BookMrkSqrPic[i].Height = BookmarkStripModel::kHeight;
  }
  auto& square = d.BookMrkSqrPic[c];
  const double inner = window_.width();
  if (square.Left + square.Width > inner) square.Left = inner - square.Width;
  const double pictureHeight = window_.Wave_Pic(k)->height();
  // At height 200, a 30 px strip with Top 190 moves up to 170.
  if (square.Top + square.Height > pictureHeight) square.Top = pictureHeight - square.Height;
  Sync();
}

void WaveToolStrips::Sync() {
  auto& d = window_.Display();
  for (int k = 1; k <= 2; ++k) {
    const size_t c = static_cast<size_t>(k);
    auto place = [](ToolStrip* strip, bool shown, const editor::display::Marker& square) {
      if (shown) {
        strip->move(static_cast<int>(std::nearbyint(square.Left)), static_cast<int>(std::nearbyint(square.Top)));
        strip->raise();
      }
      strip->setVisible(shown);
    };
    // A strip needs both its own flag and its square visible. The bookmark strip is raised second,
    // so it lies on top.
    place(FlagToolBarPic[k], d.FlagToolBarPic[c].Visible && d.SelFlagSqrPic[c].Visible, d.SelFlagSqrPic[c]);
    place(BmToolBarPic[k], d.BmToolBarPic[c].Visible && d.BookMrkSqrPic[c].Visible, d.BookMrkSqrPic[c]);
    window_.Wave_Pic(k)->update();
  }
}

}  // namespace editor::editwindow::ui
