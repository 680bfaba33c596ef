#pragma once
#include <QColor>
#include <QWidget>
#include <array>
#include <map>
#include <string>

#include "editor/recording/RecdEngines.h"
#include "editor/recording/RecdModel.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace editor::recording::ui {

// One level meter of the older recorder: a background and, from the bottom, a filled bar.
class MeterPicture : public QWidget {
 public:
  MeterPicture(QWidget* parent, const char* name, QColor background);
  void SetBackground(QColor c);
  // A bar Pixels high (from the bottom) in Colour; Clear empties the picture.
  void Draw(float pixels, QColor colour);
  void Clear();
  int Bar() const { return bar_; }
  QColor Background() const { return background_; }
  QColor BarColour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor background_, colour_;
  int bar_ = 0;
};

// The older recording window over one RecdModel and its two capture engines (RecdEngines): the
// source area (engine, device, chunk length, formats, the volume control buttons), the advanced
// options (scheduled start and stop, the silence rules and threshold, hot-key options), the
// record control with its read-outs, Done / Cancel / Help, and the two level meters at the left
// edge with the threshold arrow. A plain window under the skin's palette, 400 × 479 pixels, that
// stacks its frames anew when its height changes. Keys reach the model before the control that
// has the focus (hot keys work while typing in a time box); F1 and Help open its help page.
class Recd_Frm : public QWidget {
  Q_OBJECT
 public:
  Recd_Frm();
  ~Recd_Frm() override;

  RecdModel& Model() { return model_; }
  RecdEngines& Engines() { return engines_; }
  // Closing from code (Done, Cancel, the program): stops and releases the engines, writes the
  // settings, gives the main window back; the window hides and is deleted later.
  void UnloadWindow();
  // The session ends: capture released and settings written, nothing else.
  void EndSession();
  // Draws every label, list and button from the model and the engines.
  void Refresh();
  // A time box's check as Enter or leaving the box runs it.
  void CheckTimeBox(size_t box);
  // Where the threshold arrow's top goes for the slider's value.
  int ArrowTop() const;

  QGroupBox *SrcFrame, *AdvFrame, *CaptureFrame;
  QWidget* DoneBtnFramPic;
  std::array<QRadioButton*, 2> Dx7OrApiOpn{};  // [0] is Dx7OrApiOpn(1)
  QComboBox* DxDivLstCmb;
  QPushButton* ShowFmtBtn;
  std::array<QPushButton*, 2> RecSrcBtn{};  // [0] is RecSrcBtn(1), [1] RecSrcBtn(2)
  QLabel *Fmt_Lbl, *FmtSup_Lbl, *ChunkLbl;
  QSlider* CapBufSizSlid;
  // Start at, stop after, switch, stop if silent, pause if silent, continue on sound.
  std::array<QCheckBox*, 6> OptionChk{};
  // StartRecAtTxt, StopAftRecTxt, SwitchIfSilenTxt, StopIfSilenTxt, PauseIfSilenTxt.
  std::array<QLineEdit*, 5> TimeTxt{};
  QSlider* SilenthresSlider;
  QPushButton* MoreOpnsBtn;
  QLabel* HintLbl;
  std::array<QPushButton*, 3> Start_Btn{};
  std::array<QLabel*, 2> Dur_Lbl{};
  QLabel *InsertLbl, *SwitchFilesLbl, *Rec_Stat_Lbl;
  QPushButton *Done_Btn, *Cancel_Btn, *HelpBtn;
  MeterPicture *RecShowLPic, *RecShowRPic;
  std::array<QLabel*, 2> LabelLR{};
  QWidget* SilenArrowImg;
  QCheckBox* ShowGraphChk;

  // Colours of the format label and of an edited time box.
  static QColor SupportedColour();
  static QColor NotSupportedColour();
  static QColor EditedColour();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void BuildSource();
  void BuildOptions();
  void BuildCapture();
  void Load();
  void Arrange();
  void PlaceArrow();
  void FillDeviceList();
  void SetTimeColour(size_t box, bool edited);
  // Steps of the close after the question: engines released, settings written, carriers gone.
  void ReleaseAndSave();
  void ReturnToMainWindow();

  RecdModel model_;
  RecdEngines engines_;
  std::array<bool, 5> edited_{};
  std::map<QObject*, std::string> tips_;
  bool closing_ = false;
};

}  // namespace editor::recording::ui
