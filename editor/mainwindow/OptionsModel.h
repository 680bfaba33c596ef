#pragma once
#include <string>

namespace editor::mainwindow {

// The options dialog's plain side: the temporary-file folder, quick play on the ruler, hiding the
// main window while recording and the guide level. Load fills it from the settings; the dialog's
// controls write the fields; OK runs UpdateEditings, which writes the settings. A model is made
// fresh for every opening. User-interface thread only.
class OptionsModel {
 public:
  static constexpr const char* kGuideSample = "This kind of yellow boxes will pop up at many places to guide you.";

  // 0 "I am experienced" (no guides), 1 "I am normal", 2 "I am new user / learning".
  int GuideLevel = 1;
  bool QuickPlay = true;
  bool RecHidMain = false;
  // The temp base folder as shown, and whether the user edited it since Load.
  std::string TempPathTxt;
  bool TempPathChanged = false;
  // The values Load took that OK writes back unchanged: the loop flag, and the tempos × 100 as
  // text with one decimal ("00.0").
  bool LoopOn = false;
  std::string TempoForText, TempoRevText;
  // 0 the "Play Sound" tab, 1 "User Guide".
  int TabIndex = 0;
  bool OkClicked = false;

  void Load();
  void SetTempPath(const std::string& text) {
    TempPathTxt = text;
    TempPathChanged = true;
  }
  // Applies the dialog, in order: loop state, quick play, tempos rounded to a thousandth, guide
  // level (the new-user level forgets every acknowledged tip), hiding the main window, then a
  // changed temp folder (stored when it exists and differs; refused when it does not exist).
  // An error shows its description and ends it; what was written stays.
  void UpdateEditings();
  // The sample guide box, shown even with guides off or acknowledged.
  void GuideImgClick();
};

}  // namespace editor::mainwindow
