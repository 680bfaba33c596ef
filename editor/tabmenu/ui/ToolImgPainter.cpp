/*
 * Keeps the tool buttons' pictures for the current size and paints them, plain or in a computed
 * look, into the frame's bar pictures. SetToolButtonSize must load a known size first; until then
 * picture lookups raise an error. A change of picture or disabled flag is stored first and then
 * goes through ShowNormalPicture to Paint, which reads that state, computes the look in the
 * scratch pictures and copies the result to the button's place in the bar. Groups and button
 * indexes count from 1.
 */
#include "editor/tabmenu/ui/ToolImgPainter.h"

#include <cstring>

#include "editor/controls/SkinCatalog.h"
#include "editor/controls/skins/PixelImages.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/mainwindow/ToolBars.h"
#include "editor/tabmenu/ToolLooks.h"

namespace editor::tabmenu::ui {

namespace {

using editor::controls::ToolListRowName;
using editor::controls::skins::FromPixels;
using editor::controls::skins::ToPixels;
using editor::mainwindow::FrameToolBars;
using editor::mainwindow::ToolBars;

constexpr int kNoSuchKey = 35601, kNoObject = 91;

// Blit and LookOf read rows as 32-bit pixels, so each picture is brought to this format before it
// enters the maps.
QImage Rgb32(const QImage& picture) {
  return picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

// Copies Picture onto Target with its top-left at (X, Y), clipped to Target.
void Blit(QImage& target, const QImage& picture, int x, int y) {
  if (target.isNull()) return;
  // Clips left and right; the row loop clips top and bottom. With x = -3 and a 10-pixel picture on
  // a wide target, x0 = 0 and x1 = 7: seven pixels are copied, starting at the picture's column 3.
  const int x0 = std::max(0, x), x1 = std::min(target.width(), x + picture.width());
  if (x1 <= x0) return;
  for (int row = 0; row < picture.height(); ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= target.height()) continue;
    const auto* from = reinterpret_cast<const uint32_t*>(picture.constScanLine(row)) + (x0 - x);
    auto* to = reinterpret_cast<uint32_t*>(target.scanLine(ty)) + x0;
    std::memcpy(to, from, static_cast<size_t>(x1 - x0) * sizeof(uint32_t));
  }
}

// From's pixels in Look into To (same size).
void LookOf(const QImage& from, QImage& to, ToolLook look) {
  // The loop is bounded by the source alone, so a smaller target would be written past its end.
  for (int y = 0; y < from.height(); ++y)
    LookRow(reinterpret_cast<const uint32_t*>(from.constScanLine(y)), reinterpret_cast<uint32_t*>(to.scanLine(y)),
            from.width(), look);
}

}  // namespace

void ToolImgPainter::RequireStore() const {
  if (!hasStore_) throw qv::ProjectError("Object variable or With block variable not set", kNoObject);
}

// Casts const away only to share MainEntry's lookup and errors; the map is not changed.
const QImage& ToolImgPainter::MainPicture(const std::string& key) const {
  return const_cast<ToolImgPainter*>(this)->MainEntry(key);
}

// The reference points into main_: assigning to it replaces the stored picture, and the next
// SetToolButtonSize ends its life.
QImage& ToolImgPainter::MainEntry(const std::string& key) {
  RequireStore();
  auto it = main_.find(key);
  if (it == main_.end()) throw qv::ProjectError("Element not found: \"" + key + "\" in MainImageList", kNoSuchKey);
  return it->second;
}

std::string ToolImgPainter::MainTag(const std::string& key) const {
  // Called only for its errors. The tag comes from the catalogue, so switching a button's picture
  // leaves its tip as it was.
  MainPicture(key);
  for (const auto& k : editor::controls::ToolButtonMainImages())
    if (k.key == key) return std::string(k.tag);
  return {};
}

void ToolImgPainter::SetToolButtonSize(int32_t NewSize) {
  ToolButtonSize = NewSize;
  // Reloading discards every switched picture, so callers must apply their switches again after a
  // size change. With an unknown size the painter stays without a store, though ToolButtonSize
  // already holds the new value.
  hasStore_ = false;
  main_.clear();
  switch_.clear();
  const std::string_view storeName = editor::controls::ToolButtonStoreName(NewSize);
  if (storeName.empty()) return;
  auto& store = editor::controls::skins::StoreNamed(storeName);
  for (const auto& k : editor::controls::ToolButtonMainImages())
    main_.emplace(std::string(k.key), Rgb32(store.Picture(ToolListRowName("MainImageList", k.key))));
  for (const auto& k : editor::controls::ToolButtonSwitchImages())
    switch_.emplace(std::string(k.key), Rgb32(store.Picture(ToolListRowName("SwitchImageList", k.key))));
  // Set only once both maps are full; if a picture fails to load with an exception, the
  // half-filled maps stay unusable.
  hasStore_ = true;
  ToolImgClass::SetToolButtonSize(NewSize);
  // Sized from the base class's fields as they stand after its own SetToolButtonSize, so this must
  // follow that call.
  ButtonProcessPic0 = QImage(ButtonPicWidth, ButtonPicHeight, QImage::Format_RGB32);
  ButtonProcessPic1 = QImage(ButtonPicWidth, ButtonPicHeight, QImage::Format_RGB32);

  ToolBars* bars = FrameToolBars();
  if (!bars) return;
  for (int32_t n = 1; n <= 4; ++n) bars->Panels[static_cast<size_t>(n)].Height = ButtonPicTabHeight;
  if (!bars->Surface) return;
  // Holds pointers to the store's pictures, not copies, so the store must outlive any use of them.
  editor::mainwindow::ToolStorePictures pictures;
  pictures.FoldLeft = &store.Picture("BtnFrmFoldLeftImg");
  pictures.FoldRight = &store.Picture("BtnFrmFoldRightImg");
  auto placed = [&store](const std::string& name) {
    const auto& entry = store.Entry(name);
    // The top is turned into pixels at a fixed 15 twips each (300 gives 20), whatever the screen's
    // dpi; the height is in pixels already.
    return editor::mainwindow::ToolStorePictures::Placed{&store.Picture(entry),
                                                         static_cast<int32_t>(entry.topTwips / 15), entry.heightPx};
  };
  for (int i = 0; i < 3; ++i)
    pictures.TempoScale[static_cast<size_t>(i)] = placed("TempoScaleImg(" + std::to_string(i) + ")");
  for (int i = 1; i <= 2; ++i)
    pictures.TempoPointer[static_cast<size_t>(i)] = placed("TempoPointerImg(" + std::to_string(i) + ")");
  bars->Surface->SetStorePictures(pictures);
}

// The pointer leads into the registry's own button list, so writes through it change the real
// record and it must not be kept across changes to that list.
editor::mainwindow::ToolButtonRec* ToolImgPainter::Button(int32_t group, int32_t index) const {
  ToolBars* bars = FrameToolBars();
  if (!bars || group < 1 || group > bars->Registry.GroupCount()) return nullptr;
  auto& buttons = bars->Registry.Group(group).Buttons;
  if (index < 1 || index > static_cast<int32_t>(buttons.size())) return nullptr;
  return &buttons[static_cast<size_t>(index - 1)];
}

bool ToolImgPainter::FindFirst(const std::string& name, int32_t& group, int32_t& index) const {
  ToolBars* bars = FrameToolBars();
  if (!bars) return false;
  for (int32_t g = 1; g <= bars->Registry.GroupCount(); ++g)
    for (int32_t k = 1; k <= bars->Registry.Group(g).ButtonCount(); ++k)
      if (bars->Registry.Button(g, k).Name == name) {
        group = g;
        index = k;
        return true;
      }
  return false;
}

// Searches to the end without stopping, so among buttons of equal name the last one wins, where
// FindFirst returns the first. With no match both outputs keep the caller's values.
void ToolImgPainter::GetGrpNoAndBtnIndexByName(const std::string& BtnName, int32_t& BtnGrpNo, int32_t& BtnIndex) {
  ToolBars* bars = FrameToolBars();
  if (!bars) return;
  for (int32_t g = 1; g <= bars->Registry.GroupCount(); ++g)
    for (int32_t k = 1; k <= bars->Registry.Group(g).ButtonCount(); ++k)
      if (bars->Registry.Button(g, k).Name == BtnName) {
        BtnGrpNo = g;
        BtnIndex = k;
      }
}

void ToolImgPainter::SetEnabled(const std::string& name, bool enabled) {
  int32_t g = 0, k = 0;
  if (!FindFirst(name, g, k)) return;
  // The flag must change before the repaint, because Paint reads it to choose between the gray and
  // the plain picture.
  Button(g, k)->Disabled = !enabled;
  ShowNormalPicture(g, k);
}

void ToolImgPainter::ChangePictureToEnabledByName(const std::string& BtnName) { SetEnabled(BtnName, true); }
void ToolImgPainter::ChangePictureToDisabledByName(const std::string& BtnName) { SetEnabled(BtnName, false); }

void ToolImgPainter::ChangePictureByName(const std::string& BtnName, const std::string& SwitchPicName) {
  RequireStore();
  auto from = switch_.find(SwitchPicName);
  // Only the tables' switch names are ever passed; another one changes nothing.
  if (from == switch_.end()) return;
  // The picture is stored under the button's name even when no bar holds such a button. A name
  // missing from the main list raises here, before any painting.
  MainEntry(BtnName) = from->second;
  int32_t g = 0, k = 0;
  if (FindFirst(BtnName, g, k)) ShowNormalPicture(g, k);
}

void ToolImgPainter::ChangePictureByIndex(int32_t BtnGrpNo, int32_t BtnIndex, const std::string& SwitchPicName) {
  RequireStore();
  const auto* button = Button(BtnGrpNo, BtnIndex);
  if (!button) return;
  auto from = switch_.find(SwitchPicName);
  if (from == switch_.end()) return;
  // Pictures are kept by name, so another button of the same name takes the new one at its next
  // paint; only this button is repainted now.
  MainEntry(button->Name) = from->second;
  ShowNormalPicture(BtnGrpNo, BtnIndex);
}

// Works on whatever the two scratch pictures hold, so Paint fills the first and matches the
// second's size beforehand.
void ToolImgPainter::MakeGrayPicture() { LookOf(ButtonProcessPic0, ButtonProcessPic1, ToolLook::Gray); }

void ToolImgPainter::Paint(int32_t group, int32_t index, Look look) {
  ToolBars* bars = FrameToolBars();
  const auto* button = Button(group, index);
  if (!bars || !button) return;
  const auto& rec = bars->Registry.Group(group);
  if (!rec.Visible) return;
  // A disabled button ignores highlight and dim requests and so keeps its gray look under the
  // pointer.
  if (look != Look::Normal && button->Disabled) return;
  const QImage& stored = MainPicture(button->Name);
  ButtonProcessPic0 = stored;
  const QImage* shown = &ButtonProcessPic0;
  if (look != Look::Normal || button->Disabled) {
    // A switched picture may differ in size from the last one painted, and LookOf needs a target
    // of the same size.
    if (ButtonProcessPic1.size() != stored.size()) ButtonProcessPic1 = QImage(stored.size(), QImage::Format_RGB32);
    if (look == Look::Normal)
      MakeGrayPicture();
    else
      LookOf(ButtonProcessPic0, ButtonProcessPic1, look == Look::HiLight ? ToolLook::HiLight : ToolLook::Dim);
    shown = &ButtonProcessPic1;
  }
  // Where the last layout placed the button.
  const auto& rows = bars->HitRows[static_cast<size_t>(rec.Bar)];
  // Row and Span count from 1; a value outside the recorded layout means there is no place to
  // paint, and the bar stays unchanged.
  if (button->Row < 1 || button->Row > static_cast<int32_t>(rows.size())) return;
  const auto& row = rows[static_cast<size_t>(button->Row - 1)];
  if (button->Span < 1 || button->Span > static_cast<int32_t>(row.Spans.size())) return;
  QImage* bar = bars->Surface ? bars->Surface->BarPicture(rec.Bar) : nullptr;
  if (bar) Blit(*bar, *shown, row.Spans[static_cast<size_t>(button->Span - 1)].Left, row.Top);
}

void ToolImgPainter::ShowNormalPicture(int32_t g, int32_t k) { Paint(g, k, Look::Normal); }
void ToolImgPainter::ShowHiLightPicture(int32_t g, int32_t k) { Paint(g, k, Look::HiLight); }
void ToolImgPainter::ShowDimmedPicture(int32_t g, int32_t k) { Paint(g, k, Look::Dim); }

void ToolImgPainter::ShowToolTip(int32_t BtnGrpNo, int32_t BtnIndex) {
  ToolBars* bars = FrameToolBars();
  if (!bars || !bars->Surface) return;
  // Group 0 empties the tips of both bars and index 0 sets the fold text on both: (0, 0) clears,
  // (3, 0) shows "Fold/Unfold". A real button sets the tip of its own bar only.
  if (BtnGrpNo == 0 || BtnIndex == 0) {
    const std::string text = BtnGrpNo == 0 ? "" : "Fold/Unfold";
    bars->Surface->SetBarToolTip(1, text);
    bars->Surface->SetBarToolTip(2, text);
    return;
  }
  const auto* button = Button(BtnGrpNo, BtnIndex);
  if (!button) return;
  bars->Surface->SetBarToolTip(bars->Registry.Group(BtnGrpNo).Bar, MainTag(button->Name));
}

void ToolImgPainter::LookOfBox(editor::core::ToolPictureBox& box, bool hiLight) {
  box.ClearDrawing();
  // The look is computed from the box's own picture rather than from the last drawn result, so
  // repeated highlights do not add up.
  ButtonSizeProcessPic = FromPixels(box.OwnPicture());
  QImage drawn(ButtonSizeProcessPic.size(), QImage::Format_RGB32);
  LookOf(ButtonSizeProcessPic, drawn, hiLight ? ToolLook::HiLight : ToolLook::Dim);
  box.Draw(ToPixels(drawn));
}

void ToolImgPainter::ThisPictureHiLight(editor::core::ToolPictureBox& PicOb) { LookOfBox(PicOb, true); }
void ToolImgPainter::ThisPictureDimm(editor::core::ToolPictureBox& PicOb) { LookOfBox(PicOb, false); }

}  // namespace editor::tabmenu::ui
