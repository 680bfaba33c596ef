#pragma once
#include <QLabel>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/controls/ui/BottomPanelItems.h"
#include "editor/controls/ui/SkinnedWidget.h"
#include "editor/mainwindow/BottomPanelLayout.h"
#include "editor/mainwindow/TempoSliderModel.h"
#include "editor/mainwindow/VolumeModel.h"
#include "editor/mainwindow/ui/TempoVolumeViews.h"

namespace editor::editwindow {
class ViewScroll;
}

namespace editor::mainwindow {
class TransportButtons;
}

namespace editor::mainwindow::ui {

// One of the ten transport buttons: draws the picture the transport names for it
// (MainWindow().picPlayCtrl), its pressed picture while the left button holds it, and hands its
// presses, hovers and clicks to the transport.
class PlayCtrlButton : public editor::controls::ui::SkinnedWidget {
  Q_OBJECT
 public:
  PlayCtrlButton(int index, TransportButtons& transport, QWidget* parent);
  int Index() const { return index_; }
  // Draws the picture the transport names now.
  void Redraw();
  // The picture-store name on show.
  const std::string& Showing() const { return showing_; }

 protected:
  void LayOut() override { Redraw(); }
  void OnMouseMove(double x, double y) override;
  void OnMouseDown(editor::controls::MouseButton b, double x, double y) override;
  void OnMouseUp(editor::controls::MouseButton b, double x, double y) override;

 private:
  int index_;
  TransportButtons& transport_;
  bool held_ = false;
  std::string showing_;
};

// A fine-scroll strip of the panel's top corners (0 right, forward; 1 left, backward): a press
// shifts the shown file's view by a few samples, then the editing window's held shift repeats
// until the release or until the pointer is dragged off the strip.
class FineScrollStrip : public editor::controls::ui::SkinnedWidget {
  Q_OBJECT
 public:
  FineScrollStrip(int index, editor::editwindow::ViewScroll& scroll, QWidget* parent);
  // The pointer moved over the strip: both scroll arrows of the editing window rest.
  std::function<void()> OnRestArrows;

 protected:
  void LayOut() override;
  void OnMouseMove(double x, double y) override;
  void OnMouseDown(editor::controls::MouseButton b, double x, double y) override;
  void OnMouseUp(editor::controls::MouseButton b, double x, double y) override;

 private:
  double WidthTwips() const;
  double HeightTwips() const;
  int index_;
  editor::editwindow::ViewScroll& scroll_;
};

// A read-out box of the panel: lines of text (places in twips) over the panel, on the box's own
// background picture when it has one.
class ReadOutBox : public QWidget {
  Q_OBJECT
 public:
  ReadOutBox(const char* name, const editor::controls::FontSpec& font, const QImage* background, QWidget* parent);
  struct Line {
    QString text;
    double x = 0, y = 0;  // twips
    QColor colour;
  };
  void SetLines(std::vector<Line> lines);
  const std::vector<Line>& Lines() const { return lines_; }
  // Width in twips of Text in the box's font.
  double TextWidthTwips(const QString& text) const;
  double TwipsPerPixel() const;
  // The box's mouse, places in twips inside the box, buttons 1 left, 2 right, 4 middle. A move
  // answers the box's new tool tip (none: it stays).
  std::function<void(int button, double x, double y)> OnMouseDown;
  std::function<std::optional<std::string>(double x, double y)> OnMouseMove;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  QFont font_;
  const QImage* background_;
  std::vector<Line> lines_;
};

// `PicBottomPanel`: the main window's bottom panel with the player and everything around it,
// laid out by BottomPanelLayout. A press on its background does nothing; a move over it rests
// the editing window's scroll arrows, clears the help line and rests the player buttons.
class BottomPanelView : public editor::controls::ui::SkinnedWidget {
  Q_OBJECT
 public:
  BottomPanelView(TransportButtons& transport, editor::editwindow::ViewScroll& scroll, QWidget* parent);

  BottomPanelLayout& Layout() { return layout_; }
  // Lays the panel out for a main window W twips wide and places every control.
  void ArrangeBottomPanel(double W);
  // Texts of the labels and boxes from the state they show, and the buttons' pictures.
  struct Texts {
    std::string PlayPos, PlayStatus, Guide;
    std::array<std::string, 3> Speed;
    std::array<std::string, 4> Selection, View;  // 0 total, 1 from, 2 to
    std::string Rate, Bits, Duration, Samples;
    // The position read-outs: 1 time, 2 sample height, 3 sample number, 4 mouse at; 0 unused.
    std::array<std::string, 5> Position;
  };
  void Show(const Texts& texts);
  // `DrawDispPos`: the position box printed again from the position read-outs.
  void DrawDispPos(const std::array<std::string, 5>& position);

  PlayCtrlButton* PlayCtrl(int i) { return buttons_[static_cast<size_t>(i)]; }
  FineScrollStrip* FineScroll(int i) { return fine_[static_cast<size_t>(i)]; }
  QWidget* DispFrqVolPic() { return bands_; }
  QLabel* PlayPosLbl() { return playPos_; }
  QLabel* PlayStatusLbl() { return playStatus_; }
  QLabel* SpeedDispLbl(int i) { return speed_[static_cast<size_t>(i)]; }
  ReadOutBox* picSelViewTbl() { return table_; }
  ReadOutBox* picFileInfo() { return fileInfo_; }
  ReadOutBox* picDispPos() { return dispPos_; }
  const editor::controls::ui::BottomPanelItems& Items() const { return items_; }
  // The tempo slider, its gears and the system volume, with the models behind them.
  TempoSliderModel& Tempo() { return tempo_; }
  VolumeModel& Volume() { return volume_; }
  TempoSliderView* picTempoBG() { return tempoView_; }
  GearButton* Gear(int i) { return gears_[static_cast<size_t>(i)]; }
  SpeakerButton* picVolSpeaker() { return speaker_; }
  VolumeSlider* picVolume() { return volumeView_; }
  // UpdateTempoSliderByPer's drawing: the pointers and the two percentages.
  void DrawTempo();
  // DrawVolume: the slider and the speaker for Vol.
  void DrawVolume(int32_t vol);
  // Hides the speaker and the volume slider for the rest of the run (no mixer).
  void HideVolumeControls();

  // The pointer moved over the panel or a fine-scroll strip: the editing window's arrows rest.
  std::function<void()> OnRestArrows;
  // Keys pressed and released on the panel or its pictures, handed on unchanged.
  std::function<void(QKeyEvent*)> OnKeyDown, OnKeyUp;

  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  void LayOut() override { Paint(); }
  void OnMouseMove(double x, double y) override;
  void OnMouseDown(editor::controls::MouseButton, double, double) override {}
  void OnMouseUp(editor::controls::MouseButton, double, double) override {}

 private:
  void Paint();
  // The guide texts of the status line, the play position and the play status; true when the
  // event is done with.
  bool GuideEvent(QObject* watched, QEvent* event);
  void Place(QWidget* w, const PanelBox& box, bool sized);
  void DrawSelViewTbl(const Texts& t);
  void DrawFileInfo(const Texts& t);
  TransportButtons& transport_;
  BottomPanelLayout layout_;
  std::array<PlayCtrlButton*, 10> buttons_{};
  std::array<FineScrollStrip*, 2> fine_{};
  QWidget* bands_ = nullptr;
  QLabel* playPos_ = nullptr;
  QLabel* playStatus_ = nullptr;
  std::array<QLabel*, 3> speed_{};
  ReadOutBox* table_ = nullptr;
  ReadOutBox* fileInfo_ = nullptr;
  ReadOutBox* dispPos_ = nullptr;
  editor::controls::ui::BottomPanelItems items_;
  TempoSliderModel tempo_;
  VolumeModel volume_;
  TempoSliderView* tempoView_ = nullptr;
  std::array<GearButton*, 3> gears_{};
  SpeakerButton* speaker_ = nullptr;
  VolumeSlider* volumeView_ = nullptr;
  bool volumeHidden_ = false;
  std::array<std::string, 5> position_;
};

}  // namespace editor::mainwindow::ui
