#pragma once
#include <QLabel>

#include "editor/controls/ui/ListBox.h"
#include "editor/controls/ui/PushButtons.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/files/Mp3ParamModel.h"


namespace editor::files::ui {

using editor::controls::ui::userButton;
using editor::controls::ui::WinClosebtn;

class BitRateStrip;

// " Select Mp3 Compressing Parameters": a skinned modal dialog over an Mp3ParamModel, on the
// shared frame (its title TitleLbl, the drag strip lbldrag and the close box). The strip picSlider shows the bit-rate thumb and hands the mouse to the
// model; ListBox1, a skinned list in the first caption's font (not bold), lists the stereo modes. OK, Cancel
// and the close box hide the dialog after the model's handler; lbldrag drags it.
class Mp3ParamFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit Mp3ParamFrm(QWidget* parent = nullptr);

  // Shows Model and acts on it until the next Bind (the model's InitilizeForm has run).
  void Bind(Mp3ParamModel& model);

  QLabel* TitleLbl;
  QLabel* Label1;  // "Bit Rate"
  QLabel* BitRateLbl;
  BitRateStrip* picSlider;
  QLabel* PoorLbl;
  QLabel* BestLbl;
  QLabel* Label2;  // "Stereo Mode"
  editor::controls::ui::ListBox* ListBox1;

  // Redraws the model's thumb, label and list row.
  void ShowModel();

 protected:
  void OkBtnClick() override;
  void CancelBtnClick() override;
  void HelpBtnClick() override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* NewLabel(const QString& text, int x, int y, double points, bool bold, const char* colour);

  bool frameOk_ = false;
  Mp3ParamModel* model_ = nullptr;
};

// The strip of bit-rate positions: the model's thumb picture on the strip picture, the model's
// pointer, and the mouse handed to the model in strip pixels.
class BitRateStrip : public QWidget {
  Q_OBJECT
 public:
  explicit BitRateStrip(QWidget* parent);
  void Bind(Mp3ParamModel* model);

 signals:
  void Moved();  // the model's position or thumb may have changed

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Refresh();
  Mp3ParamModel* model_ = nullptr;
  bool held_ = false;
};

// Makes Mp3ParamFrm the dialog AskMp3Params shows (call once after the QApplication exists).
void InstallMp3ParamDialog();

}  // namespace editor::files::ui
