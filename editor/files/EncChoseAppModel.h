#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/service/Service.h"

namespace editor::files {

// A command-line encoder the editor can be told about: where its path is kept, where it is
// looked for first, and the names that tell the program from its downloaded set-up file.
struct EncoderProgram {
  const char* section;
  const char* key;
  const char* defaultPath;   // empty: none
  const char* expectedName;  // the path should end with it (any case)
  const char* setupName;     // the downloaded set-up program
  int32_t helpTopic;
};
// WhichEncoder 1 (MP3) or 2 (WMA); other numbers take 1.
const EncoderProgram& EncoderProgramOf(int32_t whichEncoder);

// The state and rules of the encoder-location dialog; its window is ui/EncChoseAppFrm. The caller
// sets WhichEncoder, calls InitilizeForm and shows it; the dialog stores the chosen path in the
// settings itself and hides when done.
class EncChoseAppModel {
 public:
  static constexpr const char* kLabel1 =
      "In our download page you would have read about the additional files needed (encoder etc..), "
      "if you have already downloaded those files, please run them to install, from that "
      "installation you will get the above files.";
  static constexpr const char* kRem2Lbl =
      "If you have not downloaded the additional files, you can use the below link to download now.";
  static constexpr const char* kWebSiteLbl = "Click here to download the additional files ..";

  int32_t WhichEncoder = 1;
  std::string Caption;
  std::string RemLbl;
  std::string FileNameTxt;
  bool Visible = false;

  void InitilizeForm();
  int32_t HelpTopic() const { return EncoderProgramOf(WhichEncoder).helpTopic; }
  // Asks for the program through the open dialog and checks its name.
  void BrowseBtnClick();
  // Stores the path and hides, or shows "File Not found" and stays.
  void OkBtnClick();
  void CancelBtnClick() { Visible = false; }
  void HelpBtnClick();
  void WebSiteLblClick() { HelpBtnClick(); }
};

class EncChoseAppDialog {
 public:
  virtual ~EncChoseAppDialog() = default;
  virtual void ShowModal(EncChoseAppModel& model) = 0;
  // Without a window: cancelled (nothing stored).
  static std::unique_ptr<EncChoseAppDialog> MakeDefault();
};
using EncChoseAppDialogs = platform::ui::Service<EncChoseAppDialog>;

}  // namespace editor::files
