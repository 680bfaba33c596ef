/*
 * Measures one editor job from opening a file through an effect to the saved result, and sets it
 * beside a sox run on the same kind of work. EditorSpan takes times, process I/O counters and swap
 * waits as differences between readings around each stage. SoxSideBySide prepares the disk and
 * file cache before it times sox, and PrintRow puts both results into one group of figures. The
 * editor side works through the global slots, block store and current slot number, so these must
 * be set up before a span starts.
 */
#include "BenchSpan.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <iostream>

#include "editor/core/CommandActions.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/effects/CommandTable.h"
#include "editor/effects/VolumeCommand.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/system/System.h"

namespace qvbench::effects {

// EditorSpan reads this after the save and reports -1 ms if it is set. It does not clear it, so
// later spans are marked as well.
bool MessageBoxFailed = false;

// An unset or empty QV_BENCH_ONLY selects every row. The commas added around both list and name
// make only whole names match: "echo" is not found in "echo2,gain". Blanks after a comma count as
// part of the name.
bool RowWanted(const std::string& name) {
  const char* rows = std::getenv("QV_BENCH_ONLY");
  if (rows == nullptr || *rows == 0) return true;
  const std::string list = "," + std::string(rows) + ",";
  return list.find("," + name + ",") != std::string::npos;
}

std::string FindProgram(const std::string& name) {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    const std::string p = std::string(dir) + "/" + name;
    if (::access(p.c_str(), X_OK) == 0) return p;
  }
  return "";
}

// The counters are the bytes passed through read and write calls, including those served from the
// page cache, so they are not disk traffic. They run from process start; callers subtract two
// readings.
IoCount ReadIo() {
  IoCount io;
  std::ifstream in("/proc/self/io");
  std::string key;
  int64_t value = 0;
  while (in >> key >> value) {
    if (key == "rchar:") io.rchar = value;
    if (key == "wchar:") io.wchar = value;
  }
  return io;
}

double Mib(int64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

double RunSoxMs(const std::string& sox, const std::vector<std::string>& args, const std::string& out) {
  // -D switches off sox's dithering. It is put in front as a global option unless the caller
  // already passed it.
  if (std::find(args.begin(), args.end(), "-D") != args.end()) return RunFlushedMs(sox, args, out);
  std::vector<std::string> plain{"-D"};
  plain.insert(plain.end(), args.begin(), args.end());
  return RunFlushedMs(sox, plain, out);
}

void PrintRow(const std::string& stem, const std::string& length, const Span& span, const std::string& soxName,
              double soxMs) {
  PrintComparison(stem + "_save" + length + "_ratio", stem + "_save" + length + "_ms", span.ms,
                  "sox_" + soxName + length + "_ms", soxMs, "ms");
  PrintFigure(stem + "_save" + length + "_write_mb", Mib(span.io.wchar), "MiB");
  PrintFigure(stem + "_swap_wait_ms", span.swapWaitMs, "ms");
}

void ReadOnce(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> chunk(1 << 20);
  // The last, shorter chunk makes read fail but leaves gcount above 0, so the loop goes on once
  // more and ends when nothing is read.
  while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
  }
}

// Pending writes are flushed and the source is read into the page cache before the clock starts.
// The second sync keeps sox's leftover writes out of the next measurement.
double SoxSideBySide(const std::string& sox, const std::string& source, const std::vector<std::string>& effect,
                     const std::string& soxOut) {
  ::sync();
  ReadOnce(source);
  std::vector<std::string> args{source, soxOut};
  // sox expects the effect and its arguments after the output file.
  args.insert(args.end(), effect.begin(), effect.end());
  const double ms = RunSoxMs(sox, args, soxOut);
  ::unlink(soxOut.c_str());
  ::sync();
  return ms;
}

void Frame(std::ifstream& f, int64_t index, int16_t& l, int16_t& r) {
  int16_t s[2] = {0, 0};
  // Index counts from 0 behind a 44-byte header, with 4 bytes per 16-bit stereo frame: index 10 is
  // read at byte 84. If nothing can be read, both values are 0.
  f.seekg(44 + index * 4);
  f.read(reinterpret_cast<char*>(s), 4);
  l = s[0];
  r = s[1];
}

Span EditorSpan(const std::string& folder, const std::string& operation, const std::string& out,
                const std::string& item, const SpanInput& what) {
  // A given item is run as an action; only without one is the operation looked up in the command
  // table.
  const auto* row = item.empty() ? editor::effects::FindOperation(operation) : nullptr;
  const IoCount before = ReadIo();
  const double waited = editor::store::Store().SwapWaitMs();
  const auto t0 = std::chrono::steady_clock::now();
  int32_t no = 0;
  editor::core::NewFileSlot(no, 0, 0, 0, 0);
  editor::core::OpenFileIntoSlot(folder, what.input, no);
  editor::core::CurrentMonkNo = no;
  auto& slot = editor::core::MonkSlots[static_cast<size_t>(no)];
  slot.SelectionStart = what.from;
  // An end of 0 or less selects through to the last sample.
  slot.SelectionEnd = what.to > 0 ? what.to : slot.FileMemo->WavWaveINos;
  slot.BothChannelsSelected = true;
  const IoCount opened = ReadIo();
  if (row && row->Command == "VolumeCommand")
    editor::effects::VolumeCommand(row->Mode);
  else
    editor::core::RunAction(item);
  const IoCount computed = ReadIo();
  // Counted from t0, so this includes opening the file as well as the effect.
  const double effectMs = MsSince(t0);
  // The store's wait counter is cumulative, hence the subtraction. It is read before the save, so
  // waits during saving are not in it.
  const double effectWait = editor::store::Store().SwapWaitMs() - waited;
  // QV_BENCH_STAGES set: where the span's time and I/O go (MiB read/written, ms so far).
  if (std::getenv("QV_BENCH_STAGES"))
    std::cout << "stages open " << Mib(opened.rchar - before.rchar) << "/" << Mib(opened.wchar - before.wchar)
              << " effect " << Mib(computed.rchar - opened.rchar) << "/" << Mib(computed.wchar - opened.wchar)
              << " at " << effectMs << " ms, " << effectWait << " ms of it waiting on swap writes\n";
  const auto saveT0 = std::chrono::steady_clock::now();
  const bool saved = editor::files::OpenSaveClass().FileWriteWave(*slot.FileMemo, out);
  Span span;
  span.ms = MsSince(t0);
  span.saveMs = MsSince(saveT0);
  span.effectMs = effectMs;
  span.swapWaitMs = effectWait;
  const IoCount after = ReadIo();
  span.io = {after.rchar - before.rchar, after.wchar - before.wchar};
  // Measured from the reading after the effect, while span.io covers the whole span from before
  // the open.
  span.saveWrite = after.wchar - computed.wchar;
  int32_t answered = 0;
  auto box = slot.WavBox;
  // The file is closed only after all readings are taken, so closing adds nothing to the span.
  if (box) box->QueryCanUnload(3, answered);
  // A negative time marks a failed span; the other fields keep their measured values.
  if (!saved || MessageBoxFailed) span.ms = -1;
  return span;
}

}  // namespace qvbench::effects
