#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace editor::effects {

// What the disk check's extra bytes are counted from.
enum class ExtraBasis {
  None,             // no disk check
  Selection,        // n, the selection length
  Overlap,          // the overlapped length (paste: clip length or rest of the file; lap)
  AddedSamples,     // samples the file grows by
  FileLength,       // the file's length
  NewLength,        // the length the command produces (resampled, stretched)
  EchoLength,       // the echo's estimated length
  SilenceLength,    // the inserted silence
};

// How a command's error path shows a run-time error.
enum class ErrorTrap {
  None,            // no trap: the error reaches the menu or key dispatcher
  NoTitle,         // the description under the program's title
  Fixed,           // the description under ErrorTitle
  OperationError,  // the description under the operation name and " Error"
};

// One row of the command table: the values with which a command fills the frame. Commands with
// modes have a row per mode. Texts are used exactly as they stand; a "{...}" part of an undo name
// is filled by the command (the new bit depth, the new rate).
struct CommandRow {
  std::string Command;        // procedure name, e.g. "VolumeCommand"
  int32_t Mode = -1;          // -1: the command takes no mode
  std::string OperationName;  // given to the selection confirmation; empty when it confirms none
  int32_t Need = -1;          // 0 nothing, 1 a point, 2 a range, 3 either; -1 no confirmation
  // Extra bytes = Factor × (basis + Offset), once per selected channel when PerChannel.
  ExtraBasis Basis = ExtraBasis::None;
  int32_t Factor = 0;
  int32_t Offset = 0;
  bool PerChannel = true;
  std::vector<std::string> UndoNames;  // the step's name (several: the command picks one)
  ErrorTrap Trap = ErrorTrap::NoTitle;
  std::string ErrorTitle;  // for ErrorTrap::Fixed

  // The title of the error box for the operation name in force when the error came (empty: the
  // program's title).
  std::string TitleFor(const std::string& operationName) const;
  bool HasTrap() const { return Trap != ErrorTrap::None; }
};

// Every command of the editing and effect subsystems, in the table's order.
const std::vector<CommandRow>& CommandTable();
// The row of Command (with Mode, or -1); throws the project error when there is none.
const CommandRow& FindCommand(const std::string& command, int32_t mode = -1);
// The first row whose operation name is OperationName; null when none.
const CommandRow* FindOperation(const std::string& operationName);

// Extra bytes for the disk check, in 64 bits: Factor × (Length + Offset) per selected channel
// (WorkChn 0 counts both channels, 1 and 2 one), or once when the row is not per channel.
// 0 for a row without a disk check or a non-positive amount.
int64_t ExtraBytes(const CommandRow& row, int64_t length, int32_t workChn);

}  // namespace editor::effects
