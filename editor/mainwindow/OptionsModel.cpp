/*
 * Moves the options between the live settings, the ini file and the dialog's fields. Load copies
 * settings into the fields, turning tempo factors into percent text, and UpdateEditings turns them
 * back and stores them. Some values change only the live settings, others are written to the ini
 * as well, and a new temp folder goes to the ini alone. Steps run in sequence without rollback, so
 * an exception keeps what came before it.
 */
#include "editor/mainwindow/OptionsModel.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "editor/core/Guides.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TempFolders.h"
#include "editor/mainwindow/TransportButtons.h"
#include "platform/ui/Messages.h"

namespace editor::mainwindow {

namespace {

const char* Flag(bool on) { return on ? "1" : "0"; }

// "00.0": at least two digits before the point, one after, display rounding.
std::string TwoDigitsOneDecimal(double value) {
  std::string t = editor::core::FormatFixed(value, 1);
  const bool negative = !t.empty() && t[0] == '-';
  // Counts the digits before the point without the sign. For "-5.0" the point is at 2, which
  // leaves 1 digit, so one zero goes in after the sign and gives "-05.0"; "100.0" has 3 and stays.
  const size_t digits = t.find('.') - (negative ? 1 : 0);
  if (digits < 2) t.insert(negative ? 1 : 0, 2 - digits, '0');
  return t;
}

float TempoFromText(const std::string& text) {
  const double f = editor::core::LeadingNumber(text).value / 100.0;
  // Percent text becomes a factor held between 0.1 and 2.0: "150.0" gives 1.5, "05.0" gives 0.1
  // and "250" gives 2.0.
  return static_cast<float>(std::clamp(f, 0.1, 2.0));
}

// The folder as the user typed it: one trailing "/" dropped, made absolute.
std::string FolderOf(std::string text) {
  if (!text.empty() && text.back() == '/') text.pop_back();
  std::error_code ec;
  // The error_code overload keeps a failed lookup from throwing; the trimmed text is then returned
  // as it stands.
  const auto absolute = std::filesystem::absolute(text, ec);
  return ec ? text : absolute.string();
}

}  // namespace

void OptionsModel::Load() {
  const auto& s = editor::core::Settings();
  GuideLevel = s.ShowNewUserGuide ? 1 : 0;
  QuickPlay = s.QuickPlay;
  LoopOn = s.LoopOn;
  TempoForText = TwoDigitsOneDecimal(static_cast<double>(s.TempoFor) * 100.0);
  TempoRevText = TwoDigitsOneDecimal(static_cast<double>(s.TempoRev) * 100.0);
  // Written directly, not through SetTempPath, which would mark the folder as edited.
  TempPathTxt = editor::core::TempBaseFolder;
  TempPathChanged = false;
  RecHidMain = editor::core::LeadingNumber(editor::core::GetIniValue("Record", "HideMainWindow", "0")).value == 1;
  TabIndex = 0;
}

void OptionsModel::UpdateEditings() {
  using editor::core::SetIniValue;
  auto& s = editor::core::Settings();
  try {
    s.LoopOn = LoopOn;
    ApplyPlayLoopState();
    s.QuickPlay = QuickPlay;
    SetIniValue("Setting", "QuickPlay", Flag(QuickPlay));
    s.TempoFor = TempoFromText(TempoForText);
    s.TempoRev = TempoFromText(TempoRevText);
    // Level 2 is not stored as such: it deletes the guide ini and saves the same flag as level 1,
    // so the next Load shows 1.
    if (GuideLevel == 2) {
      s.ShowNewUserGuide = true;
      editor::core::DeleteFileSafe(editor::core::UserGuideIni());
    } else {
      s.ShowNewUserGuide = GuideLevel == 1;
    }
    SetIniValue("", "ShowNewUserGuide", Flag(s.ShowNewUserGuide));
    SetIniValue("Record", "HideMainWindow", Flag(RecHidMain));
    if (!TempPathChanged) return;
    std::string t = TempPathTxt;
    if (!t.empty() && t.back() == '/') t.pop_back();
    std::error_code ec;
    // Empty text, and a path whose check fails with an error, take the else branch like a missing
    // folder.
    if (!t.empty() && std::filesystem::is_directory(t, ec)) {
      // Both sides go through FolderOf, so a trailing slash or a relative spelling of the same
      // folder does not count as a change.
      if (FolderOf(t) != FolderOf(editor::core::TempBaseFolder)) {
        SetIniValue("", "TmpDir0", FolderOf(t));
        platform::ui::MsgBox("New path for temporary files will be used\r\nafter you restart " +
                             platform::ui::ProgramTitle());
      }
    } else {
      platform::ui::MsgBox("New path for temporary files\r\n" + t + "\r\ndoes not exists");
    }
  } catch (const editor::core::ProjectError& e) {
    platform::ui::MsgBox(e.Description());
  } catch (const std::exception& e) {
    platform::ui::MsgBox(e.what());
  }
}

void OptionsModel::GuideImgClick() {
  auto& s = editor::core::Settings();
  // The flag is forced on just for the sample and put back on both the normal and the throwing
  // path.
  const bool was = s.ShowNewUserGuide;
  s.ShowNewUserGuide = true;
  try {
    editor::core::ShowUserGuide(kGuideSample, "", true, false);
  } catch (...) {
    s.ShowNewUserGuide = was;
    throw;
  }
  s.ShowNewUserGuide = was;
}

}  // namespace editor::mainwindow
