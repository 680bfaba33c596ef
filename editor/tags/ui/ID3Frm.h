#pragma once
#include <QDialog>
#include <QLabel>
#include <array>

#include "editor/controls/ui/ComboBox.h"
#include "editor/controls/ui/PushButtons.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/controls/ui/TwoStateButtons.h"
#include "editor/tags/ID3Model.h"

namespace editor::tags {

using editor::controls::ui::CheckBox;
using editor::controls::ui::ComboBox;
using editor::controls::ui::userButton;
using editor::controls::ui::WinClosebtn;

// "ID3 Tags (File Properties):": a skinned dialog on the shared frame, 7800 x 10800 twips, over
// an ID3Model. The version 1 group (five boxes and a genre box) sits over the version 2 group
// (eleven boxes and a genre box); each group has a skinned check box that enables its boxes.
// OK writes both tags and closes unless a write failed; Cancel, Escape and the close box close
// without writing. Return and F1 are no keys of it.
class ID3Frm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit ID3Frm(QWidget* parent = nullptr);

  // Opens the model (reads both tags) and shows what it read; false when reading failed (the
  // failure has been shown) and the window is not to be shown.
  bool Bind(ID3Model& model);

  CheckBox* CheckBox1;
  CheckBox* CheckBox2;
  ComboBox* cmbGenre;
  ComboBox* cmbGenre2;
  // The text boxes in ID3Model::Box order (a QLineEdit each, txtCommentV2 a QPlainTextEdit).
  std::array<QWidget*, ID3Model::kBoxCount> Boxes{};
  std::array<QLabel*, ID3Model::kBoxCount + 2> Labels{};

  // The text box's text as the model holds it.
  QString BoxText(ID3Model::Box box) const;

 protected:
  void OkBtnClick() override;
  void CancelBtnClick() override { QDialog::reject(); }
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Each time the window becomes active: the genre boxes rebuilt from the lists, the check
  // boxes from the use states, the text boxes coloured.
  void Activate() override;
  void FillCombo(ComboBox* box, const GenreList& list);
  void EnableFields();

  bool frameOk_ = false;
  ID3Model* model_ = nullptr;
};

// Makes ID3Frm the window ShowTagEditor shows (once, after the QApplication exists). Each
// showing makes a new window, discarded when it closes.
void InstallTagEditorDialog();

}  // namespace editor::tags
