// The first access to the shared skin (every picture decoded), one painting write of the progress
// bar on the offscreen bottom panel (a full redraw and two synchronous repaints), the 31,752 writes
// a long command makes on the stereo hour (one every 10,000 samples) with the real clock and
// timers, and the Update that a down-arrow click runs on a filled list box and file list view
// (median of 20).
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <vector>

#include "common/BenchCommon.h"
#include "editor/controls/StatusProgressBar.h"
#include "editor/controls/ui/BottomPanelItems.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/controls/ui/FileListView.h"
#include "editor/controls/ui/ListBox.h"
#include "platform/ui/Clock.h"

namespace {
double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}
// Median of 20 runs of Step, in milliseconds.
template <typename F>
double MedianMs(F step) {
  std::vector<double> ms;
  for (int i = 0; i < 20; ++i) {
    const auto start = std::chrono::steady_clock::now();
    step();
    ms.push_back(Since(start) / 1000.0);
  }
  std::sort(ms.begin(), ms.end());
  return (ms[9] + ms[10]) / 2;
}

// The real clock, except that each reading is a paint interval later than the one before, so
// every write of the progress bar paints.
class SteppingClock final : public platform::ui::Clock {
 public:
  explicit SteppingClock(std::unique_ptr<platform::ui::Clock> real) : real_(std::move(real)) {}
  double SecondsSinceMidnight() override { return real_->SecondsSinceMidnight(); }
  platform::ui::LocalDateTime LocalNow() override { return real_->LocalNow(); }
  int64_t MonotonicMs() override { return ms_ += editor::controls::StatusProgressBar::kPaintIntervalMs; }
  void Wait(int ms) override { real_->Wait(ms); }

 private:
  std::unique_ptr<platform::ui::Clock> real_;
  int64_t ms_ = 0;
};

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
  platform::ui::Clocks::Install(std::make_unique<SteppingClock>(platform::ui::Clock::MakeDefault()));
  start = std::chrono::steady_clock::now();
  for (int i = 1; i <= kWrites; ++i) bar.CurrentProgress(static_cast<float>(i) / kWrites);
  qvbench::PrintFigure("progress_write_us", Since(start) / kWrites, "us");
  platform::ui::Clocks::Install(nullptr);

  constexpr int kCommandWrites = 31752;
  bar.CurrentProgress(0);
  start = std::chrono::steady_clock::now();
  for (int i = 1; i <= kCommandWrites; ++i) bar.CurrentProgress(static_cast<float>(i) / kCommandWrites);
  qvbench::PrintFigure("progress_31752_writes_ms", Since(start) / 1000.0, "ms");
  // The last value reaches the panel once the timer runs.
  for (int i = 0; i < 100 && bar.PaintPending(); ++i) {
    platform::ui::Wait(5);
    QApplication::processEvents();
  }
  if (bar.PaintPending()) return 1;
  bar.MakeVisible(false);

  QWidget lists;
  lists.resize(700, 300);
  auto* list = new editor::controls::ui::ListBox(&lists);
  list->setGeometry(0, 0, 300, 250);
  auto* files = new editor::controls::ui::FileListView(&lists);
  files->setGeometry(320, 0, 324, 250);
  lists.show();
  QApplication::processEvents();
  for (int i = 0; i < 1000; ++i) list->Add(QString("Bookmark %1 at 0:%2").arg(i + 1).arg(i % 60));
  list->Update();
  qvbench::PrintFigure("listbox_update_1000_ms", MedianMs([&] { list->Logic().ArrowClick(+1); }), "ms");
  files->Clear();
  for (int i = 0; i < 5000; ++i) files->Add(QString("/home/user/Music/session %1/take %1.wav").arg(i + 1));
  files->Update();
  qvbench::PrintFigure("filelist_update_5000_ms", MedianMs([&] { files->Logic().ArrowClick(true, +1); }), "ms");
  return 0;
}
