/*
 * Connects the core's WaveDisplay interface to the display module by installing a forwarder that
 * passes the calls on with their arguments unchanged.
 */
#include "editor/program/DisplayBinding.h"

#include <memory>

#include "editor/core/Neighbours.h"
#include "editor/display/DisplayMod.h"

namespace editor::program {
namespace {

// Holds no state: the display is looked up again on every call, so no reference to it is kept from
// the time of installing.
class DisplayForwarder final : public editor::core::WaveDisplay {
 public:
  void RedrawWaveWindow() override { editor::display::WaveDisplay().RedrawWaveWindow(); }
  void DrawPlayScale() override { editor::display::WaveDisplay().DrawPlayScale(); }
  void DrawScrollScale() override { editor::display::WaveDisplay().DrawScrollScale(); }
  void ShowSelectionViewInfo(bool UseDragSelection) override {
    editor::display::WaveDisplay().ShowSelectionViewInfo(UseDragSelection);
  }
  void ShowBandLevelsAt(int32_t position, int32_t channel) override {
    editor::display::WaveDisplay().ShowBandLevelsAt(position, channel);
  }
};

}  // namespace

void InstallWaveDisplay() { editor::core::WaveDisplays::Install(std::make_unique<DisplayForwarder>()); }

}  // namespace editor::program
