#pragma once
#include <QWidget>
#include <string>

#include "editor/controls/ListBoxLogic.h"
#include "editor/controls/ui/SkinPart.h"

namespace editor::controls::ui {

// The skinned single-selection list: rows on "picList" (default font Arial 11.25 bold; set
// isFontChange with the three font variables before showing to change it) and the scroll strip
// "picScroll". Fill it after the window is shown: Clear, Add, set SelectIndex, Update.
// MouseClick follows a press on a row; SelectIndex may then equal ItemCount.
class ListBox : public QWidget {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);
  ~ListBox() override;
  ListBoxLogic& Logic() { return *logic_; }
  SkinPart* List() { return list_; }
  ScrollStrip* Strip() { return strip_; }

 private:
  SkinPart* list_;
  ScrollStrip* strip_;
  std::unique_ptr<ListBoxLogic> logic_;

 public:
  int16_t& ItemCount;
  int16_t& SelectIndex;
  int16_t& mouseIndex;
  bool& isFontChange;
  std::string& fontNameU;
  int16_t& fontSizeU;
  bool& IsFontBold;

  void Add(const QString& text) { logic_->Add(text.toStdString()); }
  void Clear() { logic_->Clear(); }
  void Update();
  void focusSelectedItem();

 signals:
  void MouseClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Arrange();
  QSize laidOut_{-1, -1};
};

}  // namespace editor::controls::ui
