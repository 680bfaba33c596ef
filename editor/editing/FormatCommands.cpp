/*
 * Changes the current file's rate, bit depth or channel count, laps two neighbouring parts, and
 * copies a closed file to the clipboard. The format commands stop when the document already has
 * the wanted format, otherwise ask the user and then work inside Trapped. There they collect
 * samples into buffers where needed, convert them, and write back through Wave calls sharing one
 * undo name, with true on the last. After that the new format is stored in the settings and
 * ShowNewFormat updates menus and view.
 */
#include "editor/editing/FormatCommands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

#include "editor/core/CommandActions.h"
#include "editor/core/Neighbours.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/Progress.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/controls/TextQuestion.h"
#include "editor/editwindow/EntDurModel.h"
#include "editor/effectdialogs/CompMonoModel.h"
#include "editor/effectdialogs/LapModel.h"
#include "editor/core/SelConfModel.h"
#include "editor/core/Clipboard.h"
#include "editor/core/SlotProcedures.h"
#include "editor/files/OpenSaveClass.h"
#include "platform/ui/CommonDialogs.h"
#include "editor/effects/CommandTable.h"
#include "editor/effects/EffectFrame.h"
#include "editor/effects/LastEntryValues.h"
#include "editor/effects/algorithms/FormatConversions.h"
#include "editor/effects/algorithms/Resample.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"

namespace editor::editing {

using editor::store::BlkCarrBuffClass;
using editor::store::FileMemoClass;

namespace {

// Also the highest valid index, used as the bound in ChangeSampleRateCommand and
// BindFormatCommands.
constexpr int32_t kOtherRate = 10;
constexpr int32_t kCustomRate = 9;
// Sample positions and lengths are int32_t, so a longer channel could not be addressed. It is held
// as int64_t to compare with the computed length before any narrowing.
constexpr int64_t kLongestChannel = INT32_MAX;

// The status bar, the Format menu and, when asked, the channel menus of the current file; then
// its view.
void ShowNewFormat(bool channels, bool refresh) {
  editor::core::MainMenuHooks::Get().MainMenuSetForFormat();
  auto* slot = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
  // The menu call above needs no slot, but the rest goes through the slot's WavBox.
  if (!slot || !slot->WavBox) return;
  slot->WavBox->ShowFormatOnStatusBar();
  if (channels) slot->WavBox->MainMenuSetForSelSingleOrBothChan();
  if (refresh) slot->WavBox->RefreshView();
}

// Whether the main window's item Name carries its check mark.
bool MenuChecked(const std::string& name) { return editor::core::MainMenuHooks::Get().MenuItem(name).Checked; }

// Runs Body under the command's error path: a failure shows its description under the program's
// title (the row's trap) and leaves what was written recorded.
template <typename Body>
void Trapped(const char* command, Body body) {
  // Found before the try block because the handler uses it. A return inside body ends just the
  // body, so code placed after a Trapped call would still run.
  const auto& row = editor::effects::FindCommand(command);
  try {
    body();
  } catch (...) {
    editor::effects::ShowCommandError(row, "");
  }
}

// The rate Format item Index stands for; nothing when the user gave none or a refused one.
std::optional<int32_t> RateOfItem(int32_t index, int32_t currentRate) {
  if (index >= 0 && index < static_cast<int32_t>(kListedRates.size())) return kListedRates[static_cast<size_t>(index)];
  if (index == kCustomRate) {
    // The item shows the file's own rate and holds it in its tag.
    const std::string tag = editor::core::MainMenuHooks::Get().MenuItem(editor::core::MenuItemName("Format_FrQ_Menu", kCustomRate)).Tag;
    // A tag value below 1 falls back to the current rate, which the caller treats as no change.
    const double rate = editor::core::LeadingNumber(tag).value;
    return rate >= 1 ? editor::core::ToInt32HalfEven(rate) : currentRate;
  }
  auto& last = editor::effects::LastEntries();
  const std::string offered = last.OtherRateTextOffered(currentRate);
  editor::controls::QuestionSlider slider{1000, 200000, 0};
  // The slider starts at the offered rate, pulled into its range: 500 would start it at 1000. The
  // text field still shows the offered text as it is.
  slider.Value = std::clamp(editor::core::LeadingNumber(offered).value, slider.Min, slider.Max);
  const auto text = editor::controls::AskText("Sampling rate", "Enter other (not standard) sampling rate Hz",
                                              offered, slider);
  if (!text || text->empty()) return std::nullopt;
  // Stored before the range check, so a refused entry is remembered as well.
  last.OtherRateText = *text;
  // The range check below sees the rounded value, so 999.6 becomes 1000 and is accepted.
  const int32_t rate = editor::core::ToInt32HalfEven(editor::core::LeadingNumber(*text).value);
  if (rate < 1000 || rate > 200000) {
    platform::ui::MsgBox("Invalid entry\r\n(Valid range - 1000 ~ 200000)", platform::ui::MsgButtons::Ok,
                         platform::ui::MsgIcon::None, "Change Sampling rate - failed");
    return std::nullopt;
  }
  return rate;
}

}  // namespace

void ChangeSampleRateCommand(int32_t index) {
  FileMemoClass* doc = editor::effects::CurrentDocument();
  if (!doc || index < 0 || index > kOtherRate) return;
  const int32_t r1 = doc->WavFmtFreq;
  // A checked item skips the question, as does item 10, whose entry dialog already lets the user
  // cancel.
  const bool checked = MenuChecked(editor::core::MenuItemName("Format_FrQ_Menu", index));
  if (index < kOtherRate && !checked &&
      !platform::ui::AskYesNo("Do you wish to Change Sampling rate?", "Changing Sampling rate (Frequency format)"))
    return;
  const auto r2 = RateOfItem(index, r1);
  if (!r2) return;
  // Nothing is resampled and no undo step is made; the menus and status bar are just brought back
  // in line with the file.
  if (*r2 == r1) {
    ShowNewFormat(false, false);
    return;
  }
  Trapped("ChangeSampleRateCommand", [&] {
    FileMemoClass::BookmarkHold hold(*doc);  // the channels are rewritten whole
    const int32_t bits = doc->WavFmtBits;
    const std::string undoName = std::to_string(*r2) + " Hz";
    FileMemoClass::CommandScope scope(*doc, undoName);
    const int32_t n = doc->WavWaveINos;
    // The new rate as a percentage of the old: 44100 to 22050 gives 50, and the sample count
    // shrinks in the same proportion, which keeps the duration.
    const double f = static_cast<double>(*r2) * 100.0 / r1;
    const bool stereo = doc->WavFmtChannel == 2;
    // The part of the progress range one channel takes.
    const float share = stereo ? 0.5f : 1.0f;
    // Tested before a sample is collected or written. The exception ends in Trapped, which shows
    // the error and leaves the document's samples as they were.
    if (editor::effects::ResampledLengthBound(n, f, f) > kLongestChannel)
      throw std::length_error("The file would be too long at this sampling rate.");
    // Two bytes per sample and channel, whatever the bit depth. A stereo file of 44100 samples
    // going from 44100 to 22050 Hz needs 0.5 * 44100 * 4 = 88200 bytes.
    const int64_t bytes = static_cast<int64_t>(std::nearbyint(f / 100.0 * n * (stereo ? 4.0 : 2.0)));
    if (!editor::store::Store().CheckDiskSpaceForBlocks(bytes)) return;
    std::unique_ptr<BlkCarrBuffClass> left, right, out, outRight;
    editor::core::ProgressDisplay progress = editor::core::ProgressDisplay::At(0);
    // Both channels are resampled side by side before either is replaced.
    doc->WaveCollectData(1, n, stereo ? 0 : 1, left, right);
    if (stereo)
      editor::effects::ResamplePair(*left, *right, bits, f, f, out, outRight, share, &progress);
    else
      editor::effects::ResampleBuffer(*left, bits, f, f, out, share, &progress);
    // The results are in out and outRight, so the source samples can be freed before the document
    // is rewritten.
    left.reset();
    right.reset();
    progress.Hide();
    // The right channel is removed and put back at its new length first, then the left. In between
    // the two channels differ in length, so the sequence has to run to its end as one command.
    if (stereo) {
      doc->WaveDataDelete(1, 2, n, undoName, false);
      doc->WaveDataInsert(1, 2, nullptr, outRight.get(), undoName, false);
      outRight.reset();
    }
    doc->WaveDataDelete(1, 1, n, undoName, false);
    // The arguments are channels, bits and rate, with 0 for those that stay. The rate changes
    // under the same undo name as the samples, so both are undone together.
    doc->WaveDataChangeFmt(0, 0, *r2, undoName);
    doc->WaveDataInsert(1, 1, out.get(), nullptr, undoName, true);
    // Reached only when the writes raised no exception, so a failed conversion leaves the setting
    // alone.
    editor::core::Settings().SamplingRate = *r2;
    ShowNewFormat(false, true);
  });
}

void ChangeBitsCommand(int32_t index) {
  FileMemoClass* doc = editor::effects::CurrentDocument();
  if (!doc || (index != 0 && index != 1)) return;
  int32_t newBits = index == 0 ? 8 : 16;
  if (MenuChecked(editor::core::MenuItemName("Format_Bit_Menu", index))) return;
  // Compares with the document itself, because the check mark tested above can be out of date.
  if (doc->WavFmtBits == newBits) {  // the menus were behind the file
    ShowNewFormat(false, false);
    return;
  }
  if (platform::ui::AskYesNoCancel("Do you wish to Change Bit format?", "Changing Bit format") !=
      platform::ui::MsgAnswer::Yes)
    return;
  const bool stereo = doc->WavFmtChannel == 2;
  const int64_t n = doc->WavWaveINos;
  // Samples take two bytes at either depth: 1000 stereo samples need 4000 bytes. n is 64-bit here
  // so the product cannot overflow.
  if (!editor::store::Store().CheckDiskSpaceForBlocks(n * (stereo ? 4 : 2))) return;
  Trapped("ChangeBitsCommand", [&] {
    const std::string undoName = std::to_string(newBits) + " bits";
    FileMemoClass::CommandScope scope(*doc, undoName);
    const int32_t oldBits = doc->WavFmtBits;
    // A mono file is handled as its left channel, so newRight stays empty and the replace below
    // works with code 1.
    const int32_t code = stereo ? 0 : 1;
    const float share = stereo ? 0.5f : 1.0f;
    std::unique_ptr<BlkCarrBuffClass> left, right, newLeft, newRight;
    doc->WaveCollectData(1, doc->WavWaveINos, code, left, right);
    {
      // The inner block ends the progress display's life before the document is changed.
      editor::core::ProgressDisplay progress = editor::core::ProgressDisplay::At(0);
      if (stereo)
        editor::effects::ChangeBitsPair(*left, *right, oldBits, newLeft, newRight, newBits, share, &progress);
      else
        editor::effects::ChangeBitsBuffer(*left, oldBits, newLeft, newBits, share, &progress);
    }
    // The depth changes before the converted samples go in, and both carry the same undo name.
    doc->WaveDataChangeFmt(0, newBits, 0, undoName);
    doc->WaveDataReplace(1, code, newLeft.get(), newRight.get(), undoName, true);
    doc->WavFmtBits = newBits;
    editor::core::Settings().Bits = newBits;
    ShowNewFormat(false, true);
  });
}

void ToMonoCommand() {
  FileMemoClass* doc = editor::effects::CurrentDocument();
  if (!doc || MenuChecked("Format_Channel_Mono_Menu") || doc->WavFmtChannel == 1) return;
  // The dialog sets MonoOpn, which picks the case below: 0 keeps the left channel, 1 keeps the
  // right, and other values merge the two.
  editor::effectdialogs::CompMonoModel model;
  platform::ui::ShowModal(model);
  if (!model.OkClicked) return;
  Trapped("ToMonoCommand", [&] {
    FileMemoClass::BookmarkHold hold(*doc);  // the right channel goes whole
    const std::string undoName = "Mono";
    FileMemoClass::CommandScope scope(*doc, undoName);
    const int32_t n = doc->WavWaveINos;
    std::unique_ptr<BlkCarrBuffClass> left, right;
    switch (model.MonoOpn) {
      case 0:
        // The left channel is already in place, so no samples are collected. The deletion comes
        // last here and therefore ends the undo step.
        doc->WaveDataChangeFmt(1, 0, 0, undoName);
        doc->WaveDataDelete(1, 2, n, undoName, true);
        break;
      case 1:
        // The right samples must be collected before their channel is deleted; they are then
        // written over the left one.
        doc->WaveCollectData(1, n, 2, left, right);
        doc->WaveDataDelete(1, 2, n, undoName, false);
        doc->WaveDataChangeFmt(1, 0, 0, undoName);
        doc->WaveDataReplace(1, 1, right.get(), nullptr, undoName, true);
        break;
      default: {
        doc->WaveCollectData(1, n, 0, left, right);
        doc->WaveDataDelete(1, 2, n, undoName, false);
        {
          editor::core::ProgressDisplay progress = editor::core::ProgressDisplay::At(0);
          // The merged samples end up in left, which is the buffer written back below. The old
          // depth is still valid, since just the channel count changes.
          editor::effects::MergeMonoBuffer(*left, *right, doc->WavFmtBits, 1.0f, &progress);
        }
        doc->WaveDataChangeFmt(1, 0, 0, undoName);
        doc->WaveDataReplace(1, 1, left.get(), nullptr, undoName, true);
        break;
      }
    }
    editor::core::Settings().Channel = 1;
    ShowNewFormat(true, true);
  });
}

void ToStereoCommand() {
  FileMemoClass* doc = editor::effects::CurrentDocument();
  if (!doc || MenuChecked("Format_Channel_Stereo_Menu") || doc->WavFmtChannel == 2) return;
  if (!platform::ui::AskYesNo("Do you wish to change to stereo?\r\n\r\n(Left channel will be copied to Right)",
                              "Convert to Stereo"))
    return;
  const int32_t n = doc->WavWaveINos;
  // Only the new right channel takes space, two bytes a sample. Widening n first avoids overflow
  // above 1073741823 samples.
  if (!editor::store::Store().CheckDiskSpaceForBlocks(int64_t{n} * 2)) return;
  Trapped("ToStereoCommand", [&] {
    FileMemoClass::CommandScope scope(*doc, "Stereo");
    std::unique_ptr<BlkCarrBuffClass> left, right;
    doc->WaveCollectData(1, n, 1, left, right);
    // The file becomes stereo first, so that the insert below has a second channel to go into.
    doc->WaveDataChangeFmt(2, 0, 0, "Stereo");
    // The buffer collected from the left channel is passed as the right one, with code 2, so the
    // left channel itself is not written.
    doc->WaveDataInsert(1, 2, nullptr, left.get(), "Stereo", true);
    editor::core::Settings().Channel = 2;
    ShowNewFormat(true, true);
  });
}

void CopyFromFileCommand() {
  const auto& row = editor::effects::FindCommand("CopyFromFileCommand");
  try {
    platform::ui::FileDialogOptions o;
    o.title = "Select a Wave file to Copy";
    o.filter =
        "Audio files (Wav, Mp3, Au, Raw, Snd)|*.wav;*.Mp3;*.au;*.raw;*.snd|Wave files (Wav)|*.Wav|Mp3 files "
        "(Mp3)|*.Mp3|(Sun/Next) Sound Clip (Au)|*.au|Raw Sound file (Raw, Snd)|*.raw;*.snd|All files (*.*)|*.*";
    o.initialDir = editor::core::Settings().LastWaveDir;
    o.defaultExt = "wav";
    // Offers the current file's title as the name, unless the slot is free.
    if (auto* slot = editor::core::FindMonkSlot(editor::core::CurrentMonkNo); slot && !slot->SlotFree)
      o.fileName = slot->Title;
    const auto chosen = platform::ui::CommonDialogs::Get().OpenFile(o);
    if (!chosen) return;
    const std::string& name = *chosen;
    if (!editor::core::IsAudioFileExt(name)) {
      platform::ui::MsgBox("Can not open this file type\r\n\r\nIf you know that audio data exists in this file,\r\n"
                           "you can rename it to .raw type and try opening it.");
      return;
    }
    editor::effects::Hourglass();
    // The file is loaded into a local document outside the slots, so open files are not involved.
    FileMemoClass scratch;  // released on every path
    // The last three characters, in lower case, choose the loader: "Song.MP3" gives "mp3". A
    // two-letter extension brings its dot along, hence ".au" below.
    std::string tail = name.size() >= 3 ? name.substr(name.size() - 3) : name;
    // tolower is undefined for negative values, so each character goes through unsigned char.
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    editor::files::OpenSaveClass loader;
    bool loaded = false;
    if (tail == "wav") loaded = loader.FileLoadWave(scratch, name);
    else if (tail == "mp3") loaded = loader.FileLoadMp3(scratch, name);
    else if (tail == ".au") loaded = loader.FileLoadAuSnd(scratch, name);
    else if (tail == "raw" || tail == "snd") loaded = loader.FileLoadRaw(scratch, name);
    // Stays false when no loader matched, loading failed or the clipboard refused, and those cases
    // share one message.
    bool copied = false;
    if (loaded) {
      const int32_t code = scratch.WavFmtChannel == 2 ? 0 : 1;
      std::unique_ptr<BlkCarrBuffClass> left, right;
      scratch.WaveCollectData(1, scratch.WavWaveINos, code, left, right);
      // A mono file passes a null right buffer along with code 1.
      copied = editor::core::CopyToClipboard(code, scratch.WavFmtBits, scratch.WavFmtFreq, left.get(),
                                             code == 0 ? right.get() : nullptr);
    }
    editor::effects::NormalPointer();
    if (!copied) platform::ui::MsgBox("Copying failed");
  } catch (...) {
    editor::effects::ShowCommandError(row, "");
  }
}

void LapCommand() {
  FileMemoClass* doc = editor::effects::CurrentDocument();
  if (!doc) return;
  const auto& row = editor::effects::FindCommand("LapCommand");
  try {
    int32_t selStart = 0, selEnd = 0, workChn = 0;
    if (!editor::core::ConfirmSelection(selStart, selEnd, workChn, 2, "Lap")) return;
    editor::effectdialogs::LapModel model;
    model.Load();
    platform::ui::ShowModal(model);
    // Unload runs whether the dialog was accepted or not; the choices are read from the model
    // afterwards.
    model.Unload();
    if (!model.OkClicked) return;
    const int32_t type = model.SelcOpn;
    const bool smooth = model.TransOpn == 0;
    const int32_t length = doc->WavWaveINos;
    // The length of one part. Type 0 splits the selection in half and leaves out the last sample
    // of an odd one: 201 samples give n = 100.
    const int32_t n = type == 0 ? (selEnd - selStart + 1) / 2 : selEnd - selStart + 1;
    // The start of the first part. With 301 to 500 selected, type 1 laps 301 to 500 with 501 to
    // 700, and type 2 laps 101 to 300 with 301 to 500.
    const int32_t p = type == 2 ? selStart - n : selStart;
    auto refuse = [](const std::string& text) {
      platform::ui::MsgBox(text, platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, " Lap failed");
    };
    // The second part lies after the selection, so at least n samples must follow it.
    if (type == 1 && length - selEnd < n) {
      refuse("If the current selection is the first part:\r\n"
             "Available duration after the selection is smaller then this selection\r\n"
             "(not sufficient to lap on this selection).\r\n"
             "Make smaller selection or add silence at the end and try again.");
      return;
    }
    // The first part lies before the selection. Without this test p could be 0 or negative: with
    // 101 to 300 selected it would be -99.
    if (type == 2 && selStart - 1 < n) {
      refuse("If the current selection is the second part:\r\n"
             "Available duration before the selection is smaller then this selection\r\n"
             "(not sufficient to lap this selection).\r\n"
             "Make smaller selection or add silence at the starting and try again.");
      return;
    }
    const std::string undoName = smooth ? "Lap - Smooth" : "Lap - Simple";
    if (n < 2) {
      refuse("Current selection is too small to lap.");
      return;
    }
    editor::effects::Hourglass();
    std::unique_ptr<BlkCarrBuffClass> aL, aR, bL, bR, outL, outR;
    // Both parts are n samples long and adjoin: a ends at p + n - 1 and b starts at p + n.
    doc->WaveCollectData(p, p + n - 1, workChn, aL, aR);
    doc->WaveCollectData(p + n, p + 2 * n - 1, workChn, bL, bR);
    const int32_t bits = doc->WavFmtBits;
    const bool left = workChn == 0 || workChn == 1, right = workChn == 0 || workChn == 2;
    // Space is needed for the n result samples of each channel worked on, two bytes apiece: n =
    // 200 on both channels takes 800.
    if (!editor::store::Store().CheckDiskSpaceForBlocks(int64_t{2} * n * ((left ? 1 : 0) + (right ? 1 : 0)))) {
      editor::effects::NormalPointer();
      return;
    }
    editor::core::ProgressDisplay progress = editor::core::ProgressDisplay::At(0);
    const float share = left && right ? 0.5f : 1.0f;
    if (left && right) {
      editor::effects::LapPair(*aL, *aR, *bL, *bR, n, smooth, bits, outL, outR, share, &progress);
    } else {
      // The output of a channel that is not worked on stays null; workChn tells the insert below
      // which one to use.
      if (left) editor::effects::LapBuffer(*aL, *bL, n, smooth, bits, outL, share, &progress);
      if (right) editor::effects::LapBuffer(*aR, *bR, n, smooth, bits, outR, share, &progress);
    }
    // Opened after the computing, so a failure up to here leaves the document unchanged.
    FileMemoClass::CommandScope scope(*doc, undoName);
    // Takes out both parts, 2 * n samples, and the insert puts n back at the same position.
    doc->WaveDataDelete(p, workChn, 2 * n, undoName, false);
    doc->WaveDataInsert(p, workChn, outL.get(), outR.get(), undoName, true);
    editor::effects::RefreshCurrentView();
    editor::effects::NormalPointer();
  } catch (...) {
    editor::effects::ShowCommandError(row, "Lap");
  }
}

void BindFormatCommands() {
  using editor::core::BindAction;
  BindAction("Edit_Lap_Mnu", LapCommand);
  BindAction("Edit_CopyAnother_Mnu", CopyFromFileCommand);
  BindAction("Pop_ChangeSize_Mnu", editor::editwindow::ChangeSizeCommand);
  BindAction("Format_Channel_Mono_Menu", ToMonoCommand);
  BindAction("Format_Channel_Stereo_Menu", ToStereoCommand);
  for (int32_t index : {0, 1})
    BindAction("Format_Bit_Menu(" + std::to_string(index) + ")", [index] { ChangeBitsCommand(index); });
  // The bound is inclusive, so the typed-rate item is bound too. Each lambda holds its own copy of
  // index.
  for (int32_t index = 0; index <= kOtherRate; ++index)
    BindAction("Format_FrQ_Menu(" + std::to_string(index) + ")", [index] { ChangeSampleRateCommand(index); });
}

}  // namespace editor::editing
