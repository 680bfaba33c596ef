// The song window's picture buttons: registration, the control panel's arrangement, the tools,
// and what each button's click and pointer move do.
#include <algorithm>

#include "composer/engine/Globals.h"
#include "composer/skins/tables/ComposerSkinCatalog.h"
#include "composer/songwindow/HelpClues.h"
#include "composer/songwindow/ui/ComposerPictures.h"
#include "composer/songwindow/ui/MainFrm.h"
#include "composer/songwindow/ui/MessageRoutines.h"
#include "composer/songwindow/ui/SongWindowHooks.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"

namespace composer::songwindow::ui {

namespace {

// Store name under which this window's pictures and pointers are looked up; the button set and the
// skin catalog are addressed with it too.
constexpr const char* kStore = "MainFrm";

// The registered buttons in registration order, and the panel each lies in.
struct ButtonPlace {
  // The name is the key for everything: the picture is found under name plus "Normal", and
  // handlers, tool states and the hover list look the button up by the same text. Renaming one
  // means changing those strings and the store entry together.
  const char* name;
  enum { Control, Title, Tracks } panel;
};
constexpr ButtonPlace kButtons[] = {
    {"PlayAllBtn", ButtonPlace::Control},   {"PlayStopBtn", ButtonPlace::Control},
    {"BrushBtn", ButtonPlace::Control},     {"EraserBtn", ButtonPlace::Control},
    {"PlayToolBtn", ButtonPlace::Control},  {"NewBtn", ButtonPlace::Control},
    {"OpenBtn", ButtonPlace::Control},      {"SaveBtn", ButtonPlace::Control},
    {"SongTitleChgBtn", ButtonPlace::Control}, {"EmailBtn", ButtonPlace::Control},
    {"HelpBtn", ButtonPlace::Control},      {"AboutBtn", ButtonPlace::Control},
    {"DemoBtn", ButtonPlace::Control},      {"CloseImgBtn", ButtonPlace::Title},
    {"MaximizeImgBtn", ButtonPlace::Title}, {"MinimizeImgBtn", ButtonPlace::Title},
    {"RestoreImgBtn", ButtonPlace::Title},  {"TrackPlayBtn", ButtonPlace::Tracks},
    {"TrackAudioBtn", ButtonPlace::Tracks}, {"TrackAddRecBtn", ButtonPlace::Tracks},
    {"TrackAddBtn", ButtonPlace::Tracks},   {"TrackDeleteBtn", ButtonPlace::Tracks},
};

// Runs a command hook; an unbound one does nothing.
void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

// Creates each button on its panel, hands the whole list to the set with Register, and then
// attaches click and move handlers to the set by name.
void MainFrm::MakeButtons() {
  buttons_ = std::make_unique<ImageButtonSet>(kStore, true);
  std::vector<ImageButton*> list;
  for (const auto& b : kButtons) {
    QWidget* parent = b.panel == ButtonPlace::Control ? static_cast<QWidget*>(ControlFramePic)
                      : b.panel == ButtonPlace::Title ? static_cast<QWidget*>(MainTitlePic)
                                                       : static_cast<QWidget*>(TrackTitlePic);
    auto* button = new ImageButton(b.name, parent);
    const std::string normal = std::string(b.name) + "Normal";
    // The raised picture decides the button's size, so a store picture of 40 by 24 makes a button
    // of 40 by 24.
    button->resize(StorePictureSize(kStore, normal));
    button->SetPicture(StorePicture(kStore, normal));
    list.push_back(button);
  }
  // Not in kButtons and not registered, so it gets no Normal picture here, has a fixed size, and
  // takes its click straight through onClick further down.
  TrackTuneBtn = new ImageButton("TrackTuneBtn", TrackTitlePic);
  TrackTuneBtn->resize(32, 32);
  TrackTuneBtn->hide();
  buttons_->Register(list);
  // The click handlers refer to this hook object and read the hook at click time, so a command
  // bound or cleared after MakeButtons still takes effect.
  auto& hooks = Hooks();

  // Commands.
  buttons_->OnClick("PlayAllBtn", [&hooks] { Run(hooks.PlayAll); });
  buttons_->OnClick("PlayStopBtn", [&hooks] { Run(hooks.PlayStop); });
  buttons_->OnClick("BrushBtn", [this] { ChooseTool(1); });
  buttons_->OnClick("EraserBtn", [this] { ChooseTool(2); });
  buttons_->OnClick("PlayToolBtn", [this] { ChooseTool(3); });
  buttons_->OnClick("NewBtn", [&hooks] { Run(hooks.New); });
  buttons_->OnClick("OpenBtn", [&hooks] { Run(hooks.Open); });
  buttons_->OnClick("SaveBtn", [&hooks] { Run(hooks.Save); });
  buttons_->OnClick("SongTitleChgBtn", [&hooks] { Run(hooks.SongTitleChange); });
  buttons_->OnClick("EmailBtn", [&hooks] { Run(hooks.Email); });
  buttons_->OnClick("HelpBtn", [] { platform::help::ShowHelpTopic(platform::help::kTopicComposerMainFrm); });
  buttons_->OnClick("AboutBtn", [&hooks] { Run(hooks.About); });
  buttons_->OnClick("DemoBtn", [&hooks] { Run(hooks.Demo); });
  buttons_->OnClick("CloseImgBtn", [this] { close(); });
  buttons_->OnClick("MaximizeImgBtn", [this] { showMaximized(); });
  buttons_->OnClick("MinimizeImgBtn", [this] { showMinimized(); });
  buttons_->OnClick("RestoreImgBtn", [this] { showNormal(); });
  buttons_->OnClick("TrackAddBtn", [&hooks] { Run(hooks.TrackAdd); });
  buttons_->OnClick("TrackAddRecBtn", [&hooks] { Run(hooks.TrackAddRec); });
  // Makes a click handler for one of the per-track hooks. The pointer to member picks the hook,
  // and it is followed only at the click, so late binding works here as well.
  auto track = [&hooks, this](std::function<void(int32_t)> SongWindowHooks::*member) {
    return [&hooks, this, member] {
      // The tune button's "Track" property holds the track number for all four per-track buttons.
      // Whatever shows them must set it first; an unset property reads as 0.
      const int32_t t = TrackTuneBtn->property("Track").toInt();
      if (hooks.*member) (hooks.*member)(t);
    };
  };
  buttons_->OnClick("TrackPlayBtn", track(&SongWindowHooks::TrackPlay));
  buttons_->OnClick("TrackAudioBtn", track(&SongWindowHooks::TrackAudio));
  buttons_->OnClick("TrackDeleteBtn", track(&SongWindowHooks::TrackDelete));
  TrackTuneBtn->onClick = track(&SongWindowHooks::TrackTune);

  // Pointer moves: the help clue after the hover, then hiding the track's hover buttons.
  const char* hiding[] = {"NewBtn", "OpenBtn", "SaveBtn", "EmailBtn", "HelpBtn", "PlayAllBtn", "PlayStopBtn",
                          "BrushBtn", "EraserBtn", "PlayToolBtn", "TrackAddBtn", "TrackAddRecBtn"};
  for (const auto& b : kButtons) {
    const std::string name = b.name;
    // TrackPlayBtn, TrackAudioBtn and TrackDeleteBtn are missing from the list on purpose of
    // effect: moving over one of them must not hide it under the pointer.
    const bool hides = std::any_of(std::begin(hiding), std::end(hiding), [&](const char* h) { return name == h; });
    buttons_->OnMove(name, [this, name, hides] {
      // A button without a clue leaves the clue already on show as it is.
      if (const auto clue = HelpClueOf(name)) ShowHelpClue(*clue);
      if (hides) HideTrackHoverButtons();
    });
  }
  // The title-bar buttons are never shown: the window has the system's own frame.
  for (const char* name : {"CloseImgBtn", "MaximizeImgBtn", "MinimizeImgBtn", "RestoreImgBtn", "TrackPlayBtn",
                           "TrackAudioBtn", "TrackDeleteBtn"})
    buttons_->Button(name)->hide();
}

void MainFrm::PlaceControlPanel() {
  // The store gives the panel's buttons their places; the song's title and creator and the
  // tempo read-outs sit beside the tempo slider.
  for (const auto& spec : composer::skins::ComposerButtons(kStore)) {
    // The catalog may name pictures that are no button of this set, hence the null test. Buttons
    // on other panels and entries with a negative left keep their present place.
    ImageButton* b = buttons_->Button(std::string(spec.name));
    if (b && b->parentWidget() == ControlFramePic && spec.leftPx >= 0) b->move(spec.leftPx, spec.topPx);
  }
  // Finds the caption by its object name and creates it only the first time, so calling
  // PlaceControlPanel again moves the labels instead of stacking new ones.
  auto caption = [this](const char* name, const char* text, int left, int top) {
    auto* l = ControlFramePic->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
    if (!l) {
      l = new QLabel(text, ControlFramePic);
      l->setObjectName(name);
      l->setFont(ComicFont(9.75, true));
      // Mouse tracking delivers moves with no button held; without it the clue filter would see
      // nothing while the pointer merely hovers.
      l->setMouseTracking(true);
      l->installEventFilter(clueFilter_);
      l->show();
    }
    l->move(left, top);
    // The label must be fitted to its text before returning, because the callers below use its
    // width to place the value beside it.
    l->adjustSize();
    return l;
  };
  // Everything below is lined up on the slider's left edge, so the slider has to be in place
  // before this runs.
  const int left = TempoSliderImg->x();
  const QLabel* title = caption("SngTitle2Lbl", "Song Title:", left, 4);
  caption("SngCreate2Lbl", "Created by:", left, 24);
  // With the slider at x 100 and a caption 70 wide, the title starts at 176. The creator uses the
  // same caption width, which keeps both values in one column.
  SngTitleLbl->move(left + title->width() + 6, 1);
  SngCreateLbl->move(left + title->width() + 6, 21);
  // QRect's bottom is top plus height minus 1: a slider at top 50 with height 20 ends at 69, which
  // puts the tempo line at 89.
  const QLabel* tempo = caption("Label1", "Tempo:", left, TempoSliderImg->geometry().bottom() + 20);
  TempoLbl->move(left + tempo->width() + 6, tempo->y());
  // A fixed distance from the tempo's left edge, so the duration does not shift when the
  // percentage gets wider or narrower.
  SngDurLbl->move(TempoLbl->x() + 60, tempo->y());
}

// Selects the grid tool: 1 brush, 2 eraser, 3 play. Any other number is ignored and leaves tool,
// pointer and button states alone.
void MainFrm::ChooseTool(int32_t tool) {
  static const char* kTools[] = {"BrushBtn", "EraserBtn", "PlayToolBtn"};
  if (tool < 1 || tool > 3) return;
  GridTool = tool;
  // Kept for OnGridMove, which sets it as the grid's pointer. Tool 2 takes kTools[1] and so loads
  // "EraserBtnMouseIcon".
  gridToolIcon_ = StorePointer(kStore, std::string(kTools[tool - 1]) + "MouseIcon");
  // Makes the three buttons act as one choice: the chosen one stays pressed and the other two go
  // back to normal.
  for (int i = 0; i < 3; ++i)
    buttons_->Family().SetWantedState(buttons_->Family().Number(kTools[i]), i + 1 == tool ? kPressedOn : kNormal);
}

}  // namespace composer::songwindow::ui
