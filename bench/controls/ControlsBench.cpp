// The first access to the shared skin (every picture decoded) and one write of the progress bar
// on the offscreen bottom panel (a full redraw and two synchronous repaints).
#include <QApplication>
#include <QWidget>
#include <chrono>

#include "common/BenchCommon.h"
#include "editor/controls/StatusProgressBar.h"
#include "editor/controls/ui/BottomPanelItems.h"
#include "editor/controls/skins/SkinStore.h"

namespace {
double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);

  auto start = std::chrono::steady_clock::now();
  const auto& skin = editor::controls::skins::ResourceFrm();
  qvbench::PrintFigure("skin_first_access_ms", Since(start) / 1000.0, "ms");
  if (skin.Picture("picButtonCenter").isNull()) return 1;

  QWidget window;
  window.resize(700, 40);
  auto items = editor::controls::ui::MakeBottomPanelItems(&window);
  items.ProgressLbl->move(5, 10);
  items.ProgBarPic->move(70, 10);
  items.StatusGuidsLbl->move(5, 10);
  window.show();
  QApplication::processEvents();
  auto& bar = editor::controls::ui::CreateAppProgressBar(items);
  bar.MakeVisible(true);
  constexpr int kWrites = 10000;
  start = std::chrono::steady_clock::now();
  for (int i = 1; i <= kWrites; ++i) bar.CurrentProgress(static_cast<float>(i) / kWrites);
  qvbench::PrintFigure("progress_write_us", Since(start) / kWrites, "us");
  bar.MakeVisible(false);
  return 0;
}
