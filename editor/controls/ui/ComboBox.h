#pragma once
#include <QWidget>

#include "editor/controls/ComboBoxLogic.h"
#include "editor/controls/ui/SkinPart.h"

namespace editor::controls::ui {

// The skinned drop-down list: the closed box "picCombo" with its arrow, and the list "picList"
// that opens below it inside the control, which grows downward and is raised above its siblings
// while open. Fill it: Clear, Add, set SelectedIndex, updateCombo. ItemChosen follows a click on
// an item; an Escape that closes the open list goes no further. Hosts call HideList on a press on
// their own background.
class ComboBox : public QWidget {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* parent = nullptr);
  ~ComboBox() override;
  ComboBoxLogic& Logic() { return *logic_; }
  SkinPart* Box() { return box_; }
  SkinPart* List() { return list_; }
  ScrollStrip* Strip() { return strip_; }

 private:
  SkinPart* box_;
  SkinPart* list_;
  ScrollStrip* strip_;
  std::unique_ptr<ComboBoxLogic> logic_;

 public:
  int16_t& ItemCount;
  int16_t& mouseIndex;
  int16_t& SelectedIndex;
  bool& IsFixedHeight;
  int32_t& HeightFix;

  void Add(const QString& text) { logic_->Add(text.toStdString()); }
  void Clear() { logic_->Clear(); }
  void updateCombo();
  void HideList() { logic_->HideList(); }
  // The closed box looks disabled (dimmed like the text boxes of a group that is off) while it
  // still opens and chooses.
  void SetDimmedLook(bool dimmed) { box_->SetDimmedLook(dimmed); }

 signals:
  void ItemChosen();
  void MouseHover();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Settle();
  QSize laidOut_{-1, -1};
  bool settingHeight_ = false;
};

}  // namespace editor::controls::ui
