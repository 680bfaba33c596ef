#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/core/base/DisplayTables.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/display/DisplayMod.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "fakes/DisplayFakes.h"
#include "fakes/DocumentFakes.h"
#include "fakes/RecordingProgressBarClass.h"
#include "fakes/UiFakes.h"

namespace qvtest {

// Slot 1 (visible and current) holds a fresh document over a block store of its own in a temp
// instance folder; a display of the test's own draws it, with recording neighbours, the fake
// pointer and timers, the settings and display tables at their defaults.
class DisplayTest : public ::testing::Test {
 protected:
  DisplayTest();
  ~DisplayTest() override;

  UiFakes fakes;
  ScopedAppProgressBar progress;
  ScopedDisplayNeighbours scopedNeighbours;
  RecordingDisplayNeighbours& neighbours = *scopedNeighbours.neighbours;
  std::string folder;
  editor::store::BlockStore* store = nullptr;
  editor::store::FileMemoClass* doc = nullptr;
  FakeWavBox* box = nullptr;
  std::unique_ptr<editor::display::DisplayMod> display;

  editor::core::MonkSlot& Slot() { return editor::core::MonkSlots[1]; }
  editor::core::EditorSettings& Settings() { return editor::core::Settings(); }

  // Channel pictures Width wide with Avail pixels of free height between the top and the strip.
  void Area(int width, int avail);
  // Samples put in as resident blocks without undo, as a loader leaves them; the view shows the
  // whole file.
  void Fill(int32_t channels, int32_t rate, const std::vector<int16_t>& left,
            const std::vector<int16_t>& right = {}, int32_t bits = 16);
  // Frames of silence in every channel.
  void FillSilence(int32_t channels, int32_t rate, int32_t frames);
  // A 16-bit PCM WAV in the test's folder: Sample(frame, channel) for frames 0 to Frames - 1.
  std::string WriteWav(const std::string& name, int32_t channels, int32_t rate, int32_t frames,
                       const std::function<int16_t(int32_t, int32_t)>& sample);
  // Opens a WAV into the document in place, as the file commands do; the view shows it all.
  void Open(const std::string& path);
  void ShowAll();
  // A view of its own: the view no longer follows the file.
  void View(int32_t start, int32_t length) {
    Slot().ViewStart = start;
    Slot().ViewLength = length;
    Slot().ViewFitsFile = false;
  }
  struct Selection {
    int32_t start, end;
    bool both;
    int16_t channel;
  };
  void Select(const Selection& s) {
    Slot().SelectionStart = s.start;
    Slot().SelectionEnd = s.end;
    Slot().BothChannelsSelected = s.both;
    Slot().SelectedChannel = s.channel;
  }

  QRgb Pixel(int picture, int x, int y) const {
    return display->Wave_Pic[static_cast<size_t>(picture)].Image.pixel(x, y) & 0xFFFFFF;
  }
  // Pixels of Colour in a picture.
  int Count(int picture, QRgb colour) const;

 private:
  editor::core::EditorSettings savedSettings_;
  std::string savedInstance_, savedBase_;
  int32_t savedBudget_;
  std::unique_ptr<editor::store::BlockStore> previousStore_;
};

// Qt colour without alpha, for comparisons with QImage::pixel.
constexpr QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFF; }

}  // namespace qvtest
