/*
 * Shows the beats of the user's Beats folder as a grid of pictures and lets the user play,
 * reorder, add, rename, delete and choose one. The list and the selection live in model_; handlers
 * change them there and call RefreshShowAllPic, which redraws the grid, labels, highlight and
 * scroll range from it. Add, rename and delete change the files, save the order and then reload
 * through LoadBeatFiles. The caller gets the outcome from OKClicked and CurInstrName, as OK and
 * Cancel only hide the window.
 */
#include "composer/tuneeditors/ui/BeatWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <filesystem>

#include "composer/engine/Busy.h"
#include "composer/engine/Globals.h"
#include "composer/engine/Pictures.h"
#include "composer/engine/PlayDll.h"
#include "composer/engine/PlayMod.h"
#include "composer/engine/Std1.h"
#include "composer/engine/WavFile.h"
#include "composer/songwindow/HelpClues.h"
#include "composer/songwindow/SongList.h"
#include "composer/songwindow/ui/ComposerPictures.h"
#include "composer/songwindow/ui/EventGuard.h"
#include "composer/songwindow/ui/MessageRoutines.h"
#include "composer/tuneeditors/ui/EditorPieces.h"
#include "platform/error/ProjectError.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace composer::tuneeditors::ui {

namespace eng = composer::engine;
using composer::songwindow::ShowHelpClue;
using namespace composer::songwindow::ui;

namespace {

constexpr const char* kStore = "BeatWindow";
constexpr int kGridWidth = 482, kGridHeight = 237;

// A file of Folder named Name ignoring case, or Folder + Name.
std::string Resolved(const std::string& folder, const std::string& name) {
  const std::string found = eng::ResolveFile(folder + name);
  return found.empty() ? folder + name : found;
}

// Renames the beat file From to To in Folder; a target that is another file (any case) is refused.
void RenameBeatFile(const std::string& folder, const std::string& from, const std::string& to) {
  const std::string source = Resolved(folder, from);
  const std::string existing = eng::ResolveFile(folder + to);
  // An existing target is accepted when it is the source file itself, so a rename that only
  // changes the case of letters can go through.
  if (!existing.empty() && existing != source) throw qv::ProjectError("File already exists", 58);
  std::error_code ec;
  // The error code overload is used so that a failure is reported as a ProjectError rather than a
  // filesystem exception.
  std::filesystem::rename(source, folder + to, ec);
  if (ec) throw qv::ProjectError(ec.message(), 75);
}

}  // namespace

// Shared by all windows of this type: once a beat has been added, AddClick leaves out its two
// guiding messages.
bool BeatWindow::BeatAdded = false;

BeatWindow::BeatWindow(QWidget* parent) : ComposerMessageFrm(kStore, 9405, 6105, parent) {
  SetCaption("Beat Window");
  blinkTimer_ = platform::ui::NewTimer(300, [this] { Guarded([this] { BlinkTick(); }); });
  Label1 = WhiteLabel(this, "Label1(0)", 16, 8, "Beat Choosen: ", 12);
  ChoosenPic = new QLabel(this);
  ChoosenPic->setObjectName("ChoosenPic");
  ChoosenPic->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  ChoosenPic->setStyleSheet("background: rgb(192, 192, 192);");
  ChoosenPic->setAlignment(Qt::AlignCenter);
  platform::ui::PlaceTwips(ChoosenPic, 1980, 120, 540, 540);
  NmLbl = WhiteLabel(this, "NmLbl", 172, 8, "Beat Name", 12);
  DurLbl = WhiteLabel(this, "DurLbl", 172, 32, "0.0 sec", 8.25);
  NoteLbl = WhiteLabel(this, "NoteLbl", 16, 56, "Click on a picture below to choose a beat.", 12);
  auto* frame = new QFrame(this);
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setLineWidth(2);
  platform::ui::PlaceTwips(frame, 240, 1200, 7290, 3615);
  ShowAllPic = new DrawingSurface("ShowAllPic", this);
  // The surface is a child of the window, not of the frame, so the frame's position is added; the
  // 2 pixels keep the frame's border visible.
  ShowAllPic->setGeometry(frame->x() + 2, frame->y() + 2, kGridWidth, kGridHeight);
  BlinkSelectImg = GridHighlight(ShowAllPic);
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName("VScroll1");
  platform::ui::PlaceTwips(VScroll1, 7530, 1200, 300, 3615);
  VScroll1->setRange(1, 1);
  VScroll1->setSingleStep(1);
  VScroll1->setPageStep(10);
  // rangeUpdating_ is passed along with the scroll bar because this class also moves the bar
  // itself; it is set around those changes to tell them from the user's scrolling.
  FollowGridScroll(this, VScroll1, rangeUpdating_, model_.FirstShownRow, [this] { RefreshShowAllPic(); });
  struct B {
    const char* name;
    int left, top, w, h;
    void (BeatWindow::*click)();
    const char* clue;
  };
  const B buttons[] = {
      {"AddBtn", 7980, 1500, 1200, 510, &BeatWindow::AddClick, "Adds more beats with your wav file"},
      {"RenameBtn", 7980, 2340, 1200, 510, &BeatWindow::RenameClick, "Renames the beat"},
      {"DeleteBtn", 7980, 3060, 1200, 600, &BeatWindow::DeleteClick, "This button will deletes the selected beat"},
      {"TestPlayBtn", 420, 5100, 570, 570, &BeatWindow::PlaySelectedBeat, "Play button, click on it to play selected beat"},
      {"OkBtn", 2460, 5100, 1200, 510, &BeatWindow::OkClick, "Click Ok after choosing a beat"},
      {"CancelBtn", 4140, 5100, 1200, 510, &BeatWindow::CancelClick, ""},
      {"HelpBtn", 5820, 5100, 1200, 510, &BeatWindow::HelpClick, ""},
  };
  for (const B& b : buttons) {
    ImageButton* button = AddButton(b.name, b.left, b.top, b.w, b.h, -1);
    // The member pointer is copied out because the buttons array ends with the constructor, while
    // the handler stays in use; capturing b by reference would dangle.
    auto click = b.click;
    button->onClick = [this, click] { Guarded([&] { (this->*click)(); }); };
  }
  FinishButtons();
  Buttons().Button("TestPlayBtn")->setToolTip("Play Tune");
  for (const B& b : buttons) {
    const std::string clue = b.clue;
    Buttons().OnMove(b.name, [clue] { ShowHelpClue(clue); });
  }
  ShowAllPic->onPress = [this](Qt::MouseButton b, QPointF p) { Guarded([&] { GridPress(b, p.x(), p.y()); }); };
  ShowAllPic->onMove = [this](QPointF p) {
    Guarded([&] {
      ShowHelpClue("Click on a picture to choose a beat");
      const int32_t hit = model_.HitTest(p.x(), p.y());
      // A hit of 0 means no beat under the pointer, and the empty string then removes the tooltip
      // of the beat passed before.
      ShowAllPic->setToolTip(hit ? QString::fromStdString(model_.BeatList[size_t(hit)].Name) : QString());
    });
  };
  // These widgets have no handlers of their own here, so eventFilter serves their clicks and help
  // clues. The window filters itself too, which clears the clue when the pointer is over its bare
  // area.
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, ChoosenPic, NmLbl, DurLbl, NoteLbl, BlinkSelectImg})
    w->installEventFilter(this);
  setMouseTracking(true);
  installEventFilter(this);
  HideHighlight();
}

BeatWindow::~BeatWindow() { blinkTimer_->SetEnabled(false); }

std::string BeatWindow::Folder() const { return eng::UserFolders.Beats; }

// Hands the current beat name to the model before the load, then puts the scroll bar back to the
// top. The flag covers setValue, and the single redraw follows once list and bar are both set.
void BeatWindow::LoadBeatFiles() {
  eng::BusyPointer hourglass;
  model_.CurInstrName = CurInstrName;
  model_.LoadBeatFiles(Folder());
  rangeUpdating_ = true;
  VScroll1->setValue(1);
  rangeUpdating_ = false;
  RefreshShowAllPic();
}

void BeatWindow::ShowModally() {
  setWindowModality(Qt::ApplicationModal);
  platform::ui::RunModal(*this);
}

// Moves the highlight out past the top left corner by its own size plus 5, so no part of it shows,
// and stops the blinking. RefreshShowAllPic brings it back when the selected beat is in view.
void BeatWindow::HideHighlight() {
  BlinkSelectImg->move(-(BlinkSelectImg->width() + 5), -(BlinkSelectImg->height() + 5));
  blinkTimer_->SetEnabled(false);
}

void BeatWindow::ShowFrame(int frame) { BlinkSelectImg->setPixmap(HighlightFrame(kStore, frame)); }

// Redraws the whole grid from the model and brings the labels, highlight and scroll bar into line
// with it. An empty list shows an explanation with the folder instead and returns early, leaving
// the scroll bar as it is. The selection may be outside 1..n, for instance 0 or -1, and then
// counts as none.
void BeatWindow::RefreshShowAllPic() {
  QImage& canvas = ShowAllPic->Canvas();
  canvas.fill(QColor(223, 236, 244));
  QPainter p(&canvas);
  const int32_t n = model_.BeatCount;
  if (n == 0) {
    SetText(NoteLbl, "No beat file found");
    p.setPen(QColor(255, 0, 0));
    p.setFont(ComicFont(9.75));
    const QString lines = QString::fromStdString(" No beat file found to show here.\n Beats folder: " + Folder() +
                                                 "\n This needs beat '.wav' file and 32x32 picture '.bmp' file as pair.\n"
                                                 " Please reinstall the software.");
    p.drawText(QRect(0, 0, kGridWidth, kGridHeight), Qt::AlignLeft | Qt::AlignTop, lines);
    ChoosenPic->clear();
    SetText(NmLbl, "[none]");
    SetText(DurLbl, " ");
    HideHighlight();
    BlinkSelectImg->setToolTip("");
    ShowAllPic->update();
    return;
  }
  SetText(NoteLbl, "Click on a picture below to choose a beat.");
  SetText(NmLbl, " ");
  const int32_t s = model_.SelectedBeat;
  bool selectedDrawn = false;
  for (int32_t j = 1; j <= n; ++j) {
    const GridCell c = BeatCell(j, model_.FirstShownRow);
    const QImage picture = PictureImage(model_.BeatList[size_t(j)].Picture);
    // This comes before the view test so that the chosen picture is shown even when its cell is
    // scrolled out of the grid.
    if (j == s) ChoosenPic->setPixmap(QPixmap::fromImage(picture));
    if (!CellInView(c, kGridHeight)) continue;
    if (j == s) {
      // The highlight is a widget lying over the cell, 5 pixels out on the left and top. The
      // selected beat therefore gets no coloured border.
      BlinkSelectImg->move(c.left - 5, c.top - 5);
      selectedDrawn = true;
    } else {
      // Blue marks originals and red the user's own beats; DeleteClick explains these colours to
      // the user.
      p.setPen(model_.BeatIsOriginal[size_t(j)] ? QColor(0, 0, 255) : QColor(192, 0, 0));
      // A one-pixel outline of 33 by 33 spans 34 pixels each way, so it runs just around the 32x32
      // picture without touching it.
      p.drawRect(c.left - 1, c.top - 1, 33, 33);
    }
    p.drawImage(QRect(c.left, c.top, 32, 32), picture);
  }
  p.end();
  if (s < 1 || s > n) {
    SetText(NmLbl, "[none]");
    ChoosenPic->clear();
    SetText(DurLbl, " ");
    HideHighlight();
    BlinkSelectImg->setToolTip("");
  } else {
    const eng::BeatRec& beat = model_.BeatList[size_t(s)];
    SetText(NmLbl, beat.Name);
    // The wave is loaded here, for the selected beat only, and its Count and Rate are read
    // afterwards for the duration text.
    model_.LoadBeatWave(s, Folder());
    const eng::WaveRec& w = model_.BeatList[size_t(s)].Wave;
    SetText(DurLbl, BeatDurationText(w.Count, w.Rate));
    if (selectedDrawn) {
      // Starting at -1 makes the next tick show frame 0; until then frame 10 stands. Each refresh
      // restarts this sequence, so a fresh selection looks the same every time.
      blinkStep_ = -1;
      ShowFrame(10);
      blinkTimer_->SetEnabled(true);
    } else {
      HideHighlight();
    }
    BlinkSelectImg->setToolTip(QString::fromStdString(beat.Name));
  }
  const ScrollRange range = GridScrollRange(n, kBeatColumns, kGridHeight);
  // Qt pulls the bar's value into a reduced range and signals the change, which without the flag
  // could start another redraw from inside this one.
  rangeUpdating_ = true;
  VScroll1->setEnabled(range.enabled);
  VScroll1->setMaximum(range.maximum);
  rangeUpdating_ = false;
  ShowAllPic->update();
}

void BeatWindow::BlinkTick() {
  // The step alternates between 0 and 1, the two blinking frames.
  if (++blinkStep_ > 1) blinkStep_ = 0;
  ShowFrame(blinkStep_);
}

// Takes a point in grid coordinates, from the grid itself or from eventFilter for the highlight. A
// miss keeps the selection. The redraw comes before playing or opening the menu, so the user sees
// which beat is meant.
void BeatWindow::GridPress(Qt::MouseButton button, double x, double y) {
  const int32_t hit = model_.HitTest(x, y);
  if (hit) model_.SelectedBeat = hit;
  RefreshShowAllPic();
  if (!hit) return;
  if (button == Qt::LeftButton) {
    PlaySelectedBeat();
  } else if (button == Qt::RightButton) {
    std::vector<platform::ui::MenuItem> items;
    // The menu is built in the order of kBeatMoveItems, so the chosen index serves as the item
    // number for Move; a negative index means nothing was chosen.
    for (const char* caption : kBeatMoveItems) items.push_back({caption});
    const int chosen = platform::ui::PopupMenus::Get().Popup(items);
    if (chosen >= 0) MoveClick(chosen);
  }
}

// Changes only the list in memory. The order file is written later by OkClick, or by an add,
// rename or delete; CancelClick doesn't write it.
void BeatWindow::MoveClick(int32_t item) {
  if (model_.Move(item)) RefreshShowAllPic();
}

void BeatWindow::PlaySelectedBeat() {
  const int32_t s = model_.SelectedBeat;
  if (s < 1 || s > model_.BeatCount) {
    ShowHelpClue("Click on a picture to select a beat");
    ShowMsgBox("Select a Beat first.");
    ShowHelpClue("");
    return;
  }
  model_.LoadBeatWave(s, Folder());
  // The record is copied, so the playing call gets a wave that doesn't refer into BeatList.
  const eng::WaveRec wave = model_.BeatList[size_t(s)].Wave;
  eng::PlayWave(wave, "Playing Beat", false);
}

// Saves the order even when no beat is selected. OKClicked and CurInstrName are set only for a
// valid selection, and the name has to be read before SelectedBeat is reset to 0. The window is
// hidden, not destroyed, so the caller can still read both.
void BeatWindow::OkClick() {
  eng::ComposerPlayer().StopPlay();
  SaveBeatOrder(Folder(), model_.Names());
  const int32_t s = model_.SelectedBeat;
  if (s >= 1 && s <= model_.BeatCount) {
    OKClicked = true;
    CurInstrName = model_.BeatList[size_t(s)].Name;
  }
  model_.SelectedBeat = 0;
  ShowHelpClue("");
  blinkTimer_->SetEnabled(false);
  hide();
}

// Sets OKClicked to false and leaves CurInstrName alone, so the caller keeps the beat it had.
// Files already added, renamed or deleted stay that way.
void BeatWindow::CancelClick() {
  eng::ComposerPlayer().StopPlay();
  OKClicked = false;
  ShowHelpClue("");
  model_.SelectedBeat = 0;
  blinkTimer_->SetEnabled(false);
  hide();
}

// Closing by the window frame counts as Cancel, so playing and blinking stop here as well.
void BeatWindow::closeEvent(QCloseEvent* e) {
  Guarded([this] { CancelClick(); });
  e->accept();
}

void BeatWindow::HelpClick() {
  ShowHelpClue("");
  platform::help::ShowHelpTopic(platform::help::kTopicComposerBeatWindow);
}

void BeatWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) Guarded([this] { HelpClick(); });
}

// Asks for a sound and a picture, then copies both into the Beats folder under one new base name.
// Nothing is written there until both are chosen, so leaving either dialog only ends the command.
// The settings remember each folder for the next time.
void BeatWindow::AddClick() {
  TrapErrors("Error adding beat", [&] {
    const std::string folder = Folder();
    ShowHelpClue("Choose a wav file and small (32x32) bmp picture file");
    if (!BeatAdded) ShowMsgBox("Select a .wav file to add as a new beat.");
    platform::ui::FileDialogOptions o;
    o.title = "Please select a .wav file to use";
    o.defaultExt = "wav";
    o.filter = "Wave files(*.wav)|*.wav|All files|*.*";
    o.initialDir = eng::GetIniValue("General", "WavFileSelPath", "");
    const auto sound = platform::ui::CommonDialogs::Get().OpenFile(o);
    if (!sound || sound->empty()) return;
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole string is the
    // title.
    const std::string title = sound->substr(sound->find_last_of('/') + 1);
    const eng::WaveRec header = eng::LoadWaveFile(*sound, true);
    if (header.Count == 0) {
      ShowHelpClue("");
      ShowMsgBox("Failed to load wav file.");
      return;
    }
    if (const std::string at = composer::songwindow::FolderOfPath(*sound); !at.empty())
      eng::SetIniValue("General", "WavFileSelPath", at);
    // Frames divided by the rate give seconds: 88200 at 44100 are 2 seconds and bring no message.
    // A rate of 0 counts as no duration instead of being divided by.
    const float d = header.Rate > 0 ? static_cast<float>(header.Count) / static_cast<float>(header.Rate) : 0.0f;
    if (d > 3) ShowMsgBox("The duration of this file is " + ShortSeconds(d) + " seconds,", "This will be trimmed to 3 seconds.");
    if (!BeatAdded) ShowMsgBox("Now select a picture (32x32) file to use for this new beat.");
    platform::ui::FileDialogOptions q;
    q.title = "Please select a picture file (32x32) to use";
    q.defaultExt = "bmp";
    q.filter = "Picture files(*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif|All files|*.*";
    q.initialDir = eng::GetIniValue("General", "PictureSelectPath", eng::InstallFolders.Stars);
    const auto pictureFile = platform::ui::CommonDialogs::Get().OpenFile(q);
    if (!pictureFile || pictureFile->empty()) return;
    const eng::PicturePtr picture = eng::LoadPictureOrBlank(*pictureFile);
    if (const std::string at = composer::songwindow::FolderOfPath(*pictureFile); !at.empty())
      eng::SetIniValue("General", "PictureSelectPath", at);
    const std::string file = NewBeatFileName(folder, title);
    // copy_file refuses to overwrite, so the name from NewBeatFileName must not be in use;
    // otherwise it throws.
    std::filesystem::copy_file(*sound, folder + file);
    // Drops the last three characters and keeps the dot: "drum2.wav" becomes "drum2.bmp".
    const std::string picturePath = folder + file.substr(0, file.size() >= 3 ? file.size() - 3 : 0) + "bmp";
    eng::DeleteFileSafe(picturePath);
    // Whatever format was chosen, the picture is written as BMP, since the beat needs a ".bmp"
    // partner. A failed save only returns false, so it is turned into an error here.
    if (!PictureImage(picture).save(QString::fromStdString(picturePath), "BMP"))
      throw qv::ProjectError("The picture file could not be written: " + picturePath, 75);
    BeatAdded = true;
    const std::string chosenName = LowerAscii(title.substr(0, title.size() >= 4 ? title.size() - 4 : 0));
    const std::string newName = LowerAscii(file.substr(0, file.size() >= 4 ? file.size() - 4 : 0));
    // The old index would mean little after the reload, so it is made invalid and the new beat is
    // handed over by name.
    model_.SelectedBeat = -1;
    model_.NameAfterLoad = newName;
    // Both names are in lower case, so a difference means that NewBeatFileName chose another name,
    // and the user is told which.
    if (newName != chosenName) {
      ShowHelpClue("");
      ShowMsgBox("\"" + chosenName + "\" already exists", "New beat is added as " + newName);
    }
    // Saved before the reload because the list may hold moves that are not in the order file yet.
    SaveBeatOrder(folder, model_.Names());
    LoadBeatFiles();
  }, true, true);
}

void BeatWindow::RenameClick() {
  const int32_t s = model_.SelectedBeat;
  if (s < 1 || s > model_.BeatCount) {
    ShowHelpClue("Click on a picture to select a beat");
    ShowMsgBox("Select a beat to rename.");
    ShowHelpClue("");
    return;
  }
  const std::string old = model_.BeatList[size_t(s)].Name;
  if (model_.BeatIsOriginal[size_t(s)]) {
    ShowHelpClue("Can not rename");
    ShowMsgBox("\"" + old + "\" is an original Beat from " + eng::BrandWord, "Renaming is not possible.");
    ShowHelpClue("");
    return;
  }
  TrapErrors("Error renaming beat", [&] {
    ShowHelpClue("Enter a new name for this beat");
    std::string name = AskInputText(old, "Enter the new name");
    if (name.empty()) return;
    // Cleaned before the comparison, so a name that only differs by replaced characters still
    // counts as unchanged.
    eng::ReplaceInvalidFileChars(name);
    if (name == old) return;
    const std::string folder = Folder();
    // Sound and picture share a base name, so both files are renamed; an exception from the first
    // leaves the second untouched.
    RenameBeatFile(folder, old + ".wav", name + ".wav");
    RenameBeatFile(folder, old + ".bmp", name + ".bmp");
    // The list gets the new name before the order is saved, so the renamed beat keeps its place
    // after the reload.
    model_.BeatList[size_t(s)].Name = name;
    SaveBeatOrder(folder, model_.Names());
    model_.SelectedBeat = -1;
    model_.NameAfterLoad = name;
    LoadBeatFiles();
  }, true, true);
}

// Refuses originals and asks before deleting both files of the pair. Only the answer 1 goes on.
void BeatWindow::DeleteClick() {
  const int32_t s = model_.SelectedBeat;
  if (s < 1 || s > model_.BeatCount) {
    ShowHelpClue("Click on a picture to select a beat");
    ShowMsgBox("Select a beat to delete.");
    ShowHelpClue("");
    return;
  }
  ShowHelpClue("This will delete the selected beat");
  if (model_.BeatIsOriginal[size_t(s)]) {
    ShowHelpClue("Blue bordered are originals, red bordered are your new beats");
    ShowMsgBox("This an original Beat from " + eng::BrandWord, "It can not be deleted.");
    ShowHelpClue("");
    return;
  }
  TrapErrors("Error deleting beat", [&] {
    const std::string name = model_.BeatList[size_t(s)].Name;
    ShowHelpClue("Click Yes to delete, No to keep");
    if (AskYesNo("Are you sure to delete this Beat?", "Beat name: " + name, "Confirm Delete Beat") != 1) return;
    ShowHelpClue("");
    // Deleting the last of 5 beats moves the selection to 4. Elsewhere the number stays, which
    // after the list closes up belongs to the following beat.
    if (s == model_.BeatCount) model_.SelectedBeat = s - 1;
    const std::string folder = Folder();
    eng::DeleteFileSafe(Resolved(folder, name + ".wav"));
    eng::DeleteFileSafe(Resolved(folder, name + ".bmp"));
    SaveBeatOrder(folder, model_.Names());
    LoadBeatFiles();
  }, true, true);
}

bool BeatWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == BlinkSelectImg && e->type() == QEvent::MouseButtonPress) {
    const auto* m = static_cast<QMouseEvent*>(e);
    Guarded([&] {
      // The highlight covers the selected cell and takes its clicks. Its position is already in
      // grid coordinates, so its centre is passed on as the pressed point and the click acts as
      // one on the beat below.
      GridPress(m->button(), BlinkSelectImg->x() + BlinkSelectImg->width() / 2.0,
                BlinkSelectImg->y() + BlinkSelectImg->height() / 2.0);
    });
    return true;
  }
  if (watched == ChoosenPic && e->type() == QEvent::MouseButtonPress) {
    Guarded([this] { PlaySelectedBeat(); });
    return true;
  }
  // Events other than mouse moves go on unchanged, and moves do too, as the filter returns false
  // after setting the clue.
  if (e->type() != QEvent::MouseMove) return false;
  Guarded([&] {
    const int32_t s = model_.SelectedBeat;
    const bool selected = s >= 1 && s <= model_.BeatCount;
    if (watched == BlinkSelectImg) {
      ShowHelpClue(selected ? "This is the chosen Beat. Click on it to play" : "");
      BlinkSelectImg->setToolTip(selected ? QString::fromStdString(model_.BeatList[size_t(s)].Name) : QString());
    } else if (watched == ChoosenPic) {
      ShowHelpClue("That shows the selected beat, click on it to play this beat");
    } else if (watched == NmLbl) {
      ShowHelpClue("That shows the name of the selected beat");
    } else if (watched == DurLbl) {
      ShowHelpClue("That shows the duration of the selected beat");
    } else {
      // Reached for the plain labels and the window itself, which removes the clue of the widget
      // just left.
      ShowHelpClue("");
    }
  });
  return false;
}

// Registers how to make the window, so that code using Choosers needs only the BeatWindowPort
// type. The owner is looked up when a window is made, not at registration.
void BindTuneEditorWindows() {
  Choosers().LoadBeatWindow = [] {
    return std::unique_ptr<BeatWindowPort>(new BeatWindow(platform::ui::OwnerWindow()));
  };
}

}  // namespace composer::tuneeditors::ui
