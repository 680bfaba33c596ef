#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace qvbench {

// A fresh folder for this benchmark run, removed at process exit.
const std::string& BenchTempDir();

// Prints "BENCH <name> <value> <unit>".
void PrintFigure(const std::string& name, double value, const std::string& unit);
// Prints the figure, the reference under RefName, and Value / Reference under RatioName, the
// comparison's stable name (for example "save_wav_1h_ratio"), with the unit "x".
void PrintComparison(const std::string& ratioName, const std::string& name, double value,
                     const std::string& refName, double reference, const std::string& unit);

// Milliseconds since T0.
double MsSince(std::chrono::steady_clock::time_point t0);

// Runs Program with Args, waits for it and flushes Out to disk (as a save ends; an empty Out
// flushes nothing): the milliseconds of both, or −1 when the program is missing or anything fails.
double RunFlushedMs(const std::string& program, const std::vector<std::string>& args, const std::string& out);

// Peak resident memory of this process so far, in bytes (VmHWM).
int64_t PeakRssBytes();
// Current resident memory in bytes (VmRSS).
int64_t CurrentRssBytes();

// Writes Seconds of a 16-bit PCM sine (440 Hz left, 660 Hz right for stereo) as a canonical WAV
// file at Path, in chunks so memory stays small. Returns the file's size in bytes.
int64_t WriteSineWav(const std::string& path, double seconds, int rate = 44100, int channels = 2);

// An hour of 44,100 Hz 16-bit stereo sine (WriteSineWav) in BenchTempDir, written on the first
// call of the process and reused after: 635,040,044 bytes, PCM data from byte 45.
const std::string& HourSineWav();

}  // namespace qvbench
