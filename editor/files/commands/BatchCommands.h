#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace editor::equalizer {
struct BandGainCurve;
}

namespace editor::files::commands {

// File > Batch Process: one operation over a list of files, each opened in a window of its own,
// processed, renamed, saved silently and closed. The main window's caption names the file in
// work; caption, progress bar and fold tabs are restored on every way out.

// "Convert File Type": each file saved with the extension of the chosen target.
void BatchConvertFileType();
// "Stretch / Shrink": each file resampled by one percentage or from a start to an end one.
void BatchStretchShrink();
// Mode 0 "Equalizer", 1 "Band Pass/Stop Filter": each file through the filter bank.
void BatchEqualize(int16_t mode);

// The list dialog: True when the user continued with at least one file; Files gets the paths
// (Count of them, numbered from 0 here) and Suffix the suffix ("" to overwrite). The untouched
// start-up window is closed first.
bool BatchGetFileList(const std::string& operation, std::vector<std::string>& files, int32_t& count,
                      std::string& suffix);
// Opens Path into a new window (its number in Slot). False, with nothing left open, for a blank
// path, a missing file, ".cda", ".raw", a type the loaders do not read, or a load that failed.
bool OpenFileForBatch(const std::string& path, int32_t& slot);
// The window's title and path get Extension (without the dot) in place of the title's last
// extension (appended when it has none). Nothing for an empty extension.
void SetFileNameExtension(int32_t slot, const std::string& extension);
// Suffix goes before the title's last extension (at the end when it has none), in title and
// path. Nothing for an empty suffix.
void AddFileNameSuffix(int32_t slot, const std::string& suffix);
// The whole document resampled from Start to End percent, as one undo step "Stretch/Shrink"; a
// shorter result keeps the length with silence at the end. False on any error.
bool StretchWholeFile(int32_t slot, double startPercent, double endPercent);
// The whole document through the filter bank with Curve, one undo step "Equalize" (mode 0) or
// "Band Pass Filter" (mode 1). False on any error.
bool ApplyFilterToWindow(int16_t mode, int32_t slot, const editor::equalizer::BandGainCurve& curve);

// The name rules of the two renames, on a file name or a path's last part.
std::string NameWithExtension(const std::string& name, const std::string& extension);
std::string NameWithSuffix(const std::string& name, const std::string& suffix);

// Binds "BatchConvertFileType", "BatchStretchShrink", "BatchEqualize 0" and "BatchEqualize 1";
// the release unbinds them.
void BindBatchCommands();
void ReleaseBatchCommands();

}  // namespace editor::files::commands
