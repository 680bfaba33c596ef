// The MP3 loader and writers of OpenSaveClass and the two routines behind their dialogs.
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/Progress.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/files/EncChoseAppModel.h"
#include "editor/files/LameEncoder.h"
#include "editor/files/Mp3Intermediate.h"
#include "editor/files/Mp3ParamModel.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/files/WriterFrame.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/dynlib/DynLib.h"
#include "platform/mp3/Mp3Api.h"
#include "platform/system/File.h"
#include "platform/system/System.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pointer.h"

namespace editor::files {
namespace {

using platform::ui::MsgBox;
namespace fs = std::filesystem;

bool IsProgramFile(const std::string& path) {
  // With the error code, a path that cannot be examined counts as no program instead of throwing.
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

// "/music/a.mp3" gives "/music", "/a.mp3" gives "/" and a bare "a.mp3" gives ".", so the result
// can be used as a folder in each case.
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A file in Target's folder for an outside program to write, made empty and private here so the
// name is ours; removed when the holder ends.
class ProgramOutput {
 public:
  explicit ProgramOutput(const std::string& target) {
    const auto slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string pattern = FolderOf(target) + "/." + name + ".qvenc-XXXXXX";
    // mkstemp replaces the six X characters inside pattern itself, so pattern holds the real name
    // afterwards. For "/music/a.mp3" that is "/music/.a.mp3.qvenc-" and six more characters. The
    // descriptor is not needed, since the encoder opens the file by name.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw qv::ProjectError("Cannot create a file in the folder of " + target);
    ::close(fd);
    path_ = pattern;
  }
  // Runs on each way out of RunEncoder, success included: PutInPlace copies the data, so this file
  // is still there to be removed.
  ~ProgramOutput() { editor::core::DeleteFileSafe(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Copies Source over Target through the replacing writer: Target changes only when complete.
void PutInPlace(const std::string& source, const std::string& target) {
  platform::system::InFile in(source);
  platform::system::ReplacingWriter out(target);
  std::vector<uint8_t> buffer(1 << 20);
  for (int64_t at = 0; at < in.Length();) {
    // Full pieces are 1 MiB and the last takes the rest: a file of 2.5 MiB is copied as 1, 1 and
    // 0.5 MiB. An error in the loop skips the Commit below.
    const auto n = static_cast<size_t>(std::min<int64_t>(in.Length() - at, static_cast<int64_t>(buffer.size())));
    in.ReadExactly(at, buffer.data(), n);
    out.WriteAt(at, buffer.data(), n);
    at += static_cast<int64_t>(n);
  }
  out.Commit();
}

// Runs the command-line encoder on Wav into a file beside Mp3 and puts the result in Mp3's place
// when the encoder exited 0 with some output; otherwise "Mp3 encoder failed" and Mp3 stays.
bool RunEncoder(const std::string& exe, int32_t bitRate, const std::string& wav, const std::string& mp3) {
  try {
    ProgramOutput output(mp3);
    auto& system = platform::system::Current();
    const auto pid = system.StartProgram(exe, {"-b", std::to_string(bitRate), wav, output.path()});
    bool ok = false;
    if (pid) {
      // Waits of 500 ms until the encoder ends; a wait that returns early without an end means
      // the process can no longer be waited for.
      platform::system::WaitResult r;
      for (;;) {
        // The steady clock is not moved by changes to the system time. A wait that took 500 ms
        // without an end is repeated; one that returned after 50 ms without an end leaves the loop
        // and counts as a failure.
        const auto t0 = std::chrono::steady_clock::now();
        r = system.WaitProgram(*pid, 500);
        if (r.exited || std::chrono::steady_clock::now() - t0 < std::chrono::milliseconds(400)) break;
      }
      std::error_code ec;
      // The check of ec must stay after the size: on error file_size returns the largest value,
      // which would pass the test for being above 0.
      ok = r.exited && r.exitCode == 0 && fs::file_size(output.path(), ec) > 0 && !ec;
    }
    if (!ok) {
      MsgBox("Mp3 encoder failed\r\n" + mp3);
      return false;
    }
    // Reached only after a good exit. An error while copying is caught below, shown, and reported
    // as false.
    PutInPlace(output.path(), mp3);
    return true;
  } catch (const std::exception& e) {
    MsgBox(e.what());
    return false;
  }
}

// The current slot's confirmed flag, or a local one when no slot is current.
struct ConfirmedFlag {
  // Must be declared before value, whose initialiser reads it; members are initialised in order of
  // declaration.
  editor::core::MonkSlot* slot = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
  bool value = slot ? slot->Mp3ParamsConfirmed : false;
  void Store() {
    if (slot) slot->Mp3ParamsConfirmed = value;
  }
};

}  // namespace

std::function<bool(const std::string&)> OpenSaveClass::TargetReplaceable = [](const std::string& target) {
  std::error_code ec;
  if (fs::is_directory(target, ec)) return false;
  // Tests the folder, not the target: putting a file under a name needs write and search
  // permission on its folder. A target that does not exist yet passes as well.
  return ::access(FolderOf(target).c_str(), W_OK | X_OK) == 0;
};

// Decodes the MP3 into an intermediate wave file and lets FileLoadWave fill the document from it.
// The file is deleted here when decoding throws or the load fails; after a successful load it is
// left in place.
bool OpenSaveClass::FileLoadMp3(FileMemoClass& doc, const std::string& fileName1) {
  namespace m = platform::mp3;
  const std::string intermediate = IntermediateWaveName();
  auto progress = editor::core::ProgressDisplay::At(0);
  try {
    editor::core::ProgressShare = 0.85f;
    std::error_code ec;
    const auto size = fs::file_size(fileName1, ec);
    // Capped before the narrowing cast, which would otherwise wrap: a file of 3,000,000,000 bytes
    // is recorded as 2147483647. An unreadable size is recorded as 0.
    editor::core::DecodeSourceBytes = ec ? 0 : static_cast<int32_t>(std::min<uintmax_t>(size, INT32_MAX));
    auto decode = platform::dynlib::LookupAs<m::CbMpegAudioDecoderFn>(m::kDecoderLibrary, "CbMpegAudioDecoder");
    char status[256] = {};
    decode(fileName1.c_str(), intermediate.c_str(), 1, status, &editor::core::Mp3DecodeProgress);
    progress.Hide();
  } catch (const std::exception& e) {
    progress.Hide();
    editor::core::DeleteFileSafe(intermediate);
    MsgBox(e.what());
    return false;
  }
  // Decoding is judged by whether the intermediate file exists.
  if (!platform::system::RegularFileExists(intermediate)) {
    MsgBox("Failed in decoding to intermediate wave file");
    return false;
  }
  if (FileLoadWave(doc, intermediate)) return true;
  editor::core::DeleteFileSafe(intermediate);
  return false;
}

// Writes the whole document to an intermediate wave file, then encodes that through the library
// straight after the front tag. Cancelled is returned only from the parameter dialog, before
// anything is written; Failed covers the later steps.
Mp3Save OpenSaveClass::FileWriteMp3(FileMemoClass& doc, const std::string& fileName1, bool blnUsePrevPrm,
                                     const std::string& frontTag) {
  ConfirmedFlag flag;
  int32_t bitRate = 0, stereoMode = 0;
  if (!AskMp3Params(doc.WavFmtFreq, blnUsePrevPrm, bitRate, stereoMode, flag.value)) {
    return Mp3Save::Cancelled;
  }
  flag.Store();

  // The intermediate file takes the first part of the bar and encoding the rest: a share of 0.85
  // gives a base of 0.15, from which cLameEncoder moves the bar to 1.
  editor::core::ProgressBase = 1 - editor::core::ProgressShare;
  const std::string intermediate = IntermediateWaveName();
  const bool stereo = doc.WavFmtChannel == 2;
  auto progress = editor::core::ProgressDisplay::At(0);
  // The order matters: an empty document is refused before the range 1 to WavWaveINos is used. Two
  // channels are requested even for a mono document, because the library encoder is fed two
  // samples per frame.
  if (doc.WavWaveINos < 1 ||
      !WriteIntermediateWav(doc, 1, doc.WavWaveINos, stereo ? 0 : 1, 2, intermediate, progress,
                            editor::core::ProgressBase) ||
      !platform::system::RegularFileExists(intermediate)) {
    progress.Hide();
    MsgBox("Error writing intermediate wave file");
    return Mp3Save::Failed;
  }
  if (bitRate == 0) bitRate = 128;
  progress.Set(editor::core::ProgressBase);
  auto fail = [&](const std::string& text) {
    progress.Hide();
    editor::core::DeleteFileSafe(intermediate);
    // An empty text means the wave reader has already reported the refused file, so no second
    // message appears.
    if (!text.empty()) MsgBox(text);
    return Mp3Save::Failed;
  };
  if (!TargetReplaceable(fileName1)) {
    return fail("There is a problem in deleting the existing file\r\n" + fileName1 +
                "\r\nPlease delete this file manually and try again");
  }
  try {
    platform::system::ReplacingWriter out(fileName1);
    // The tag fills the file from byte 0 and the MP3 data follows directly: a tag of 300 bytes
    // makes the encoder start at byte 300.
    if (!frontTag.empty()) out.WriteAt(0, frontTag.data(), frontTag.size());
    cLameEncoder& encoder = AppLameEncoder();
    // Must come after the intermediate file has been written, because the setter ignores a path
    // that does not exist.
    encoder.WavFile(intermediate);
    encoder.BitRate(bitRate);
    encoder.SampleRate(doc.WavFmtFreq);
    encoder.OutputMode(stereo ? 1 : 3);
    encoder.EncodeInto(out, static_cast<int64_t>(frontTag.size()));
    // Only a completed encode gets here; an error leaves through the handlers below without a
    // commit.
    out.Commit();
  } catch (const qv::ProjectError& e) {
    return fail(e.Description());
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  progress.Hide();
  editor::core::DeleteFileSafe(intermediate);
  return Mp3Save::Written;
}

// Exports a range through the command-line encoder, not the library. The program is located first,
// so the user is not asked for parameters when there is none to run. The parameter dialog is shown
// each time, as previous settings are not accepted here.
bool OpenSaveClass::FileWriteMp3Part(FileMemoClass& doc, int32_t savFromPos, int32_t savToPos,
                                     int32_t workChn, const std::string& fileName1) {
  const std::string exe = FindEncoderExe(1);
  if (exe.empty()) return false;
  ConfirmedFlag flag;
  int32_t bitRate = 0, stereoMode = 0;
  if (!AskMp3Params(doc.WavFmtFreq, false, bitRate, stereoMode, flag.value)) return false;
  flag.Store();

  auto plan = PlanRange(doc, savFromPos, savToPos, workChn, fileName1, false);
  if (!plan) return false;
  plan->progress.Hide();  // the command-line encoder shows no progress
  const std::string intermediate = IntermediateWaveName();
  if (!WriteIntermediateWav(doc, savFromPos, savToPos, plan->selector, plan->fileChannels,
                            intermediate, plan->progress, 0.0f) ||
      !platform::system::RegularFileExists(intermediate)) {
    MsgBox("Error writing intermediate wave file");
    return false;
  }
  if (bitRate == 0) bitRate = 128;
  const bool ok = RunEncoder(exe, bitRate, intermediate, fileName1);
  editor::core::DeleteFileSafe(intermediate);
  return ok;
}

// Consumes its source: once the encoder has been run, the wave file is deleted whether or not it
// succeeded. The earlier returns, such as a cancelled dialog, leave it in place.
bool OpenSaveClass::ConvertWaveFileToMp3File(const std::string& wavFileName1,
                                             const std::string& mp3FileName1, bool blnUsePrevPrm) {
  if (!editor::core::FileExists(wavFileName1)) return false;
  const std::string exe = FindEncoderExe(1);
  if (exe.empty()) return false;
  ConfirmedFlag flag;
  int32_t bitRate = 0, stereoMode = 0;
  // The rate only decides which bit rates are offered; 44100 stands in when no slot with a
  // document is current.
  const int32_t rate = flag.slot && flag.slot->FileMemo ? flag.slot->FileMemo->WavFmtFreq : 44100;
  if (!AskMp3Params(rate, blnUsePrevPrm, bitRate, stereoMode, flag.value)) return false;
  flag.Store();
  if (bitRate == 0) bitRate = 128;
  const bool ok = RunEncoder(exe, bitRate, wavFileName1, mp3FileName1);
  editor::core::DeleteFileSafe(wavFileName1);
  return ok;
}

// Looks in the stored setting, then at the default path, and finally asks the user. An empty
// result means no usable program, and callers stop there.
std::string OpenSaveClass::FindEncoderExe(int32_t whichEncoder) {
  const EncoderProgram& program = EncoderProgramOf(whichEncoder);
  std::string p = editor::core::GetIniValue(program.section, program.key, "");
  // The default is tried only when nothing is stored, and is then saved. A stored path that no
  // longer leads to a file goes to the dialog instead.
  if (p.empty() && IsProgramFile(program.defaultPath)) {
    p = program.defaultPath;
    editor::core::SetIniValue(program.section, program.key, p);
  }
  if (IsProgramFile(p)) return p;

  auto& pointer = platform::ui::Pointers::Get();
  pointer.Remember();
  pointer.Set(platform::ui::PointerShape::Default);
  EncChoseAppModel model;
  model.WhichEncoder = whichEncoder;
  model.InitilizeForm();
  EncChoseAppDialogs::Get().ShowModal(model);
  pointer.Restore();

  // The dialog's choice is taken from the setting, not from the model. A blank setting ends
  // quietly; another path that is not a file is reported.
  p = editor::core::GetIniValue(program.section, program.key, "");
  if (IsProgramFile(p)) return p;
  if (p.find_first_not_of(" \t") == std::string::npos) return "";
  MsgBox("File not found\r\n" + p);
  return "";
}

// Fills bitRate and stereoMode from the settings before asking, so both are overwritten even when
// the dialog is cancelled. Settings and confirmed change only after OK.
bool OpenSaveClass::AskMp3Params(int32_t rate, bool usePrevious, int32_t& bitRate, int32_t& stereoMode,
                                 bool& confirmed) {
  bitRate = editor::core::GetIniInt("Mp3", "BitRate", "128");
  stereoMode = editor::core::GetIniInt("Mp3", "StereoMode", "0");
  const auto list = Mp3ParamModel::BitRatesFor(rate);
  // Previous settings skip the dialog only if the stored bit rate is offered for this sampling
  // rate; otherwise the user is asked after all, and confirmed stays untouched on this shortcut.
  if (usePrevious && std::find(list.begin(), list.end(), bitRate) != list.end()) return true;

  Mp3ParamModel model;
  model.CurrentBitRate = bitRate;
  model.CurrentFreq = rate;
  model.CurrentStereoMode = stereoMode;
  auto& pointer = platform::ui::Pointers::Get();
  // The pointer shape is remembered and restored around the dialog, so a caller's shape returns
  // even after a cancel.
  pointer.Remember();
  pointer.Set(platform::ui::PointerShape::Default);
  model.InitilizeForm();
  Mp3ParamDialogs::Get().ShowModal(model);
  pointer.Restore();
  if (!model.OkClicked) return false;
  bitRate = model.CurrentBitRate;
  stereoMode = model.CurrentStereoMode;
  editor::core::SetIniValue("Mp3", "BitRate", std::to_string(bitRate));
  editor::core::SetIniValue("Mp3", "StereoMode", std::to_string(stereoMode));
  confirmed = true;
  return true;
}

}  // namespace editor::files
