// The WMA export of OpenSaveClass and the WMA bit-rate question.
#include <exception>

#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/Progress.h"
#include "editor/core/base/Settings.h"
#include "editor/files/Mp3Intermediate.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/files/WmaModels.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/dynlib/DynLib.h"
#include "platform/system/File.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pointer.h"
#include "platform/wma/Wav2WmaApi.h"
#include "platform/wma/WidePath.h"

namespace editor::files {
namespace {

using platform::ui::MsgBox;

// Convert takes no profile argument, so the row has to be set through SetWmaProfile first. The
// lengths passed are counts of UTF-16 units without a terminator, not bytes.
int32_t ConvertThroughLibrary(int32_t row, const std::u16string& wav, const std::u16string& wma) {
  namespace w = platform::wma;
  auto setProfile = platform::dynlib::LookupAs<w::SetWmaProfileFn>(w::kWav2WmaLibrary, "SetWmaProfile");
  auto convert = platform::dynlib::LookupAs<w::ConvertFn>(w::kWav2WmaLibrary, "Convert");
  setProfile(row);
  return convert(static_cast<int32_t>(wav.size()), static_cast<int32_t>(wma.size()), wav.data(), wma.data());
}

}  // namespace

// The export calls the converter through this variable, so assigning another function replaces the
// library without touching FileWriteWma. A replacement must return 1 for success.
std::function<int32_t(int32_t, const std::u16string&, const std::u16string&)> OpenSaveClass::WmaConvert =
    ConvertThroughLibrary;

// Asks for a profile, writes the document to an intermediate wave file, then converts that file to
// fileName1. The unnamed flag has no effect: the profile is asked for on each call.
bool OpenSaveClass::FileWriteWma(FileMemoClass& doc, const std::string& fileName1, bool /*blnUsePrevPrm*/) {
  WmaProfileModel& profile = WmaProfileModel::Instance();
  profile.Show();
  WmaProfileDialogs::Get().ShowModal(profile);
  profile.Visible = false;
  if (!profile.Ok_Clicked) return false;

  platform::ui::Pointers::Get().Set(platform::ui::PointerShape::Wait);
  // Tested before the intermediate is written, so a target that cannot be replaced ends the export
  // before the long work starts.
  if (!TargetReplaceable(fileName1)) {
    MsgBox("There is a problem in deleting the existing file\r\n" + fileName1 +
           "\r\nPlease delete this file manually and try again");
    return false;
  }
  const std::string intermediate = IntermediateWaveName();
  auto progress = editor::core::ProgressDisplay::At(0);
  const bool stereo = doc.WavFmtChannel == 2;
  // The terms run in order: an empty document stops before the range 1 to 0 could be requested,
  // and the last term catches a write that reported success but left no file. Stereo passes
  // channel selector 0 with two channels, anything else selector 1 with one.
  if (doc.WavWaveINos < 1 ||
      !WriteIntermediateWav(doc, 1, doc.WavWaveINos, stereo ? 0 : 1, stereo ? 2 : 1, intermediate, progress,
                            1 - editor::core::ProgressShare) ||
      !platform::system::RegularFileExists(intermediate)) {
    progress.Hide();
    editor::core::DeleteFileSafe(intermediate);
    MsgBox("Error writing intermediate wave file");
    return false;
  }
  progress.Hide();
  int32_t result = 0;
  try {
    result = WmaConvert(profile.selectedRow, platform::wma::PathToWide(intermediate),
                        platform::wma::PathToWide(fileName1));
  } catch (const qv::ProjectError& e) {
    // Each exit after the intermediate's name is made deletes that file, so a new return path here
    // has to do so too.
    editor::core::DeleteFileSafe(intermediate);
    MsgBox(e.Description());
    return false;
  } catch (const std::exception& e) {
    editor::core::DeleteFileSafe(intermediate);
    MsgBox(e.what());
    return false;
  }
  editor::core::DeleteFileSafe(intermediate);
  // Exactly 1 counts as success; 0 and other codes show the failure message.
  if (result != 1) {
    MsgBox("Failed to write Wma file\r\n" + fileName1, platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None,
           "Export to Wma Error");
    return false;
  }
  return true;
}

// Returns true with the chosen rate in bitRate. On cancel bitRate and the stored setting are both
// left as they were.
bool OpenSaveClass::AskWmaParams(int32_t rate, int32_t channels, int32_t& bitRate) {
  WmaParamModel model;
  // The stored rate goes in before InitilizeForm, which looks for it among the rates of this
  // format and may replace it.
  model.CurrentBitRate = editor::core::GetIniInt("Wma", "BitRate", "128000");
  model.CurrentFreq = rate;
  model.CurrentChannel = channels;
  model.InitilizeForm();
  auto& pointer = platform::ui::Pointers::Get();
  // Remember and Restore bracket the dialog, so the user gets the normal pointer while choosing
  // and the caller's pointer comes back on OK and cancel alike.
  pointer.Remember();
  pointer.Set(platform::ui::PointerShape::Default);
  model.Visible = true;
  WmaParamDialogs::Get().ShowModal(model);
  model.Visible = false;
  pointer.Restore();
  if (!model.OkClicked) return false;
  bitRate = model.CurrentBitRate;
  editor::core::SetIniValue("Wma", "BitRate", std::to_string(bitRate));
  return true;
}

}  // namespace editor::files
