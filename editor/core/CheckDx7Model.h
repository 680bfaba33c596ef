#pragma once
#include <cstdint>
#include <string>

namespace editor::core {

// What CheckDx7Frm says about the installed DirectX version, which the older recorder shows when
// its DirectX capture cannot be used. Load fills the message from the version and sets
// Dx7Failed; OK hides the window (the caller unloads it).
class CheckDx7Model {
 public:
  static constexpr const char* kCaption =
      " DirectX7 or higher is recommended for better Play/Record managemant:";
  static constexpr const char* kFineMessage = "A higher version of DirectX is found in your PC. So it is fine.";

  std::string Msg1Lbl = kFineMessage;
  std::string Dx7LinksTxt;  // heading, addresses and note (lines joined by CR LF)
  bool Dx7Failed = false;
  bool Visible = false;

  // The message for DirectX major Version (GetDirectXVersion's number; 0 when not found).
  void Load(int32_t version);
  // The same for the installed version.
  void Load();
  void OkBtnClick() { Visible = false; }
};

}  // namespace editor::core
