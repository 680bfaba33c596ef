#pragma once
// Helpers of the file benchmarks that run a reference program beside the editor's own code.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <QApplication>
#include <QWidget>

#include "common/BenchCommon.h"
#include "editor/controls/ui/BottomPanelItems.h"
#include "platform/system/System.h"

namespace qvbench {

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The path of an installed program, or "" when none of the usual folders has it.
inline std::string FindProgram(const std::string& name) {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    const std::string p = std::string(dir) + "/" + name;
    if (::access(p.c_str(), X_OK) == 0) return p;
  }
  return "";
}

// Milliseconds of Program Args to its exit (and of the flush of FlushPath when given); negative
// when it could not be run or failed.
inline double RunMs(const std::string& program, const std::vector<std::string>& args,
                    const std::string& flushPath = "") {
  return qvbench::RunFlushedMs(program, args, flushPath);
}

// The editor's real progress bar on a bottom panel shown offscreen, for the benchmark's life.
class OffscreenProgressPanel {
 public:
  OffscreenProgressPanel() {
    window_.resize(700, 40);
    auto items = editor::controls::ui::MakeBottomPanelItems(&window_);
    items.ProgressLbl->move(5, 10);
    items.ProgBarPic->move(70, 10);
    items.StatusGuidsLbl->move(5, 10);
    window_.show();
    QApplication::processEvents();
    editor::controls::ui::CreateAppProgressBar(items);
  }

 private:
  QWidget window_;
};

}  // namespace qvbench
