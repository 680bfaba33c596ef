// The section "Record": defaults, limits, the order and form of what is written back.
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <locale>
#include <sstream>

#include "RecordingFixture.h"
#include "editor/core/base/Settings.h"
#include "editor/recording/RecordSettings.h"

namespace qvtest {
namespace {

using editor::recording::RecordSettings;

// Checks the recording settings by three routes: the recording window's model, RecordSettings' own
// Load and Save, and the options dialog reached through a hook. Values go from the ini section
// Record into the option fields and back, and the tests look at the fields as well as the text
// that ends up in the file. Limits are judged on that text after a Load and Save round trip, so
// reading and formatting are covered together. Reading the whole file as one string lets the order
// of the keys be tested too.
std::string FileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A decimal comma for C++ streams, and for C formatting where such a locale is installed.
struct CommaLocale {
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The member saved is declared before cpp, so the C locale's name is taken before anything
  // changes. It is kept as a string because a later setlocale call may overwrite the returned
  // buffer. The Comma facet is owned by the locale built around it and must not be deleted here.
  CommaLocale() : saved(std::setlocale(LC_NUMERIC, nullptr)), cpp(std::locale::global(std::locale(std::locale(), new Comma))) {
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "nl_NL.UTF-8"})
      if (std::setlocale(LC_NUMERIC, name)) break;
  }
  // Both locales belong to the whole process, so leaving them changed would alter number
  // formatting in later tests.
  ~CommaLocale() {
    std::setlocale(LC_NUMERIC, saved.c_str());
    std::locale::global(cpp);
  }
  std::string saved;
  std::locale cpp;
};

class RecordSettingsTest : public RecordingTest {};

TEST_F(RecordSettingsTest, AFreshFileOpensWithTheDefaultsAndIsWrittenBackInOrder) {
  Document(44100, 2, 10);
  ASSERT_TRUE(Open());
  const RecordSettings& o = model.Options;
  EXPECT_FLOAT_EQ(model.ChunkSeconds, 0.2f);
  EXPECT_FLOAT_EQ(o.StartRecAtTime, 63000);
  EXPECT_FLOAT_EQ(o.RecordTime, 10800);
  EXPECT_FLOAT_EQ(o.SwitchTime, 90);
  EXPECT_FLOAT_EQ(o.StopTime, 90);
  EXPECT_FLOAT_EQ(o.PauseTime, 90);
  EXPECT_FLOAT_EQ(o.Silenthreshold, 0.1f);
  EXPECT_EQ(model.SilenthresSliderValue, 10);
  EXPECT_EQ(o.InsSilen, (std::array<bool, 5>{}));
  EXPECT_EQ(o.InsSilenVal, (std::array<float, 5>{1, 2, 3, 4, 10}));
  EXPECT_EQ(model.MoreOpnsBtn.Caption, "More Options");
  EXPECT_EQ(model.Caption, "Quilvatone Audio Editor - Record Audio");

  {
    // The comma is in force just while Cancel writes the settings. The expected ".1" and "1.00"
    // below then show that the file keeps decimal points.
    CommaLocale comma;
    model.picCancel_Click();
  }
  const std::string text = FileText(editor::core::EditorIni());
  const char* order[] = {"Dx7Div=0", "ApiDiv=0", "CapBuffSize=2", "StartRecordAt=0", "StartRecAtTime=63000",
                         "StopAfterRecfor=0", "SwitchIfSilentfor=0", "StopIfSilentfor=0", "PauseIfSilentfor=0",
                         "ContinWhenNotSilen=0", "RecordTime=10800", "SwitchTime=90", "StopTime=90", "PauseTime=90",
                         "Silenthreshold=.1", "InsSilen=0,0,0,0,0", "InsSilenVal=1.00,2.00,3.00,4.00,10.00",
                         "HotBkMrkB=0", "HotBkMrkN=0"};
  size_t at = text.find("[Record]");
  ASSERT_NE(at, std::string::npos);
  // Searching on from the last hit makes the order count: a key written before its predecessor in
  // the list is not found, and the test stops there.
  for (const char* line : order) {
    const size_t next = text.find(line, at);
    ASSERT_NE(next, std::string::npos) << line << " after " << at << " in\n" << text;
    at = next;
  }
}

// Values out of range do not share one rule: CapBuffSize 7 falls back to 2, RecordTime 99999 is
// cut to 86400, and StartRecAtTime 0 rises to 300 while 90000 becomes 0. Short lists are filled
// up, so InsSilenVal 5 becomes 5.00 and four times 0.10.
TEST_F(RecordSettingsTest, ValuesAreLimitedAsTheyAreRead) {
  struct Case {
    const char* key;
    const char* value;
    const char* writtenBack;
  } cases[] = {
      {"CapBuffSize", "7", "2"},          {"CapBuffSize", "0", "2"},          {"CapBuffSize", "5", "5"},
      {"StartRecAtTime", "0", "300"},     {"StartRecAtTime", "90000", "0"},   {"StartRecAtTime", "abc", "300"},
      {"RecordTime", "99999", "86400"},   {"SwitchTime", "0.5", "30"},        {"StopTime", "5000", "3600"},
      {"Silenthreshold", "0.001", ".01"}, {"Silenthreshold", "3", "1"},       {"Silenthreshold", "0.05", ".05"},
      {"InsSilenVal", "5", "5.00,0.10,0.10,0.10,0.10"}, {"InsSilenVal", "500,x,-3,0.25,1", "100.00,0.10,0.10,0.25,1.00"},
      {"InsSilen", "1,0", "1,0,0,0,0"},   {"StartRecordAt", "1.2", "1"},      {"StopAfterRecfor", "2", "0"},
  };
  for (const Case& c : cases) {
    editor::core::SetIniValue("Record", c.key, c.value);
    RecordSettings::Load().Save();
    EXPECT_EQ(Ini("Record", c.key), c.writtenBack) << c.key << "=" << c.value;
    editor::core::SetIniValue("Record", c.key, "");
  }
}

TEST_F(RecordSettingsTest, TheAdjustKeyIsOnlyReadAndWrittenWithTheAddKey) {
  editor::core::SetIniValue("Record", "HotBkMrkN", "1");
  editor::core::SetIniValue("Record", "HotBkMrkB", "0");
  RecordSettings s = RecordSettings::Load();
  EXPECT_FALSE(s.HotBkMrkN);
  // Set in memory after Load, so that Save has to hold the rule by itself: with HotBkMrkB off it
  // writes 0.
  s.HotBkMrkN = true;
  s.Save();
  EXPECT_EQ(Ini("Record", "HotBkMrkN"), "0");
  editor::core::SetIniValue("Record", "HotBkMrkB", "1");
  editor::core::SetIniValue("Record", "HotBkMrkN", "1");
  EXPECT_TRUE(RecordSettings::Load().HotBkMrkN);
  EXPECT_TRUE(RecordSettings::Load().AnyHotKey());
}

TEST_F(RecordSettingsTest, MoreOptionsEditsTheHotKeysAndMarksTheCaption) {
  Document(44100, 2, 10);
  ASSERT_TRUE(Open());
  std::vector<editor::recording::RecdOpnModel> seen;
  model.hooks.ShowMoreOptions = [&](editor::recording::RecdOpnModel& d) {
    // Copied before the edits, so seen keeps the dialog as it was filled from the settings.
    seen.push_back(d);
    d.InstSilenChk[2] = true;
    d.InstSilenTxt[2] = "2.5";
    d.InstBkMrkChk[1] = true;  // "N" without "B" does not hold
    d.OkClicked = true;
  };
  model.MoreOpnsBtn_Click();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].InstSilenTxt[4], "10.00");
  EXPECT_FALSE(seen[0].InstBkMrkNEnabled);
  EXPECT_TRUE(model.Options.InsSilen[2]);
  EXPECT_FLOAT_EQ(model.Options.InsSilenVal[2], 2.5f);
  EXPECT_FALSE(model.Options.HotBkMrkN);
  EXPECT_EQ(model.MoreOpnsBtn.Caption, "More Options *");

  // OkClicked is left alone this time, so the unticked box is dropped and InsSilen[2] stays true
  // from the first run.
  model.hooks.ShowMoreOptions = [](editor::recording::RecdOpnModel& d) {
    d.InstSilenChk[2] = false;  // then Cancel
  };
  model.MoreOpnsBtn_Click();
  EXPECT_TRUE(model.Options.InsSilen[2]);
}

}  // namespace
}  // namespace qvtest
