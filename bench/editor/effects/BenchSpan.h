#pragma once
// The pieces bench_effects' rows share: sox run and flushed, the process's I/O counters, the
// frames of a canonical WAV, and the editor's timed span (open, select, command, save, slot
// released).
#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "common/BenchCommon.h"

namespace qvbench::effects {

// Whether the row Name runs: all rows, or with QV_BENCH_ONLY set (stems apart by commas) only
// those it names.
bool RowWanted(const std::string& name);

// The full path of an installed program, or empty.
std::string FindProgram(const std::string& name);

struct IoCount {
  int64_t rchar = 0, wchar = 0;
};
// This process's bytes read and written so far (/proc/self/io).
IoCount ReadIo();
double Mib(int64_t bytes);

// Runs sox with Args, waits, flushes Out to disk; the milliseconds, or −1 when anything failed.
// Sox runs without its dither stage ("-D" first unless Args hold it): the editor rounds.
double RunSoxMs(const std::string& sox, const std::vector<std::string>& args, const std::string& out);
// Reads Path once from start to end (so both sides start from a cached input).
void ReadOnce(const std::string& path);
// Sox's side of a row: everything flushed, Source read once untimed, then sox timed from Source
// to SoxOut with Effect (RunSoxMs); SoxOut is removed and everything flushed again after.
double SoxSideBySide(const std::string& sox, const std::string& source, const std::vector<std::string>& effect,
                     const std::string& soxOut);

// The frame at Index (from 0) of a canonical 44-byte-header stereo 16-bit WAV.
void Frame(std::ifstream& f, int64_t index, int16_t& l, int16_t& r);

// Set by the run's message presenter when a message box ended a row: every span after it fails.
extern bool MessageBoxFailed;

struct Span {
  double ms = 0;  // −1 when the save failed or a message box appeared
  IoCount io;
  double saveMs = 0;      // the save alone, to its flush
  int64_t saveWrite = 0;  // bytes the save alone wrote
  double effectMs = 0;    // from the start to the end of the command
  double swapWaitMs = 0;  // of it, the time the command waited on swap writes
};

// A row's figures: <Stem>_save<Length>_ms, sox_<SoxName><Length>_ms and their ratio, then
// <Stem>_save<Length>_write_mb and <Stem>_swap_wait_ms.
void PrintRow(const std::string& stem, const std::string& length, const Span& span, const std::string& soxName,
              double soxMs);

// What a span opens and selects: Input in Folder, the selection From..To (To 0: the whole file).
struct SpanInput {
  std::string input = "in.wav";
  int32_t from = 1;
  int32_t to = 0;
};

// Opens the input into a new slot, runs the command of Operation on the selection, saves to Out
// and releases the slot unsaved. The volume changes run as VolumeCommand; other commands through
// their menu item Item.
Span EditorSpan(const std::string& folder, const std::string& operation, const std::string& out,
                const std::string& item = "", const SpanInput& what = {});

}  // namespace qvbench::effects
