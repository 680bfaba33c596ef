#pragma once
#include <QLabel>
#include <QWidget>
#include <vector>

#include "editor/controls/FileListViewLogic.h"
#include "editor/controls/ui/SkinPart.h"

namespace editor::controls::ui {

// The skinned multi-select list of the batch and bookmark dialogs: rows on "picList", a press
// selects (with Ctrl held, as the list's own key events tell, it adds; in check-box mode it
// toggles), skinned vertical and horizontal scroll bars while the rows overflow. Fill it: Clear,
// Add, optionally SetSelectedIndex, Update. ItemMouseDown follows every press in the list.
class FileListView : public QWidget {
  Q_OBJECT
 public:
  explicit FileListView(QWidget* parent = nullptr);
  ~FileListView() override;
  FileListViewLogic& Logic() { return *logic_; }
  SkinPart* List() { return list_; }
  ScrollStrip* VStrip() { return vstrip_; }
  ScrollStrip* HStrip() { return hstrip_; }

 private:
  SkinPart* list_;
  ScrollStrip* vstrip_;
  ScrollStrip* hstrip_;
  SkinPart* corner_;
  std::unique_ptr<FileListViewLogic> logic_;

 public:
  int16_t& ItemCount;
  int16_t& SelectedCount;
  bool& IsCheckBox;

  void Add(const QString& text) { logic_->Add(text.toStdString()); }
  void Update();
  std::vector<int16_t> GetSelectedIndex(int16_t& count) const { return logic_->GetSelectedIndex(count); }
  void SetSelectedIndex(const std::vector<int16_t>& items, int16_t count) { logic_->SetSelectedIndex(items, count); }
  void Clear();

 signals:
  void ItemMouseDown();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Settle();
  QSize laidOut_{-1, -1};
};

}  // namespace editor::controls::ui
