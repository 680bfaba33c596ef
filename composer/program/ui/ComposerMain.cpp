/*
 * Brings the composer up in a fixed order and takes it down again. Main prepares the engine's
 * paths and folders, creates the hidden song window, installs a host built on that window,
 * attaches the commands and dialogs, and then makes the new song, shows the window and switches
 * the sound on. OpenSampleSong runs near the end, once there is a window to draw into. The
 * destructor undoes the shared state that Main set: the sound device, the message boxes' owner
 * window and the engine's host.
 */
#include "composer/program/ui/ComposerMain.h"

#include <QDir>
#include <QStandardPaths>

#include "composer/engine/Beats.h"
#include "composer/engine/Globals.h"
#include "composer/engine/PlayMod.h"
#include "composer/engine/SongFile.h"
#include "composer/engine/SongModel.h"
#include "composer/engine/Startup.h"
#include "composer/engine/Std1.h"
#include "composer/songwindow/HelpClues.h"
#include "composer/songwindow/WaveDrawing.h"
#include "composer/songwindow/ui/AudioEditFrm.h"
#include "composer/songwindow/ui/ChooserFlows.h"
#include "composer/songwindow/ui/DemoFrm.h"
#include "composer/songwindow/ui/PlayCommands.h"
#include "composer/songwindow/ui/RecdFrm.h"
#include "composer/songwindow/ui/SongCommands.h"
#include "composer/songwindow/ui/TrackButtons.h"
#include "composer/tuneeditors/ui/TuneFrm2.h"
#include "composer/songwindow/ui/SongWindowHooks.h"
#include "composer/songwindow/ui/SongWindowHost.h"
#include "platform/error/ProjectError.h"
#include "platform/help/Help.h"
#include "platform/ui/Messages.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace composer::program {

namespace eng = composer::engine;
using composer::songwindow::ui::Choosers;
using composer::songwindow::ui::Hooks;

// Qt can name a documents folder that does not exist yet, so mkpath creates it; it also succeeds
// when the folder is already there. The blank result goes to SetUserFolders as it is.
std::string UserDocumentsFolder() {
  const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (docs.isEmpty() || !QDir().mkpath(docs)) return {};
  return docs.toStdString();
}

ComposerMain::ComposerMain() = default;

ComposerMain::~ComposerMain() {
  // The song window's close switches the sound off; a program ended without it does so here, so
  // no player, device or sound state outlives the program.
  if (eng::SoundDeviceState != 0) eng::InitSoundDevice(false);
  eng::ReleasePlayer();
  // Cleared while the window still exists, so the owner never points at a destroyed window.
  if (Window) platform::ui::SetOwnerWindow(nullptr);
  Window.reset();
  // The flag tells whether Main got as far as the swap; a null savedHost_ alone could not, since
  // it is also null before the swap.
  if (hostInstalled_) eng::Hosts::Install(std::move(savedHost_));
}

// A failure at any step jumps to the handler, and the steps after it are skipped.
bool ComposerMain::Main(std::optional<QSizeF> screenTwips) {
  eng::NameTheProduct();
  platform::ui::SetProgramTitle(eng::ProductName);
  try {
    eng::InitCommonCtrls();
    eng::InitTempFolder();
    eng::RecordInstallInfo();
    eng::RecordMemoryInfo();
    eng::RecordDirectXVersion();
    eng::BuildInstallPaths();
    eng::WorkingFormat = eng::WaveFormat{};
    eng::CheckSupportFiles();
    eng::MakeInstallFolders();
    eng::MakeDefaultBeat();
    // The new song's tunes take the song window's blank picture: the window comes first, hidden.
    Window = std::make_unique<composer::songwindow::ui::MainFrm>(screenTwips ? &*screenTwips : nullptr);
    // Install hands back the host that was in place, kept for the destructor to restore. The new
    // host holds a bare pointer to the window, which ComposerMain goes on owning.
    savedHost_ = eng::Hosts::Install(std::make_unique<composer::songwindow::ui::SongWindowHost>(Window.get()));
    hostInstalled_ = true;
    // The window owns its command sets.
    new composer::songwindow::ui::PlayCommands(*Window);
    new composer::songwindow::ui::SongCommands(*Window);
    new composer::songwindow::ui::TrackButtons(*Window);
    composer::songwindow::ui::BindRecorder();
    composer::songwindow::ui::BindTutorial();
    composer::songwindow::ui::BindAudioEditor();
    composer::tuneeditors::ui::BindTuneWindow();
    platform::ui::SetOwnerWindow(Window.get());
    eng::NewSong();
    composer::songwindow::LoadWaveColors();
    platform::help::HelpFileSet();
    eng::SetUserFolders(UserDocumentsFolder());
    eng::FillUserFolders();
    Window->show();
    Window->DrawTracksAll();
    Window->UpdateTempoSliderValue();
    Window->UpdateSongTitle();
    // Paints at once instead of waiting for the event loop, which starts only after Main returns;
    // the tune loading below would otherwise delay the first picture.
    Window->repaint();
    // The tune window loads its collection while it stays hidden.
    if (Choosers().TuneFrm2)
      if (auto* tunes = Choosers().TuneFrm2()) tunes->LoadTuneFiles();
    composer::songwindow::ShowHelpClue("Ready");
    eng::InitSoundDevice(true);
    // Only a state above 0 counts as working, while the destructor switches off for any nonzero
    // state, negative ones included.
    const bool soundOn = eng::SoundDeviceState > 0;
    Window->SoundStatusLbl->setText(soundOn ? "Ready" : "Device Failed:");
    Window->SoundStatusLbl->setStyleSheet(soundOn ? "color: rgb(255, 255, 255);" : "color: rgb(255, 0, 0);");
    eng::ReadStartupFlags();
    OpenSampleSong();
    // Cleared last, so nothing the steps above did to the song leaves it marked as changed.
    eng::SongChanged = false;
  } catch (const std::exception& e) {
    const auto* pe = dynamic_cast<const qv::ProjectError*>(&e);
    platform::ui::MsgBox(pe ? pe->Description() : e.what());
    // An error after show(), for example from the sound device, still gives true and the program
    // runs on; one before it gives false, and main exits with 1.
    return Window && Window->isVisible();
  }
  return true;
}

// Has its own handler, so a song that fails to load costs a message but does not end the start-up.
// A missing file is passed over silently.
void ComposerMain::OpenSampleSong() {
  try {
    // Joined without a separator, so Songs has to end in one.
    const std::string path = eng::UserFolders.Songs + "Tolvi.QvSng";
    if (!eng::FileExists(path)) return;
    eng::OpenSaveClass().Load_Song(path);
    eng::OpenSong.Title = "Tolvi";
    Window->DrawTracksAll();
    Window->UpdateTempoSliderValue();
    Window->UpdateSongTitle();
  } catch (const std::exception& e) {
    const auto* pe = dynamic_cast<const qv::ProjectError*>(&e);
    platform::ui::MsgBox("Error Opening sample song file\r\n" + (pe ? pe->Description() : std::string(e.what())));
  }
}

}  // namespace composer::program
