/*
 * Holds the fixed data of the editing and effect commands in one table and answers lookups on it.
 * MakeTable builds the rows through Row and Effect, CommandTable keeps them, and FindCommand and
 * FindOperation search them from the top. ExtraBytes turns a row and a length into the disk space
 * to check for, and TitleFor turns a row's trap into an error title. Command and mode together
 * identify a row, while operation names repeat, so row order decides what FindOperation returns.
 */
#include "editor/effects/CommandTable.h"

#include "platform/error/ProjectError.h"

namespace editor::effects {

namespace {

using B = ExtraBasis;
using T = ErrorTrap;

// Mode, need, factor and offset are plain integers passed by position, so swapped values still
// compile. Strings and the undo list come by value and are moved into the row.
CommandRow Row(std::string command, int32_t mode, std::string operation, int32_t need, B basis, int32_t factor,
               int32_t offset, bool perChannel, std::vector<std::string> undo, T trap, std::string title = "") {
  CommandRow r;
  r.Command = std::move(command);
  r.Mode = mode;
  r.OperationName = std::move(operation);
  r.Need = need;
  r.Basis = basis;
  r.Factor = factor;
  r.Offset = offset;
  r.PerChannel = perChannel;
  r.UndoNames = std::move(undo);
  r.Trap = trap;
  r.ErrorTitle = std::move(title);
  return r;
}

// A command whose undo name is its operation name, with the usual 2 × n per selected channel.
CommandRow Effect(std::string command, int32_t mode, const std::string& operation, T trap, std::string title = "") {
  // Need 2 asks for a range. 1000 selected samples count as 2000 bytes for one channel and 4000
  // for both.
  return Row(std::move(command), mode, operation, 2, B::Selection, 2, 0, true, {operation}, trap, std::move(title));
}

std::vector<CommandRow> MakeTable() {
  std::vector<CommandRow> t;
  // Editing commands.
  t.push_back(Row("ChangeSizeCommand", -1, "", -1, B::AddedSamples, 2, 0, true, {"Change Size"}, T::None));
  t.push_back(Row("CopyCommand", -1, "Copy", 2, B::None, 0, 0, true, {}, T::None));
  t.push_back(Row("CopyToNewCommand", -1, "Copy", 2, B::None, 0, 0, true, {"Copy To New"}, T::NoTitle));
  t.push_back(Row("CutCommand", -1, "Cut", 2, B::None, 0, 0, true, {"Cut"}, T::None));
  t.push_back(Row("DeleteCommand", -1, "Delete", 2, B::None, 0, 0, true, {"Delete"}, T::None));
  t.push_back(Row("LapCommand", -1, "Lap", 2, B::Overlap, 2, 0, true, {"Lap - Smooth", "Lap - Simple"}, T::NoTitle));
  t.push_back(Row("PasteNewCommand", -1, "", -1, B::None, 0, 0, true, {"Paste New File"}, T::NoTitle));
  t.push_back(Row("TrimCommand", -1, "Trim", 2, B::None, 0, 0, true, {"Trim"}, T::None));
  t.push_back(Row("CopyFromFileCommand", -1, "", -1, B::None, 0, 0, true, {}, T::Fixed, "Open Wave Error"));
  const char* paste[] = {"Paste Replace", "Paste Insert", "Multi-Paste Insert", "Paste Mix", "Paste Modulate",
                         "Paste Cross Fade"};
  for (int32_t mode = 1; mode <= 6; ++mode) {
    const std::string op = paste[mode - 1];
    // Modes 4 to 6 (mix, modulate, cross fade) count 4 bytes per overlapped sample and channel;
    // replace and the two inserts, modes 1 to 3, have no disk check.
    const bool computing = mode >= 4;
    t.push_back(Row("PasteCommand", mode, op, 1, computing ? B::Overlap : B::None, computing ? 4 : 0, 0, true, {op},
                    T::NoTitle));
  }
  t.push_back(Row("ChangeBitsCommand", -1, "", -1, B::FileLength, 2, 0, true, {"{bits} bits"}, T::NoTitle));
  t.push_back(Row("ToMonoCommand", -1, "", -1, B::None, 0, 0, true, {"Mono"}, T::NoTitle));
  // Not per channel: a file length of 1000 samples gives 2000 bytes whatever workChn says.
  t.push_back(Row("ToStereoCommand", -1, "", -1, B::FileLength, 2, 0, false, {"Stereo"}, T::NoTitle));
  t.push_back(Row("ChangeSampleRateCommand", -1, "", -1, B::NewLength, 2, 0, true, {"{rate} Hz"}, T::NoTitle));
  // Volume.
  t.push_back(Effect("VolumeCommand", 0, "Adj. Vol. Enter", T::NoTitle));
  t.push_back(Effect("VolumeCommand", 4, "Fade Out", T::NoTitle));
  t.push_back(Effect("VolumeCommand", 5, "Fade In", T::NoTitle));
  // The position in this list sets the mode, 11 + i: 200% is mode 11, 120% mode 13 and 25% mode
  // 17. The Maximize rows below use the list too, and BindEffectCommands binds modes 11 to 17 for
  // both commands, so a longer or shorter list also means changing both loop bounds and those
  // bindings.
  const int32_t percents[] = {200, 160, 120, 85, 70, 50, 25};
  for (int32_t i = 0; i < 7; ++i)
    t.push_back(Effect("VolumeCommand", 11 + i, "Chg. Vol. " + std::to_string(percents[i]) + "%", T::NoTitle));
  t.push_back(Effect("VolumeCommand", 20, "Silence", T::NoTitle));
  t.push_back(Effect("VolumeCommand", 21, "Silence", T::NoTitle));
  // Maximize and simple compress or expand.
  t.push_back(Effect("MaximizeCommand", 0, "Simple Compress/Expand", T::NoTitle));
  t.push_back(Effect("MaximizeCommand", 3, "Maximize", T::NoTitle));
  for (int32_t i = 0; i < 7; ++i) {
    // 120 gives "Simple Expand 120%" and 85 gives "Simple Compress 85%"; 100% isn't in the list
    // and has its own row after the loop.
    const std::string word = percents[i] > 100 ? "Simple Expand " : "Simple Compress ";
    t.push_back(Effect("MaximizeCommand", 11 + i, word + std::to_string(percents[i]) + "%", T::NoTitle));
  }
  t.push_back(Effect("MaximizeCommand", 21, "Simple Compress/Expand 100%", T::NoTitle));
  // The other effects.
  t.push_back(Row("ChannelMixCommand", -1, "Interchange Left-Right", 2, B::Selection, 4, 0, false,
                  {"Interchange Left-Right"}, T::OperationError));
  t.push_back(Row("DeleteSilenceCommand", -1, "Delete Silence", 2, B::Selection, 2, 0, true, {"Delete Silence"},
                  T::Fixed, "Delete Silence Error"));
  t.push_back(Row("DrawModeCommand", 1, "", -1, B::None, 0, 0, true, {}, T::None));
  t.push_back(Row("DrawModeCommand", 2, "", -1, B::None, 0, 0, true, {}, T::None));
  t.push_back(Row("EchoCommand", -1, "Echo", 2, B::EchoLength, 2, 0, true, {"Echo"}, T::Fixed, "Echo Error"));
  t.push_back(Row("NoiseFilterCommand", 0, "Define Noise", 2, B::None, 0, 0, true, {}, T::None));
  t.push_back(Row("NoiseFilterCommand", 1, "Noise Filter", 2, B::Selection, 2, 0, true, {"Noise Filter"}, T::None));
  // Offset -1 takes one sample off the count: 1000 selected samples give 2 × 999 = 1998 bytes per
  // channel, and a single sample gives 0.
  t.push_back(Row("EqualizeCommand", 0, "Equalize", 2, B::Selection, 2, -1, true, {"Equalize"}, T::Fixed,
                  "Equalizier Error"));
  t.push_back(Row("EqualizeCommand", 1, "Band Pass Filter", 2, B::Selection, 2, -1, true, {"Band Pass Filter"},
                  T::Fixed, "Band Pass Filter Error"));
  t.push_back(Effect("GenerateSineCommand", -1, "Sine", T::Fixed, "Generate Sine Error"));
  t.push_back(Row("InsertSilenceCommand", -1, "Insert Silence", 3, B::SilenceLength, 2, 0, true, {"Insert Silence"},
                  T::NoTitle));
  t.push_back(Effect("GenerateNoiseCommand", -1, "Noise", T::Fixed, "Generate Noise Error"));
  // Factor 0 makes the amount 0 for any selection, so despite its basis this row asks for no extra
  // space.
  t.push_back(Row("InterchangeCommand", -1, "Interchange Left-Right", 2, B::Selection, 0, 0, false,
                  {"Interchange Left-Right"}, T::OperationError));
  t.push_back(Effect("ModulateCommand", -1, "Modulate", T::OperationError));
  t.push_back(Row("ReverbCommand", -1, "Reverb", 2, B::Selection, 2, -1, true, {"Reverb"}, T::Fixed, "Reverb Error"));
  t.push_back(Row("StretchCommand", 0, "Stretch", 2, B::NewLength, 2, 0, true, {"Stretch"}, T::Fixed, "Stretch Error"));
  t.push_back(Row("StretchCommand", 1, "Change Speed", 2, B::NewLength, 2, 0, true, {"Change Speed"}, T::Fixed,
                  "Change speed Error"));
  t.push_back(Effect("PitchShiftCommand", -1, "Pitch Shift", T::Fixed, "Pitch Shift Error"));
  // Shares its operation name with PitchShiftCommand above, so FindOperation("Pitch Shift")
  // returns that row and not this one.
  t.push_back(Row("TimeStretchCommand", -1, "Pitch Shift", 2, B::NewLength, 2, 0, true, {"Pitch Shift"}, T::Fixed,
                  "Pitch Shift Error"));
  t.push_back(Row("DynamicCompressCommand", -1, "Dynamic Compress/Expand", 2, B::Selection, 2, -1, true,
                  {"Dynamic Compress/Expand"}, T::Fixed, "Dynamic Compress/Expand Error"));
  t.push_back(Effect("InvertCommand", -1, "Invert", T::OperationError));
  t.push_back(Row("MoveForwardBackCommand", -1, "Move Forward/Back", 2, B::Selection, 4, 0, true,
                  {"Move Forward", "Move Back"}, T::OperationError));
  t.push_back(Row("MoveUpDownCommand", -1, "Move Up/Dn", 2, B::Selection, 2, 0, true, {"Move Up", "Move Down"},
                  T::OperationError));
  t.push_back(Effect("ReverseCommand", -1, "Reverse", T::OperationError));
  return t;
}

}  // namespace

// None and NoTitle both reach the default case and give an empty title. OperationError builds on
// the name passed in, not on the row's own: "Invert" gives "Invert Error".
std::string CommandRow::TitleFor(const std::string& operationName) const {
  switch (Trap) {
    case ErrorTrap::Fixed:
      return ErrorTitle;
    case ErrorTrap::OperationError:
      return operationName + " Error";
    default:
      return "";
  }
}

const std::vector<CommandRow>& CommandTable() {
  // Built on the first call and not changed afterwards, so the references and pointers the finders
  // return stay valid until the program's static data is destroyed.
  static const std::vector<CommandRow> table = MakeTable();
  return table;
}

// The mode must match exactly: VolumeCommand with the default -1 throws, since its rows have modes
// from 0 up.
const CommandRow& FindCommand(const std::string& command, int32_t mode) {
  for (const auto& row : CommandTable())
    if (row.Command == command && row.Mode == mode) return row;
  throw qv::ProjectError("No command " + command + " with mode " + std::to_string(mode));
}

const CommandRow* FindOperation(const std::string& operationName) {
  // An empty name matches the first row without an operation name, the one for ChangeSizeCommand,
  // and so doesn't give null.
  for (const auto& row : CommandTable())
    if (row.OperationName == operationName) return &row;
  return nullptr;
}

int64_t ExtraBytes(const CommandRow& row, int64_t length, int32_t workChn) {
  if (row.Basis == ExtraBasis::None) return 0;
  const int64_t once = static_cast<int64_t>(row.Factor) * (length + row.Offset);
  // Covers an empty selection under offset -1, where 2 × (0 - 1) is -2, so callers don't get a
  // negative size.
  if (once <= 0) return 0;
  if (!row.PerChannel) return once;
  // For EchoCommand with a length of 44100, once is 88200; workChn 0 doubles it to 176400 and any
  // other value leaves it.
  return workChn == 0 ? 2 * once : once;
}

}  // namespace editor::effects
