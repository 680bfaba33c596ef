/*
 * Chooses the message and the failure flag from a DirectX major version.
 */
#include "editor/core/CheckDx7Model.h"

#include "editor/core/base/DisplaySettings.h"

namespace editor::core {

void CheckDx7Model::Load(int32_t version) {
  Dx7LinksTxt =
      "Links to Download DirectX9:\r\n"
      "https://www.microsoft.com/download (search for \"DirectX End-User Runtime\")\r\n"
      "https://support.microsoft.com (search for \"DirectX version\")\r\n"
      "\r\n"
      "Note: DirectX9 or higher is needed for of Win98/95/Me/2000";
  const std::string first = "This software requires DirectX9 to run.\n";
  const std::string last = "\nPlease install DirectX9 (or higher) before running it";
  // Version 9 passes and 8 fails with its number in the text; 0 or a negative number is reported
  // as a detection error.
  if (version > 8) {
    Msg1Lbl = kFineMessage;
    Dx7Failed = false;
  } else if (version >= 1) {
    Msg1Lbl = first + "An earlier version (DirectX" + std::to_string(version) + ") is found in your PC." + last;
    Dx7Failed = true;
  } else {
    Msg1Lbl = first + "There was an error detecting DirectX version in your PC." + last;
    Dx7Failed = true;
  }
}

// Asks the system for the version, then follows the same path as a given number.
void CheckDx7Model::Load() { Load(GetDirectXVersion()); }

}  // namespace editor::core
