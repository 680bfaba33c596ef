#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <string_view>

#include "editor/recording/RecdDx9Model.h"
#include "editor/recording/WaveAnimation.h"
#include "editor/recording/ui/WavePicture.h"

namespace platform::ui {
class Timer;
}

class QCheckBox;
class QLabel;
namespace editor::controls::ui {
class CheckBox;
class ComboBox;
class ListBox;
class TimeBoxWidget;
}
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;

namespace editor::recording::ui {

class PictureButton;
class LevelBar;
class ArrowStrip;
class VolumeStrip;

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
  // The wave strip's picture and its 10 ms timer.
  const WavePicture& Wave() const { return wavePicture_; }
  platform::ui::Timer& WaveTimer() { return *waveTimer_; }
  QWidget* picWave;
  // Runs the program's unload (mode 1); unless refused, hides the window and deletes it later.
  void UnloadWindow();
  // Draws every label, button and face from the model.
  void Refresh();
  // The faces of the five transport pictures from their lock flags and states.
  void RefreshSkinButtons();

  PictureButton *picRecord, *picPause, *picStop, *picDone, *picCancel, *picClose, *picMinimize, *picHelp;
  PictureButton* picVolSpeaker;
  LevelBar *picLlvl, *picRlvl;
  ArrowStrip *picSilenceThresHor, *picSilenceThresVer, *picCaptureBuff;
  VolumeStrip* picVolume;
  editor::controls::ui::ComboBox* cmbPreset;
  // The skinned option rows: start at, stop after, switch, stop if silent, pause if silent,
  // continue; and their time boxes (txtStartRec a clock time, the others durations).
  std::array<editor::controls::ui::CheckBox*, 6> OptionBox{};
  std::array<editor::controls::ui::TimeBoxWidget*, 5> TimeBox{};
  QLabel *Rec_Stat_Lbl, *Fmt_Lbl, *InsertLbl, *SwitchFilesLbl, *Label6, *lblDrag;
  std::array<QLabel*, 2> Dur_Lbl{};
  std::array<QPushButton*, 3> Start_Btn{};
  QPushButton *Done_Btn, *Cancel_Btn, *HelpBtn, *MoreOpnsBtn, *btnMoreOption;
  QSlider *CapBufSizSlid, *SilenthresSlider;
  editor::controls::ui::ListBox* lstMixerResSrc;
  // The hidden plain twins of the option rows and their text boxes.
  std::array<QCheckBox*, 6> OptionChk{};
  std::array<QLineEdit*, 5> OptionTxt{};
  // The window became the active one (also when a dialog it opened closes).
  void Activated();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void BuildOptions();
  void BuildPickers();
  void ShowPresetPopup(int index, RecPopupValues& values);
  void RefreshOptionBoxes();
  void FillSourceList();
  void OptionChanged(size_t row);
  void TimeEdited(size_t row);
  void ShowTimes();
  // Runs a click's work; an unexpected error shows its description instead of leaving the loop.
  void Guarded(const std::function<void()>& work);

  RecdDx9Model model_;
  WaveAnimation wave_;
  WavePicture wavePicture_;
  std::unique_ptr<platform::ui::Timer> waveTimer_;
};

// Windows key code of a key press (digits 48.., the numeric pad 96.., letters 65..), or 0.
int32_t WindowsKeyCode(int qtKey, bool keypad);

}  // namespace editor::recording::ui
