#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <string_view>

#include "editor/recording/RecdDx9Model.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;

namespace editor::recording::ui {

class PictureButton;
class LevelBar;

// The current recording window: frameless, 742 × 620 pixels on its skin background, a title strip
// that moves it, the five transport pictures and the three title-strip pictures, the level bars,
// the read-outs, the option rows and, hidden, the plain buttons and sliders the pictures stand
// for. It draws RecdDx9Model and forwards its clicks and keys (the window sees every key press
// before the control that has the focus). It goes by UnloadWindow or its close command.
class RecdDx9_Frm : public QWidget {
  Q_OBJECT
 public:
  RecdDx9_Frm();
  ~RecdDx9_Frm() override;

  RecdDx9Model& Model() { return model_; }
  // Runs the program's unload (mode 1); unless refused, hides the window and deletes it later.
  void UnloadWindow();
  // Draws every label, button and face from the model.
  void Refresh();
  // The faces of the five transport pictures from their lock flags and states.
  void RefreshSkinButtons();

  PictureButton *picRecord, *picPause, *picStop, *picDone, *picCancel, *picClose, *picMinimize, *picHelp;
  LevelBar *picLlvl, *picRlvl;
  QLabel *Rec_Stat_Lbl, *Fmt_Lbl, *InsertLbl, *SwitchFilesLbl, *Label6, *lblDrag;
  std::array<QLabel*, 2> Dur_Lbl{};
  std::array<QPushButton*, 3> Start_Btn{};
  QPushButton *Done_Btn, *Cancel_Btn, *HelpBtn, *MoreOpnsBtn, *btnMoreOption;
  QSlider *CapBufSizSlid, *SilenthresSlider;
  QListWidget* lstMixerResSrc;
  // The option rows: start at, stop after, switch, stop if silent, pause if silent, continue.
  std::array<QCheckBox*, 6> OptionChk{};
  // Their time boxes (the continue row has none).
  std::array<QLineEdit*, 5> OptionTxt{};

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void BuildOptions();
  void OptionChanged(size_t row);
  void TimeEdited(size_t row);
  void ShowTimes();
  // Runs a click's work; an unexpected error shows its description instead of leaving the loop.
  void Guarded(const std::function<void()>& work);

  RecdDx9Model model_;
};

// Windows key code of a key press (digits 48.., the numeric pad 96.., letters 65..), or 0.
int32_t WindowsKeyCode(int qtKey, bool keypad);

}  // namespace editor::recording::ui
