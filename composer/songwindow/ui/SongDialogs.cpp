/*
 * Runs the song list window and the two name dialogs: it builds their controls in code, keeps the
 * help clue in step with the mouse and carries out the button clicks. For the song list,
 * InitilizeThisWindow has to follow construction, because captions, visible controls and list
 * content depend on the mode. The OK handlers check the input, set OKClicked and hide the window;
 * opening, saving or retitling is left to the caller. Copy, rename and delete change files in the
 * Songs folder and then refill names_, whose indexes match the list rows. Export mixes the open
 * song and writes it to a file the user picks.
 */
#include "composer/songwindow/ui/SongDialogs.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "composer/engine/Globals.h"
#include "composer/engine/SongMixdown.h"
#include "composer/engine/Std1.h"
#include "composer/engine/WavFile.h"
#include "composer/engine/WmaExport.h"
#include "composer/songwindow/HelpClues.h"
#include "composer/songwindow/SongList.h"
#include "composer/songwindow/ui/ComposerPictures.h"
#include "composer/songwindow/ui/EventGuard.h"
#include "composer/songwindow/ui/MessageRoutines.h"
#include "platform/error/ProjectError.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Messages.h"

namespace composer::songwindow::ui {

namespace eng = composer::engine;

namespace {

// The dialogs' scale is pixels; their builders take twips (15 to the pixel).
constexpr int kTw = 15;

// Takes its place in pixels, unlike AddButton, which takes twips. Mouse tracking makes Qt send
// moves without a pressed button, which the forms' event filters need to change the help clue.
QLabel* AddLabel(QWidget* parent, const char* name, const QRect& px, const std::string& text,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* l = new QLabel(QString::fromStdString(text), parent);
  l->setObjectName(name);
  l->setFont(ComicFont(12));
  l->setStyleSheet("color: rgb(255, 255, 255); background: transparent;");
  l->setAttribute(Qt::WA_TranslucentBackground);
  l->setAlignment(align);
  l->setGeometry(px);
  l->setMouseTracking(true);
  return l;
}

QLineEdit* AddTextBox(QWidget* parent, const char* name, const QRect& px) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  t->setFont(ComicFont(12));
  t->setGeometry(px);
  t->setMouseTracking(true);
  return t;
}

// Keeps Box's text through Filter as it changes, the caret where it was.
void KeepFiltered(QLineEdit* box, bool barToo) {
  // Calling setText here fires textChanged again. The nested call ends at the comparison as long
  // as FilterName leaves its own result unchanged; a filter that kept altering its output would
  // recurse without end.
  QObject::connect(box, &QLineEdit::textChanged, box, [box, barToo](const QString& text) {
    const std::string filtered = FilterName(text.toStdString(), barToo);
    if (filtered == text.toStdString()) return;
    // The caret is read first because setText moves it to the end of the text. If the filtered
    // text is shorter, Qt limits the restored position to its length.
    const int caret = box->cursorPosition();
    box->setText(QString::fromStdString(filtered));
    box->setCursorPosition(caret);
  });
}

// Strips spaces only, so tabs stay. For "  a b " the first non-space is at 2 and the last at 4,
// which gives three characters, "a b". Text made of spaces alone gives an empty string, so callers
// can use this as a blank test.
std::string Trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A ProjectError carries its message in Description(), so it is asked for first; other exceptions
// fall back to what().
std::string Described(const std::exception& e) {
  const auto* pe = dynamic_cast<const qv::ProjectError*>(&e);
  return pe ? pe->Description() : std::string(e.what());
}

// The folder the export dialogs open in: the folder of the last export while it still exists,
// else the user's Songs folder (never the program's working folder).
std::string ExportFolder() {
  const std::string last = eng::GetIniValue("General", "WavFileSelPath", "");
  // With an error code, is_directory answers false for a path it cannot examine instead of
  // throwing, so a vanished folder simply leads to the Songs folder.
  std::error_code ec;
  if (!last.empty() && std::filesystem::is_directory(last, ec)) return last;
  return eng::UserFolders.Songs;
}

void ErrorBox(const std::string& text) {
  platform::ui::MsgBox(text, platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, eng::ProductName);
}

}  // namespace

// ---- The song list ----

SongSelFrm::SongSelFrm(QWidget* parent) : ComposerMessageFrm("SongSelFrm", 7125, 5760, parent) {
  // The title spans the list: the stand-in font runs wider than the designed one.
  ListTitleLbl = AddLabel(this, "ListTitleLbl", {12, 20, 329, 23}, "");
  SngNmLst = new QListWidget(this);
  SngNmLst->setObjectName("SngNmLst");
  SngNmLst->setFont(ComicFont(12));
  SngNmLst->setGeometry(12, 44, 329, 211);
  SngNmLst->setMouseTracking(true);
  TextTitleLbl = AddLabel(this, "TextTitleLbl", {12, 268, 327, 27}, "");
  SongNmLbl = AddLabel(this, "SongNmLbl", {12, 296, 87, 27}, "Song name:", Qt::AlignCenter);
  SongNameTxt = AddTextBox(this, "SongNameTxt", {100, 296, 241, 26});
  KeepFiltered(SongNameTxt, false);
  struct B {
    const char* name;
    QRect px;
    void (SongSelFrm::*click)();
  };
  // A null click marks the two export buttons. Their shared handler calls ExportClick and tells
  // the format by the button's name.
  const B buttons[] = {
      {"HelpBtn", {304, 336, 80, 34}, &SongSelFrm::HelpClick},     {"OkBtn", {72, 336, 80, 34}, &SongSelFrm::OkClick},
      {"CancelBtn", {192, 336, 80, 34}, &SongSelFrm::CancelClick}, {"RenameBtn", {360, 72, 100, 36}, &SongSelFrm::RenameClick},
      {"DeleteBtn", {360, 120, 100, 36}, &SongSelFrm::DeleteClick}, {"CopyBtn", {360, 24, 100, 36}, &SongSelFrm::CopyClick},
      {"SavWavBtn", {360, 240, 100, 44}, nullptr},                  {"SavWmaBtn", {360, 176, 100, 44}, nullptr},
  };
  for (const B& b : buttons) {
    // The table is in pixels and AddButton wants twips: OkBtn's left edge of 72 becomes 1080 and
    // its width of 80 becomes 1200.
    ImageButton* button = AddButton(b.name, b.px.x() * kTw, b.px.y() * kTw, b.px.width() * kTw, b.px.height() * kTw, -1);
    // The handler outlives this constructor's local table, so it captures copies of the name and
    // the member pointer, not the loop reference.
    const std::string name = b.name;
    auto click = b.click;
    button->onClick = [this, click, name] {
      Guarded([&] {
        if (click) (this->*click)();
        else ExportClick(name == "SavWmaBtn");
      });
    };
  }
  FinishButtons();
  // The help clues of the buttons (after their raise); the exports only rise.
  for (const char* name : {"OkBtn", "CopyBtn", "RenameBtn", "DeleteBtn", "CancelBtn", "HelpBtn"}) {
    const std::string n = name;
    Buttons().OnMove(n, [this, n] {
      if (n == "OkBtn")
        ShowHelpClue(mode_ == 1 ? "Click Ok to open the selected song" : "Click Ok to save the song to the name entered");
      else if (n == "CopyBtn") ShowHelpClue("Copy button, select a song and use this button to copy it to make one more");
      else if (n == "RenameBtn") ShowHelpClue("Rename button, select a song and use this button to change it's name");
      else if (n == "DeleteBtn") ShowHelpClue("Delete button, select a song and use this button to delete it");
      else ShowHelpClue("");
    });
  }
  // Mouse moves over the list's rows go to its viewport, not to the list widget, so both need the
  // filter.
  for (QWidget* w : std::initializer_list<QWidget*>{ListTitleLbl, SngNmLst, SngNmLst->viewport(), TextTitleLbl, SongNmLbl,
                                                    SongNameTxt})
    w->installEventFilter(this);
  setMouseTracking(true);
  installEventFilter(this);
  // When names_ is empty the list holds only its placeholder, whose text must not reach the name
  // box.
  connect(SngNmLst, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (!names_.empty() && item) SongNameTxt->setText(item->text());
  });
}

// Any mode other than 2 is taken as open mode. There the save controls are hidden and the list
// grows into their space, ending at pixel 313 (56 + 257) instead of 255 (44 + 211).
void SongSelFrm::InitilizeThisWindow(int32_t mode) {
  mode_ = mode == 2 ? 2 : 1;
  const bool save = mode_ == 2;
  SetCaption(save ? " Save song" : " Open song");
  ListTitleLbl->setText(save ? " List of available songs" : " Select a song and click OK to open");
  ListTitleLbl->move(12, save ? 20 : 32);
  SngNmLst->setGeometry(12, save ? 44 : 56, 329, save ? 211 : 257);
  TextTitleLbl->setText(" Check the song name and Click OK to save");
  for (QWidget* w : std::initializer_list<QWidget*>{TextTitleLbl, SongNmLbl, SongNameTxt, Buttons().Button("SavWavBtn"),
                                                    Buttons().Button("SavWmaBtn")})
    w->setVisible(save);
  FillList();
}

int32_t SongSelFrm::HelpTopic() const {
  return mode_ == 2 ? platform::help::kTopicComposerSaveSong : platform::help::kTopicComposerOpenSong;
}

// The parts are joined without a separator, so UserFolders.Songs has to end with one.
std::string SongSelFrm::SongPath(const std::string& name) const { return eng::UserFolders.Songs + name + kSongExtension; }

// The placeholder goes into the widget but not into names_, so with no songs the widget has one
// row while names_ is empty. Code that turns a row into a name must therefore test names_ first.
// Clearing the widget also loses the selection, which is why the file commands select a row again
// afterwards.
void SongSelFrm::FillList() {
  SngNmLst->clear();
  names_ = ListSongNames(eng::UserFolders.Songs);
  for (const auto& n : names_) SngNmLst->addItem(QString::fromStdString(n));
  if (names_.empty()) SngNmLst->addItem(mode_ == 2 ? " " : "No song found");
}

// Clamping lets callers pass a row from before a refill: after deleting row 4 of five songs, 4
// becomes 3, the new last row. The empty case has to leave first, since an upper bound of -1 would
// be invalid for std::clamp.
void SongSelFrm::SelectRow(int index) {
  if (names_.empty()) return;
  index = std::clamp(index, 0, int(names_.size()) - 1);
  SngNmLst->setCurrentRow(index);
  SongNameTxt->setText(QString::fromStdString(names_[size_t(index)]));
}

std::string SongSelFrm::Selected(const char* message) {
  const int row = SngNmLst->currentRow();
  // Qt keeps the current row apart from the selection, so a row can be current without being
  // highlighted. Both are required here, so that a command acts only on a song the user sees
  // selected.
  if (!names_.empty() && row >= 0 && row < int(names_.size()) && SngNmLst->currentItem() &&
      SngNmLst->currentItem()->isSelected())
    return names_[size_t(row)];
  ShowHelpClue("Click on the song name in the list to select one");
  ShowMsgBox(message);
  ShowHelpClue("");
  return {};
}

// Open mode answers with the highlighted song, save mode with the text in the name box. An early
// return leaves the window open for another try.
void SongSelFrm::OkClick() {
  ShowHelpClue("");
  if (mode_ == 1) {
    const std::string s = Selected("Song not selected.");
    if (s.empty()) return;
    NameSelected = s;
    OKClicked = true;
    hide();
    return;
  }
  const std::string t = SongNameTxt->text().toStdString();
  // Outer spaces are ignored only for this blank test; the name is compared and handed back as
  // typed.
  if (Trimmed(t).empty()) {
    ShowHelpClue("Type a name in song name text box");
    ShowMsgBox("Please enter a song name.");
    ShowHelpClue("");
    return;
  }
  // Saving under the open song's own title needs no question. With "Waltz" open, "waltz" is
  // accepted at once, while "Polka" asks first if the list has it. Only answer 1 goes on to
  // overwrite.
  if (!eng::SameTextIgnoringCase(t, eng::OpenSong.Title) && ContainsIgnoringCase(names_, t)) {
    ShowHelpClue("Recommended to click 'No' and then save with another name");
    const int32_t answer = AskYesNo("A song with this name already exists: " + t, "Do you wish to overwrite?");
    ShowHelpClue("");
    if (answer != 1) return;
  }
  NameSelected = t;
  OKClicked = true;
  hide();
}

// OKClicked is left alone, so it stays false unless OK was accepted, and the caller can tell a
// cancel by it.
void SongSelFrm::CancelClick() {
  ShowHelpClue("");
  hide();
}

void SongSelFrm::HelpClick() { platform::help::ShowHelpTopic(HelpTopic()); }

void SongSelFrm::keyPressEvent(QKeyEvent* e) {
  // The picture buttons take no keyboard role: only F1 acts.
  if (e->key() == Qt::Key_F1) Guarded([this] { HelpClick(); });
}

void SongSelFrm::CopyClick() {
  const std::string s = Selected("Select a song to copy");
  if (s.empty()) return;
  // The row is noted before FillList clears the list. Selecting it again restores the position,
  // not the name, so another song may be highlighted if the copy is listed further up.
  const int row = SngNmLst->currentRow();
  TrapErrors("Error Copying file", [&] {
    const std::string c = CopyNameFor(s, names_);
    // Without an overwrite option copy_file throws when the target exists, so a copy cannot
    // replace a song; the exception goes to TrapErrors.
    std::filesystem::copy_file(SongPath(s), SongPath(c));
    FillList();
    SelectRow(row);
    ShowMsgBox("The song \"" + s + "\"", "is copied to \"" + c + "\"");
  }, true);
}

void SongSelFrm::RenameClick() {
  const std::string s = Selected("Select a song to rename.");
  if (s.empty()) return;
  TrapErrors("Error Renaming file", [&] {
    std::string r = AskInputText(s, "Enter the new name:");
    // An empty answer ends the command quietly, with nothing renamed.
    if (r.empty()) return;
    // The name is changed in place before the tests below, so they look at the file name that will
    // really be used.
    eng::ReplaceInvalidFileChars(r);
    // names_ shows the folder as it was when last listed and is compared ignoring case; FileExists
    // also catches a file that appeared since. Because the old name is in names_ too, changing
    // only the case of a name is refused here.
    if (ContainsIgnoringCase(names_, r) || eng::FileExists(SongPath(r))) {
      ShowMsgBox("A song with this name already exists", r, "Rename Failed");
      return;
    }
    // The names differ from every song ignoring case, so nothing is replaced.
    std::filesystem::rename(SongPath(s), SongPath(r));
    FillList();
    // The renamed song may now stand in another row, so it is looked up by its new name instead of
    // its old position.
    SngNmLst->setCurrentRow(-1);
    for (size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == r) SelectRow(int(i));
  }, true);
}

void SongSelFrm::DeleteClick() {
  const std::string s = Selected("Select a song to delete.");
  if (s.empty()) return;
  const int row = SngNmLst->currentRow();
  TrapErrors("Error Deleting file", [&] {
    ShowHelpClue("Click Yes to delete, No to keep");
    if (AskYesNo("Do you want to delete this song?", s) == 1) {
      eng::DeleteFileSafe(SongPath(s));
      FillList();
      // The same row now holds the song that followed the deleted one, or the clamped last song if
      // the deleted one was at the end.
      SelectRow(row);
    }
    ShowHelpClue("");
  }, true);
}

// Asks for a file, remembers its folder, mixes the song, writes it and reports the result. Leaving
// the file dialog without a name ends the command with this window still open.
void SongSelFrm::ExportClick(bool wma) {
  const std::string ext = wma ? ".wma" : ".wav";
  const std::string kind = wma ? "(.wma)" : "(.wav)";
  try {
    ShowHelpClue("Select " + std::string(wma ? "wma" : "wav") + " file name to save the song as audio " + kind + " file");
    platform::ui::FileDialogOptions o;
    o.initialDir = ExportFolder();
    o.fileName = eng::OpenSong.Title + ext;
    o.overwritePrompt = true;
    o.title = wma ? "Please select a WMA file name to save" : "Please select a .wav file to save";
    o.defaultExt = wma ? "wma" : "wav";
    o.filter = wma ? "Windows Media Audio files(*.wma)|*.wma|All files|*.*" : "Wave files(*.wav)|*.wav|All files|*.*";
    const auto chosen = platform::ui::CommonDialogs::Get().SaveFile(o);
    if (!chosen || Trimmed(*chosen).empty()) {
      ShowHelpClue("");
      return;
    }
    const ExportTarget target = ExportTargetFor(*chosen, ext);
    const std::string folder = FolderOfPath(target.path);
    // The folder is stored before mixing, so it is remembered even if the export fails later. A
    // path without a folder part leaves the earlier setting in place.
    if (!folder.empty()) eng::SetIniValue("General", "WavFileSelPath", folder);
    ShowHelpClue("Saving the song as audio " + kind + " file");
    // The writers below take OpenSong.SongWave, so the mix has to come before them.
    eng::MixSong();
    ShowHelpClue("");
    // The writers replace a file only once the new one is complete; a file there whose folder
    // refuses writing cannot be replaced.
    if (eng::FileExists(target.path) && ::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0) {
      // Reached only when the target already exists. A new file in a folder that refuses writing
      // goes on to the writer and ends in the failure message below. This return keeps the window
      // open.
      ShowMsgBox("File could not be deleted.", target.path);
      return;
    }
    const bool written = wma ? eng::SaveWmaFile(eng::OpenSong.SongWave, target.path)
                             : eng::SaveWaveFile(eng::OpenSong.SongWave, target.path);
    if (written && eng::FileExists(target.path))
      ShowMsgBox("Good! Your song is saved as audio " + kind + " file", target.fileName);
    else
      ShowMsgBox("Failed to save the song as audio " + kind + " file.");
    // The window closes after either message. OKClicked is not set, so the caller does not take an
    // export for a confirmed save.
    hide();
  } catch (const std::exception& e) {
    // An exception skips the clearing above, so the "Saving" clue is removed here. The window
    // stays open.
    ShowHelpClue("");
    ErrorBox(std::string(wma ? "Error saving song to wma" : "Error saving song to wav file") + "\r\n" + Described(e));
  }
}

// Returns false in every case, so the watched controls still receive their moves. Labels and the
// form itself fall into the last branch, which blanks a clue left by the list or the name box.
bool SongSelFrm::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::MouseMove) return false;
  Guarded([&] {
    if (watched == SngNmLst || watched == SngNmLst->viewport())
      ShowHelpClue(mode_ == 1 ? "Click on a song name to select" : "List of available songs");
    else if (watched == SongNameTxt)
      ShowHelpClue("Type your song name here");
    else
      ShowHelpClue("");
  });
  return false;
}

// ---- The name dialogs ----

NameFrm::NameFrm(const Design& d, QWidget* parent)
    : ComposerMessageFrm(d.name, d.widthTwips, d.heightTwips, parent), nameClue_(d.nameClue), helpTopic_(d.helpTopic) {
  // Design gives the form size in twips but the other places in pixels, hence the kTw factors on
  // the buttons alone: an okLeft of 152 is passed as 2280.
  SetCaption(d.caption);
  Label1[0] = AddLabel(this, "Label1(0)", {8, 12, 104, 23}, d.nameCaption);
  Label1[1] = AddLabel(this, "Label1(1)", {8, 48, 104, 23}, " Created by:");
  NameTxt = AddTextBox(this, "NameTxt", {104, 8, 272, 28});
  CreatedTxt = AddTextBox(this, "CreatedTxt", {104, 48, d.createdWidth, d.createdHeight});
  // Only the name is filtered; the creator text stays as typed.
  KeepFiltered(NameTxt, true);
  OkBtn = AddButton("OkBtn", d.okLeft * kTw, d.buttonsTop * kTw, 80 * kTw, 34 * kTw, -1);
  CancelBtn = AddButton("CancelBtn", d.cancelLeft * kTw, d.buttonsTop * kTw, 80 * kTw, 34 * kTw, -1);
  OkBtn->onClick = [this] { Guarded([this] { OkClick(); }); };
  CancelBtn->onClick = [this] { Guarded([this] { CancelClick(); }); };
  FinishButtons();
  for (QWidget* w : std::initializer_list<QWidget*>{Label1[0], Label1[1], NameTxt, CreatedTxt}) w->installEventFilter(this);
  setMouseTracking(true);
  installEventFilter(this);
}

void NameFrm::CancelClick() { hide(); }

void NameFrm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) Guarded([this] { platform::help::ShowHelpTopic(helpTopic_); });
}

bool NameFrm::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::MouseMove) return false;
  Guarded([&] {
    if (watched == NameTxt) ShowHelpClue(nameClue_);
    else if (watched == CreatedTxt) ShowHelpClue("You can type your name here");
    else ShowHelpClue("");
  });
  return false;
}

// The numbers follow Design's order: a creator box of 272 by 31 pixels, OK at 152, Cancel at 248
// and the button row at 96. The form's 5880 by 2085 twips are 392 by 139 pixels.
SongTitleFrm::SongTitleFrm(QWidget* parent)
    : NameFrm({"SongTitleFrm", 5880, 2085, " Change Song Title", " Song Title :", 272, 31, 152, 248, 96,
               "You can change the name of this song here", "", platform::help::kTopicComposerSongTitleFrm},
              parent) {}

void SongTitleFrm::OkClick() {
  ShowHelpClue("");
  const std::string name = NameTxt->text().toStdString();
  if (Trimmed(name).empty()) {
    ShowMsgBox("Please enter the Song Title.");
    return;
  }
  // The title comparison comes first because the open song's own file may exist under that name:
  // with "Waltz" open, "waltz" passes without the file test, while another song's name is refused.
  if (!eng::SameTextIgnoringCase(name, eng::OpenSong.Title) &&
      eng::FileExists(eng::UserFolders.Songs + name + kSongExtension)) {
    ShowMsgBox("A song with this name already exists.", "Please type another name.");
    return;
  }
  OKClicked = true;
  hide();
}

TuneNameFrm::TuneNameFrm(QWidget* parent)
    : NameFrm({"TuneNameFrm", 5835, 2085, " Enter Tune Name and your name", " Tune Name:", 200, 28, 120, 224, 88,
               "Type the name of this Tune here", "", platform::help::kTopicComposerTuneNameFrm},
              parent) {}

void TuneNameFrm::OkClick() {
  ShowHelpClue("");
  if (Trimmed(NameTxt->text().toStdString()).empty()) {
    ShowMsgBox("Please enter a Tune name.");
    return;
  }
  // OKClicked is the sign of acceptance; the caller then reads the texts from the boxes of the
  // hidden dialog.
  OKClicked = true;
  hide();
}

}  // namespace composer::songwindow::ui
