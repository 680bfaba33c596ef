/*
 * Runs the buttons that appear over a track's title while the mouse is there, and the short
 * previews heard while hovering. TitleMove finds the track under the mouse, stores it in
 * HoveredTrack and places the buttons; the click handlers ignore the hook's track argument and act
 * on HoveredTrack. Tracks are numbered from 1, so song.Tracks holds one entry more than
 * TrackCount. An edit marks the waves built from it as invalid and sets SongChanged, and the waves
 * are rendered again when needed. A timer tick plays the preview for whichever button is visible.
 */
#include "composer/songwindow/ui/TrackButtons.h"

#include <cmath>

#include "composer/engine/Globals.h"
#include "composer/engine/PlayDll.h"
#include "composer/engine/PlayMod.h"
#include "composer/engine/SongModel.h"
#include "composer/engine/StepWaves.h"
#include "composer/engine/Std1.h"
#include "composer/engine/TrackRenders.h"
#include "composer/engine/WavFile.h"
#include "composer/songwindow/GridGeometry.h"
#include "composer/songwindow/HelpClues.h"
#include "composer/songwindow/RaisedBevel.h"
#include "composer/songwindow/ui/ChooserFlows.h"
#include "composer/songwindow/ui/CompanionWindows.h"
#include "composer/songwindow/ui/ComposerPictures.h"
#include "composer/songwindow/ui/MainFrm.h"
#include "composer/songwindow/ui/MessageFrms.h"
#include "composer/songwindow/ui/MessageRoutines.h"
#include "composer/songwindow/ui/SongWindowHooks.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace composer::songwindow::ui {

namespace eng = composer::engine;

namespace {

// Steps count from 1. The loop is bounded by the vector's size as well, so a StepCount larger than
// the stored steps cannot read past the end.
bool AnyStepOn(const eng::TuneRec& tune) {
  for (int32_t i = 1; i <= tune.StepCount && size_t(i) < tune.Steps.size(); ++i)
    if (tune.Steps[size_t(i)].On == 1) return true;
  return false;
}

bool AnySlotPainted(const eng::TrackRec& track) {
  for (size_t s = 1; s < track.Slots.size(); ++s)
    if (track.Slots[s] == eng::SlotPainted) return true;
  return false;
}

bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// A new last track, made an empty tune track.
eng::TrackRec& AppendTrack() {
  auto& song = eng::OpenSong;
  ++song.TrackCount;
  // The size is the count plus one, because entry 0 is no track: going from 3 to 4 tracks gives 5
  // entries. Resizing may move the entries, so references into Tracks taken before this call must
  // not be used after it.
  song.Tracks.resize(size_t(song.TrackCount) + 1);
  eng::ResetTrack(song.TrackCount);
  return song.Tracks[size_t(song.TrackCount)];
}

void DropLastTrack() {
  auto& song = eng::OpenSong;
  --song.TrackCount;
  song.Tracks.resize(size_t(song.TrackCount) + 1);
}

// Restarts Timer with an interval of Ms.
void Rearm(platform::ui::Timer& timer, int ms) {
  timer.SetEnabled(false);
  timer.SetInterval(ms);
  timer.SetEnabled(true);
}

}  // namespace

TrackButtons::TrackButtons(MainFrm& window) : QObject(&window), window_(window) {
  auto& h = Hooks();
  h.TrackTune = [this](int32_t) { TuneClick(); };
  h.TrackAudio = [this](int32_t) { AudioClick(); };
  h.TrackPlay = [this](int32_t) { PlayClick(); };
  h.TrackDelete = [this](int32_t) { DeleteClick(); };
  h.TrackAdd = [this] { AddClick(); };
  h.TrackAddRec = [this] { AddRecClick(); };
  h.TrackTitlePlayTick = [this] { TrackTitlePlayTick(); };
  window_.TrackTitlePic->onMove = [this](QPointF p) { TitleMove(p.x(), p.y()); };
  window_.TrackTuneBtn->onMove = [this](QPointF) { TuneMove(); };
  window_.TrackTuneBtn->setToolTip("Tune Button");
  window_.Buttons().OnMove("TrackAudioBtn", [this] { AudioMove(); });
  window_.TrackTitlePlayTimer().SetInterval(1000);
  window_.TrackTitlePlayTimer().SetEnabled(true);
}

TrackButtons::~TrackButtons() {
  // These hooks capture this object, so they are emptied before it goes; a later call would
  // otherwise reach a destroyed object.
  auto& h = Hooks();
  h.TrackTune = h.TrackAudio = h.TrackPlay = h.TrackDelete = nullptr;
  h.TrackAdd = h.TrackAddRec = h.TrackTitlePlayTick = nullptr;
}

// HoveredTrack can be 0 or point past the end after a track was deleted, so handlers check it here
// before indexing Tracks.
bool TrackButtons::IsTrack(int32_t t) const { return t >= 1 && t <= eng::OpenSong.TrackCount; }

// Counts one step as one beat: 16 steps at tempo 120 last 60 / 120 * 16 = 8 seconds. A tempo of
// zero or less gives 0, which avoids the division and makes the preview timer use its 1000 ms
// default.
float TrackButtons::TuneSeconds(int32_t steps) {
  const int32_t tempo = eng::OpenSong.Tempo;
  return tempo > 0 ? static_cast<float>(60.0 / tempo * steps) : 0.0f;
}

void TrackButtons::TitleMove(double x, double y) {
  window_.TrackLocatShp->hide();
  ShowHelpClue("");
  GridView view = window_.View();
  const GridHit hit = GridHitTest(x, y, view);
  if (!hit.Hit) {
    window_.HideTrackHoverButtons();
    return;
  }
  HoveredTrack = hit.Row;
  window_.TrackTuneBtn->setProperty("Track", HoveredTrack);
  // The row on screen counts from the first visible track: track 5 with track 3 on top gives r =
  // 2, two row pitches below the first row. Tracks scrolled out of view get no buttons.
  const int32_t r = HoveredTrack - window_.FirstVisibleTrack;
  if (r < 0 || r > view.Height / kRowPitch) {
    window_.HideTrackHoverButtons();
    return;
  }
  const int rowTop = kFirstRowTop + kRowPitch * r, top = rowTop + 7;
  ImageButton* tune = window_.TrackTuneBtn;
  ImageButton* audio = window_.Buttons().Button("TrackAudioBtn");
  ImageButton* del = window_.Buttons().Button("TrackDeleteBtn");
  ImageButton* play = window_.Buttons().Button("TrackPlayBtn");
  // HoverButtonsShown is set together with any button shown, recording that there is something to
  // hide later.
  auto show = [this](ImageButton* b, int left, int at) {
    b->move(left, at);
    b->show();
    b->raise();
    window_.HoverButtonsShown = true;
  };
  // The title picture is split by x: 22 to 56 for the tune or audio button, 71 to 83 for delete,
  // 100 to 134 for play. Tune and audio share one place, so the button of the other track kind is
  // always hidden.
  const bool overTune = x >= 22 && x <= 56;
  const eng::TrackRec& track = eng::OpenSong.Tracks[size_t(HoveredTrack)];
  if (track.Kind == eng::TuneTrack) {
    if (overTune) {
      tune->SetPicture(PictureImage(RaisedBevelPicture(track.Tune.Picture)));
      show(tune, 23, top - 1);
    } else {
      tune->hide();
    }
    audio->hide();
  } else {
    if (overTune) show(audio, 23, top - 1);
    else audio->hide();
    tune->hide();
  }
  // Delete also needs a narrow band of y: with rowTop at 100, the mouse must be between 115 and
  // 130, both ends excluded.
  if (x >= 71 && x <= 83 && y > rowTop + 15 && y < rowTop + 30) show(del, 70, rowTop + 15);
  else del->hide();
  if (x >= 100 && x <= 134) show(play, 102, top);
  else play->hide();
}

void TrackButtons::TuneClick() {
  if (HoveredTrack == 0 || !IsTrack(HoveredTrack)) {
    window_.TrackTuneBtn->hide();
    return;
  }
  // The number is copied so that the rest of the command stays on one track even if HoveredTrack
  // changes while the chooser is open.
  const int32_t t = HoveredTrack;
  ShowHelpClue("");
  window_.HideTrackHoverButtons();
  eng::ComposerPlayer().StopPlay();
  bool isNew = false;
  const bool changed = ChooseTuneForTrack(eng::OpenSong.Tracks[size_t(t)].Tune, isNew);
  // The track is looked up again after the chooser instead of keeping a reference across it, which
  // would dangle if Tracks had been resized.
  eng::TuneRec& tune = eng::OpenSong.Tracks[size_t(t)].Tune;
  if (changed) tune.TuneWaveValid = false;
  if (!tune.TuneWaveValid) eng::RenderTrackTune(tune);
  if (!changed) return;
  // A changed tune makes the track's wave out of date, and through it the song's. Without clearing
  // both flags, playing would use the old sound.
  eng::OpenSong.Tracks[size_t(t)].TrackWaveValid = false;
  window_.DrawTrackOne(t);
  window_.repaint();
  eng::OpenSong.SongWaveValid = false;
  eng::SongChanged = true;
}

void TrackButtons::TuneMove() {
  if (const auto clue = HelpClueOf("TrackTuneBtn")) ShowHelpClue(*clue);
  if (!IsTrack(HoveredTrack)) {
    window_.TrackTuneBtn->hide();
    return;
  }
  // The timer is started here because its next tick finds the tune button visible and plays the
  // tune.
  window_.TrackTitlePlayTimer().SetEnabled(true);
  const std::string& name = eng::OpenSong.Tracks[size_t(HoveredTrack)].Tune.Name;
  window_.TrackTuneBtn->setToolTip(QString::fromStdString(Blank(name) ? "Tune Button" : name));
}

void TrackButtons::AudioClick() {
  ShowHelpClue("");
  window_.HideTrackHoverButtons();
  eng::ComposerPlayer().StopPlay();
  if (!Companions().LoadAudioEditFrm) return;
  if (auto editor = Companions().LoadAudioEditFrm()) {
    editor->UpdateFormWithCurrentTrack(HoveredTrack);
    editor->ShowModally();
  }
  // Playing is stopped a second time to end whatever the editor left sounding.
  eng::ComposerPlayer().StopPlay();
}

void TrackButtons::AudioMove() {
  if (const auto clue = HelpClueOf("TrackAudioBtn")) ShowHelpClue(*clue);
  window_.TrackTitlePlayTimer().SetEnabled(true);
}

// Refuses a tune track without a step switched on, then a track without a painted slot, each with
// a hint to the user. After that the track's wave is rendered only if it is out of date, and
// playing starts at the track's first slot.
void TrackButtons::PlayClick() {
  const int32_t t = HoveredTrack;
  window_.HideTrackHoverButtons();
  if (!IsTrack(t)) return;
  eng::TrackRec& track = eng::OpenSong.Tracks[size_t(t)];
  if (track.Kind == eng::TuneTrack && !AnyStepOn(track.Tune)) {
    ShowMsgBox("Please select a tune or edit it.", "Use the first button on the left.");
    return;
  }
  if (!AnySlotPainted(track)) {
    ShowMsgBox("This track is not painted.", "Use the Brush button and paint on the track.");
    return;
  }
  if (!track.TrackWaveValid) {
    if (track.Kind == eng::TuneTrack) eng::MixTrack(t);
    else eng::RenderAudioTrack(t);
  }
  const eng::TrackRec& rendered = eng::OpenSong.Tracks[size_t(t)];
  // Rendering may leave the wave invalid; then there is nothing to play.
  if (!rendered.TrackWaveValid) return;
  eng::PlaySongFrom(rendered.TrackWave, t, rendered.FirstSlot, false);
}

void TrackButtons::DeleteClick() {
  const int32_t t = HoveredTrack;
  ShowHelpClue("");
  if (!IsTrack(t)) return;
  auto& song = eng::OpenSong;
  if (song.TrackCount == 1) {
    // The song never has fewer than one track.
    eng::ResetTrack(1);
    window_.DrawTracksAll();
    song.SongWaveValid = false;
    eng::SongChanged = true;
    return;
  }
  if (AskYesNo("Are you sure to delete this Track?", "Track No: " + std::to_string(t), "Confirm Delete Track") != 1)
    return;
  eng::ComposerPlayer().StopPlay();
  // Entry 0 is not a track, so the track number is also the vector index: for t = 2 the entry at
  // index 2 goes, and later tracks move down by one number.
  song.Tracks.erase(song.Tracks.begin() + t);
  --song.TrackCount;
  window_.DrawTracksAll();
  song.SongWaveValid = false;
  eng::SongChanged = true;
}

void TrackButtons::AddClick() {
  ShowHelpClue("");
  eng::ComposerPlayer().StopPlay();
  // The track is added before the choice because the chooser fills a tune in place.
  AppendTrack();
  auto& song = eng::OpenSong;
  bool isNew = false;
  ChooseTuneForTrack(song.Tracks[size_t(song.TrackCount)].Tune, isNew);
  // A tune still without a name means that none was chosen, so the added track is taken away
  // again.
  if (Blank(song.Tracks[size_t(song.TrackCount)].Tune.Name)) DropLastTrack();
  if (song.TrackCount >= 1) song.Tracks[size_t(song.TrackCount)].TrackWaveValid = false;
  window_.DrawTracksAll();
  song.SongWaveValid = false;
  eng::SongChanged = true;
}

void TrackButtons::AddRecClick() {
  try {
    ShowHelpClue("");
    int32_t chosen = 0;
    {
      // The inner block destroys this dialog before the recorder or the file dialog opens. Button
      // 1 records, 2 loads a file, and any other value adds nothing.
      Msg3BtnFrm ask(platform::ui::OwnerWindow());
      ask.ButtonChosen = 0;
      ask.SetCaption(" Add Audio Track");
      ComposerMessageFrm::SetNote(ask.NoteLbl, "Choose Audio Type to add:");
      ask.setWindowModality(Qt::ApplicationModal);
      platform::ui::CenterOnParent(ask);
      platform::ui::RunModal(ask);
      chosen = ask.ButtonChosen;
    }
    if (chosen == 1 || chosen == 2) AddAudioTrack(chosen == 1);
  } catch (const std::exception& e) {
    ShowHelpClue("");
    const auto* pe = dynamic_cast<const qv::ProjectError*>(&e);
    platform::ui::MsgBox(pe ? pe->Description() : e.what(), platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None,
                         eng::ProductName);
  }
}

// The track is appended only once a wave is at hand, so each early return leaves the song's tracks
// as they were.
void TrackButtons::AddAudioTrack(bool record) {
  eng::ComposerPlayer().StopPlay();
  eng::WaveRec wave;
  if (record) {
    if (!Companions().LoadRecdFrm) return;
    auto recorder = Companions().LoadRecdFrm();
    if (!recorder || !recorder->InitilizeForm() || !recorder->InitilizeDriver()) return;
    // Cleared first, so that a true value afterwards can only come from this recording.
    recorder->OKClicked = false;
    recorder->CaptureStartRemote();
    if (!recorder->OKClicked) return;
    wave = recorder->RecordedWave;
  } else {
    platform::ui::FileDialogOptions o;
    o.title = "Please select a wav file to open";
    o.defaultExt = "wav";
    o.filter = "Wave File(*.wav)|*.wav|All files|*.*";
    const auto chosen = platform::ui::CommonDialogs::Get().OpenFile(o);
    if (!chosen || Blank(*chosen) || !eng::FileExists(*chosen)) return;
    const eng::WaveRec header = eng::LoadWaveFile(*chosen, true);
    if (header.Count == 0) return;
    // The length is tested before the second load fetches the wave to keep. At a rate of 44100, a
    // count of 5292000 is exactly 120 seconds and passes; one more is refused. A rate of zero or
    // less is caught before the division.
    if (header.Rate <= 0 || double(header.Count) / header.Rate > 120) {
      ShowMsgBox("This file is too long.", "Use less then 2 minutes audio.", "Load wav file failed.");
      return;
    }
    wave = eng::LoadWaveFile(*chosen, false);
    if (wave.Count == 0) return;
  }
  // AppendTrack makes a tune track, so the kind has to be changed before the track is drawn.
  eng::TrackRec& track = AppendTrack();
  track.Kind = eng::AudioTrack;
  track.AudioWave = std::move(wave);
  track.TrackWaveValid = false;
  window_.DrawTracksAll();
  eng::OpenSong.SongWaveValid = false;
  eng::SongChanged = true;
}

// Plays the tune or recording under the mouse, or the tune being painted, and sets the timer to
// come back when it has ended. It does nothing while PlayTrackNo is non-zero or an earlier tick is
// still running.
void TrackButtons::TrackTitlePlayTick() {
  if (titlePlayBusy_ || eng::PlayTrackNo != 0) return;
  titlePlayBusy_ = true;
  // The destructor clears the flag at every return and on an exception; a flag left set would
  // silence the previews for good.
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{titlePlayBusy_};
  auto& timer = window_.TrackTitlePlayTimer();
  auto& song = eng::OpenSong;
  ImageButton* audio = window_.Buttons().Button("TrackAudioBtn");
  const auto& drag = window_.Painter.drag;
  if (window_.TrackTuneBtn->isVisible()) {
    if (!IsTrack(HoveredTrack)) return;
    eng::TuneRec& tune = song.Tracks[size_t(HoveredTrack)].Tune;
    if (!tune.TuneWaveValid) eng::RenderTrackTune(tune);
    const eng::TuneRec& rendered = song.Tracks[size_t(HoveredTrack)].Tune;
    if (rendered.TuneWaveValid) eng::PlayWave(rendered.TuneWave, "Playing Star", false);
    const float d = TuneSeconds(rendered.StepCount);
    // One second of rest is added before the repeat: an 8-second tune comes again after 9000 ms.
    Rearm(timer, d > 0 ? static_cast<int>(std::lround(1000.0f * (d + 1.0f))) : 1000);
  } else if (audio && audio->isVisible()) {
    float b = 0;
    if (IsTrack(HoveredTrack)) {
      const eng::TrackRec& track = song.Tracks[size_t(HoveredTrack)];
      if (track.Kind == eng::AudioTrack && track.AudioWave.Count >= 1 && track.AudioWave.Rate > 0) {
        eng::PlayWave(track.AudioWave, "Playing Audio/Recording", false);
        b = static_cast<float>(track.AudioWave.Count) / static_cast<float>(track.AudioWave.Rate);
      }
    }
    // Without a playable recording b stays 0, and the next look comes after 1000 ms.
    Rearm(timer, static_cast<int>(std::lround(1000.0f * (b + 1.0f))));
  } else if (drag.PaintDragOn && window_.GridTool == 1 && IsTrack(drag.DragTrack)) {
    const eng::TuneRec& tune = song.Tracks[size_t(drag.DragTrack)].Tune;
    if (tune.TuneWaveValid) eng::PlayWave(tune.TuneWave, "Playing Star", false);
    else eng::ComposerPlayer().StopPlay();
    const float d = TuneSeconds(tune.StepCount);
    // While painting there is no added rest, so the 8-second tune repeats every 8000 ms.
    Rearm(timer, d > 0 ? static_cast<int>(std::lround(1000.0f * d)) : 1000);
  } else {
    // With nothing to preview the timer checks every 200 ms, so a preview starts soon after a
    // button appears.
    timer.SetInterval(200);
  }
}

}  // namespace composer::songwindow::ui
