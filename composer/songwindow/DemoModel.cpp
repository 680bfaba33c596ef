/*
 * Steps through the pictures of one tutorial topic. StartTopic looks the topic up and shows its
 * first picture; ShowDemoImage reads the picture's line, narrates it and arms the timer. From
 * there TimerTick or a mouse event raises ImageIndex and calls ShowDemoImage again. DragStep is
 * shared by all these paths and decides whether a drag picture narrates or merely shows itself.
 */
#include "composer/songwindow/DemoModel.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "composer/engine/PlayDll.h"
#include "composer/engine/PlayMod.h"
#include "composer/engine/WavFile.h"

namespace composer::songwindow {

namespace eng = composer::engine;

namespace {

// The entries of Folder that are files (links to files too); none when it cannot be listed.
std::vector<std::string> FileNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
  return names;
}

// Keeps the first minute of Wave.
void CutToOneMinute(eng::WaveRec& wave) {
  // Computed in 64 bits so that a high rate cannot overflow. At a rate of 44100 the limit is
  // 2646000 samples, and the arrays keep one entry more because index 0 holds no sample.
  const int64_t limit = int64_t{wave.Rate} * 60;
  if (wave.Count <= limit) return;
  wave.Count = static_cast<int32_t>(limit);
  wave.Left.resize(static_cast<size_t>(limit) + 1);
  if (wave.Channels == 2) wave.Right.resize(static_cast<size_t>(limit) + 1);
}

}  // namespace

// script_ is built from folder_, which works because folder_ is declared before it in the class.
DemoModel::DemoModel(std::string folder)
    : folder_(std::move(folder)),
      script_(folder_ + kDemoScriptName),
      timer_(platform::ui::NewTimer(0, [this] { TimerTick(); })) {}

void DemoModel::Load(const std::string& caption) {
  SectionCount = script_.SectionCount();
  StartTopic(caption);
}

void DemoModel::ChooseTopic(int k) {
  if (k < 0 || k >= 4) return;
  StartTopic(kDemoMenuItems[k]);
}

void DemoModel::StartTopic(const std::string& caption) {
  DragStep = 1;
  ImageIndex = 0;
  const int32_t n = script_.FindTopic(caption);
  if (n == 0) return;
  TopicNumber = n;
  ImageCount = script_.ImageCount(n);
  ShowDemoImage(0);
}

void DemoModel::ShowDemoImage(int32_t i) {
  // Pictures count from 0 here but from 1 in the script. Past the end Line keeps its last value,
  // so the steps below act on the last picture again.
  if (i < ImageCount) {
    Line = ParseDemoImageLine(script_.ImageLine(TopicNumber, i + 1));
    if (ShowPicture) ShowPicture(folder_ + Line.File);
  }
  if (ShowLink) ShowLink(i + 1 >= ImageCount);
  const DemoAction action = Action();
  if (action == DemoAction::Click || (action == DemoAction::Drag && DragStep == 0)) {
    eng::ComposerPlayer().StopPlay();
  } else if (action == DemoAction::Drag && DragStep > 1) {
    // Later pictures of a drag run only show themselves.
    Arm();
    return;
  }
  Narrate();
  if (StopTuneBlink) StopTuneBlink();
  Arm();
}

void DemoModel::Narrate() {
  const std::string name = FindNarration(FileNames(folder_), Line.File);
  // Without a matching file, Narration keeps the name of the one played before.
  if (name.empty()) return;
  eng::WaveRec wave = eng::LoadWaveFile(folder_ + name);
  CutToOneMinute(wave);
  Narration = name;
  eng::TutorialPlaying = true;
  eng::PlayWave(wave, "Playing Tune", false);
}

void DemoModel::Arm() {
  // An interval of 0 never fires: such a picture waits for the child.
  const int32_t interval = DemoTimerInterval(Line.Seconds);
  timer_->SetInterval(interval);
  timer_->SetEnabled(interval > 0);
}

void DemoModel::TimerTick() {
  // DragStep must change before ShowDemoImage reads it: going from 1 to 2 makes a following drag
  // picture show itself without narration.
  switch (Action()) {
    case DemoAction::Drag:
      ++DragStep;
      timer_->SetEnabled(false);
      break;
    case DemoAction::Click:
      DragStep = 0;
      timer_->SetEnabled(false);
      break;
    case DemoAction::Other:
      break;
  }
  ShowDemoImage(++ImageIndex);
}

void DemoModel::MouseDown(double x, double y) {
  if (!InsideTarget(Line, x, y)) return;
  if (Action() == DemoAction::Drag) Dragging = true;
  else ShowDemoImage(++ImageIndex);
}

void DemoModel::MouseMove(double x, double y) {
  // ShowDemoImage replaces Line, so the next move is tested against the target of the new picture.
  if (Action() != DemoAction::Drag || !Dragging || !InsideTarget(Line, x, y)) return;
  ++DragStep;
  ShowDemoImage(++ImageIndex);
}

void DemoModel::MouseUp() {
  if (!Dragging) return;
  Dragging = false;
  // If the timer then leaves a drag picture, DragStep becomes 1 and a following drag picture
  // narrates again.
  DragStep = 0;
}

}  // namespace composer::songwindow
