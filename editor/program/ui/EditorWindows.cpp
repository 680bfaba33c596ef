#include "editor/program/ui/EditorWindows.h"

#include <algorithm>
#include <cmath>

#include "editor/core/CommandActions.h"
#include "editor/core/WheelZoom.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/display/DisplayMod.h"
#include "editor/editwindow/EditKeys.h"
#include "editor/files/commands/FileCommands.h"
#include "editor/mainwindow/MotherModel.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"

namespace editor::program {

using namespace editor::core;

namespace {

int32_t Nearest(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

MonkSlot* Current() {
  MonkSlot* s = FindMonkSlot(CurrentMonkNo);
  return s && !s->SlotFree && s->FileMemo && s->WavBox ? s : nullptr;
}

void NoteAndRedraw(MonkSlot& s) {
  s.WavBox->ViewPrevNoteValues();
  s.WavBox->RefreshView();
}

// Zoom in keeps the middle 0.6 of the view (not below 21 samples); zoom out widens it around its
// middle (not past the whole file).
void Zoom(bool in) {
  MonkSlot* s = Current();
  if (!s) return;
  s->ViewFitsFile = false;
  const int32_t fileLength = s->FileMemo->WavWaveINos;
  int32_t start = s->ViewStart;
  int32_t length = s->ViewLength;
  if (in) {
    if (length < 21) return;
    start = Nearest(start + length * 0.2);
    length = Nearest(length * kZoomFactor);
  } else {
    if (length >= fileLength) return;
    start = Nearest(start - length / 3.0);
    length = Nearest(length / kZoomFactor);
  }
  if (start < 1) start = 1;
  KeepViewInsideFile(start, length, fileLength);
  s->ViewStart = start;
  s->ViewLength = length;
  NoteAndRedraw(*s);
}

// One sample per pixel of the channel pictures, around the middle of the view.
void ViewOneToOne() {
  MonkSlot* s = Current();
  if (!s) return;
  const int32_t width = std::max(10, editor::display::WaveDisplay().Wave_Pic[1].Width());
  const int64_t middle = int64_t{s->ViewStart} + s->ViewLength / 2;
  s->ViewFitsFile = false;
  s->ViewLength = width;
  s->ViewStart = static_cast<int32_t>(std::max<int64_t>(1, middle - width / 2));
  NoteAndRedraw(*s);
}

// The whole file: the fitted view is drawn first, then noted.
void ViewAll() {
  MonkSlot* s = Current();
  if (!s) return;
  s->ViewFitsFile = false;
  if (s->ViewLength >= s->FileMemo->WavWaveINos) return;
  s->ViewFitsFile = true;
  s->WavBox->RefreshView();
  s->WavBox->ViewPrevNoteValues();
}

void UndoLastChange() {
  MonkSlot* s = Current();
  if (!s) return;
  s->ViewFitsFile = false;
  s->FileMemo->Undo();
  s->WavBox->RefreshView();
}

void BindUnlessBound(const std::string& item, CommandAction action) {
  if (!IsActionBound(item)) BindAction(item, std::move(action));
}

}  // namespace

bool OpenDroppedFiles(const std::string& Path) {
  int32_t effect = 0;
  editor::files::commands::OpenDroppedFiles(Path, effect);
  return effect == 1;
}

void BindViewAndUndoItems(editor::mainwindow::MotherModel& Frame) {
  using editor::editwindow::ViewCommandItem;
  BindUnlessBound(ViewCommandItem(1), [] { Zoom(true); });
  BindUnlessBound(ViewCommandItem(2), [] { Zoom(false); });
  BindUnlessBound(ViewCommandItem(3), ViewOneToOne);
  BindUnlessBound(ViewCommandItem(4), ViewAll);
  BindUnlessBound(editor::editwindow::kUndoItem, UndoLastChange);
  if (!Frame.ViewCommand) Frame.ViewCommand = [](int32_t code) { RunAction(ViewCommandItem(code)); };
}

}  // namespace editor::program
