/*
 * Carries out the song window's file, mail, about, demo and title commands, which reach it through
 * the shared hook table. New and Open stop playback, replace the engine's open song and finish in
 * AfterWholeSongChange, which redraws the window and marks the song unchanged. Save and the title
 * dialog edit the same open song and keep its changed flag in step. An event filter also lets the
 * title picture drag the window and the title labels open the title dialog.
 */
#include "composer/songwindow/ui/SongCommands.h"

#include <QMouseEvent>

#include "composer/engine/Globals.h"
#include "composer/engine/MailSong.h"
#include "composer/engine/PlayDll.h"
#include "composer/engine/PlayMod.h"
#include "composer/engine/SongFile.h"
#include "composer/engine/SongMixdown.h"
#include "composer/engine/SongModel.h"
#include "composer/engine/Std1.h"
#include "composer/engine/WmaExport.h"
#include "composer/songwindow/HelpClues.h"
#include "composer/songwindow/SongList.h"
#include "composer/songwindow/ui/AboutFrm.h"
#include "composer/songwindow/ui/CompanionWindows.h"
#include "composer/songwindow/ui/EventGuard.h"
#include "composer/songwindow/ui/MainFrm.h"
#include "composer/songwindow/ui/MessageRoutines.h"
#include "composer/songwindow/ui/SongDialogs.h"
#include "composer/songwindow/ui/SongWindowHooks.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Messages.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace composer::songwindow::ui {

namespace eng = composer::engine;

namespace {

// Callers set OKClicked to false before this and read it afterwards, so a dialog closed in another
// way counts as cancelled.
template <typename Frm>
void ShowModal(Frm& frm) {
  frm.setWindowModality(Qt::ApplicationModal);
  platform::ui::CenterOnParent(frm);
  platform::ui::RunModal(frm);
}

}  // namespace

// The table is created on the first call, so binders such as BindRecorder can fill it whatever
// order they run in.
CompanionWindowMakers& Companions() {
  static CompanionWindowMakers makers;
  return makers;
}

// The window is the QObject parent and deletes this object. Its title picture is copied into
// titlePic_ so that eventFilter need not read it from a window that is being destroyed.
SongCommands::SongCommands(MainFrm& window) : QObject(&window), window_(window), titlePic_(window.MainTitlePic) {
  auto& h = Hooks();
  h.New = [this] { New(); };
  h.Open = [this] { Open(); };
  h.Save = [this] { Save(); };
  h.Email = [this] { Email(); };
  h.About = [this] { About(); };
  h.Demo = [this] { Demo(); };
  h.SongTitleChange = [this] { SongTitleChange(); };
  titlePic_->installEventFilter(this);
  for (QWidget* label : {static_cast<QWidget*>(window_.SngTitleLbl), static_cast<QWidget*>(window_.SngCreateLbl)})
    label->installEventFilter(this);
  for (const char* name : {"SngTitle2Lbl", "SngCreate2Lbl"})
    if (auto* l = window_.ControlFramePic->findChild<QWidget*>(name)) l->installEventFilter(this);
}

// The hooks hold lambdas that capture this object, so they must be emptied before it goes.
SongCommands::~SongCommands() {
  auto& h = Hooks();
  h.New = h.Open = h.Save = h.Email = h.About = h.Demo = h.SongTitleChange = nullptr;
}

// For a song replaced as a whole, not for edits. The flag is cleared last, so a change mark set
// during the redraws does not survive.
void SongCommands::AfterWholeSongChange() {
  window_.DrawTracksAll();
  window_.UpdateTempoSliderValue();
  window_.UpdateSongTitle();
  eng::SongChanged = false;
}

void SongCommands::New() {
  TrapErrors("Error making new file", [&] {
    if (!window_.AskSaveChanges()) return;
    ShowHelpClue("");
    eng::ComposerPlayer().StopPlay();
    eng::NewSong();
    AfterWholeSongChange();
  });
}

void SongCommands::Open() {
  window_.OpenCommandUsed = true;
  TrapErrors("Error Opening file", [&] {
    if (!window_.AskSaveChanges()) return;
    ShowHelpClue("");
    // Playback stops before the list opens, so cancelling keeps the song but leaves it silent.
    eng::ComposerPlayer().StopPlay();
    SongSelFrm list(&window_);
    list.InitilizeThisWindow(1);
    list.OKClicked = false;
    ShowModal(list);
    if (!list.OKClicked) return;
    const std::string name = list.NameSelected;
    const std::string path = eng::UserFolders.Songs + name + kSongExtension;
    if (!eng::FileExists(path)) return;
    eng::OpenSaveClass().Load_Song(path);
    // Set after loading, so the chosen file name wins over a title that the load may have put
    // there.
    eng::OpenSong.Title = name;
    AfterWholeSongChange();
  });
}

void SongCommands::Save() {
  TrapErrors("Error Saving file", [&] {
    ShowHelpClue("");
    SongSelFrm list(&window_);
    list.InitilizeThisWindow(2);
    list.SongNameTxt->setText(QString::fromStdString(eng::OpenSong.Title));
    list.OKClicked = false;
    ShowModal(list);
    if (!list.OKClicked) return;
    // The title is set before Save_Song because the path is built from it. SongChanged is cleared
    // only after the save returns, so an exception leaves the song marked as it was.
    eng::OpenSong.Title = list.SongNameTxt->text().toStdString();
    eng::OpenSaveClass().Save_Song(eng::UserFolders.Songs + eng::OpenSong.Title + kSongExtension);
    eng::SongChanged = false;
    window_.UpdateSongTitle();
    ShowMsgBox("Good!", "Your song \"" + eng::OpenSong.Title + "\" is saved.");
  });
}

void SongCommands::Email() {
  const std::string path = eng::NewTempFileName("wma");
  eng::MixSong();
  // Clears the path first, so that the existence check below can only be met by a newly written
  // file.
  eng::DeleteFileSafe(path);
  // The writer reports its own failures; a file that is not the new one is never mailed.
  if (!eng::SaveWmaFile(eng::OpenSong.SongWave, path) || !eng::FileExists(path)) return;
  const std::string subject = MailSubject(eng::OpenSong.Title);
  const std::string body = MailBody(eng::OpenSong.Title, eng::ProductName, eng::WebSiteAddress, eng::OpenSong.CreatedBy);
  const int32_t result =
      eng::Mail::Get().Qv0Service02(static_cast<int64_t>(window_.winId()), "", subject, body, path);
  if (result != 1) ShowMsgBox("Failed to send email. Song is saved to file:", path);
}

void SongCommands::About() {
  ShowHelpClue("");
  // Made on first use and then shown again; as its parent, the window deletes it.
  if (!about_) about_ = new About_Frm(&window_);
  ShowModal(*about_);
}

void SongCommands::Demo() {
  ShowHelpClue("");
  // The window's timers rest while the menu and the demo are up.
  window_.PlayPosTimer().SetEnabled(false);
  window_.TrackTitlePlayTimer().SetEnabled(false);
  window_.TuneNotFilledTimer().SetEnabled(false);
  std::vector<platform::ui::MenuItem> items;
  for (const char* caption : kTutorialItems) items.push_back({caption});
  const int chosen = platform::ui::PopupMenus::Get().Popup(items);
  // Only 0 to 3 replace MenuTag; another result keeps the earlier value.
  if (chosen >= 0 && chosen < 4) MenuTag = chosen;
  if (Companions().LoadDemoFrm)
    if (auto demo = Companions().LoadDemoFrm()) demo->ShowModally(MenuTag);
  eng::ComposerPlayer().StopPlay();
  eng::TutorialPlaying = false;
  // Nothing plays after StopPlay, so the two playback timers stay off and only the blinking of
  // tracks without a tune resumes.
  window_.PlayPosTimer().SetEnabled(false);
  window_.TrackTitlePlayTimer().SetEnabled(false);
  window_.TuneNotFilledTimer().SetEnabled(true);
}

void SongCommands::SongTitleChange() {
  ShowHelpClue("");
  SongTitleFrm frm(&window_);
  frm.SetCaption(" Change Song Title");
  frm.OKClicked = false;
  frm.NameTxt->setText(QString::fromStdString(eng::OpenSong.Title));
  frm.CreatedTxt->setText(QString::fromStdString(eng::OpenSong.CreatedBy));
  ShowModal(frm);
  if (!frm.OKClicked) return;
  const std::string title = frm.NameTxt->text().toStdString(), creator = frm.CreatedTxt->text().toStdString();
  // Tracks real differences, so pressing OK on untouched text does not mark the song as changed.
  bool changed = false;
  if (title != eng::OpenSong.Title) {
    eng::OpenSong.Title = title;
    changed = true;
  }
  if (creator != eng::OpenSong.CreatedBy) {
    eng::OpenSong.CreatedBy = creator;
    changed = true;
  }
  if (!changed) return;
  window_.UpdateSongTitle();
  eng::SongChanged = true;
}

bool SongCommands::eventFilter(QObject* watched, QEvent* e) {
  // Only mouse events, compared with the title picture kept here: the window may already be going
  // when its children's last events arrive.
  const bool mouse = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
                     e->type() == QEvent::MouseButtonRelease;
  if (!mouse) return false;
  if (watched == titlePic_) {
    auto* m = static_cast<QMouseEvent*>(e);
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        TitleDragOn = true;
        TitleDragX = static_cast<int32_t>(std::lround(m->position().x()));
        TitleDragY = static_cast<int32_t>(std::lround(m->position().y()));
        return true;
      case QEvent::MouseMove:
        // The grabbed point stays under the pointer; a maximised or minimised window stays.
        if (TitleDragOn && !(window_.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
          // The offset from the grabbed point is also the step the window needs. Grabbed at (40,
          // 10) and now at (46, 13), the window moves by (6, 3), which brings the pointer back to
          // (40, 10) in the picture, so the next offset starts from zero.
          const QPoint by(static_cast<int>(std::lround(m->position().x())) - TitleDragX,
                          static_cast<int>(std::lround(m->position().y())) - TitleDragY);
          if (!by.isNull()) window_.move(window_.pos() + by);
        }
        return false;  // the panel's own move lowers the raised buttons
      case QEvent::MouseButtonRelease:
        TitleDragOn = false;
        return true;
      default:
        return false;
    }
  }
  // The title and creator labels are the title button's too.
  if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    Guarded([this] { SongTitleChange(); });
    return true;
  }
  return false;
}

}  // namespace composer::songwindow::ui
