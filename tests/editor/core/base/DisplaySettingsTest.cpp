/*
 * Runs the colour scheme, clash warnings, ruler steps, system records and exit settings against
 * the INI file and the shared display tables. A typical test puts values into the INI file or the
 * tables, calls one routine, and reads back both the globals and the stored text. Tables and
 * installed hooks are global and outlive a test, so the fixture restores them on both sides. The
 * chooser and the DirectX query are replaced by lambdas, which lets a test play a cancelled dialog
 * or a failing library.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "editor/core/base/DisplaySettings.h"
#include "editor/core/base/DisplayTables.h"
#include "editor/core/base/Settings.h"
#include "fakes/UiFakes.h"
#include "support/TempDir.h"

namespace {

using namespace editor::core;

// The list is stored in table order: its first number is the colour of entry 1 and its sixteenth
// that of entry 16.
const char* kDefaultList =
    "65535,8388863,16777215,7890000,8230500,8421504,16777215,65280,65535,16711935,16777215,0,8388608,"
    "16443367,16777215,12632256";

class DisplaySettingsTest : public ::testing::Test {
 protected:
  qvtest::UiFakes fakes;
  DisplaySettingsTest() { ResetDisplayTables(); }
  // The installed lambdas refer to local variables of the test body, which are gone by now, so
  // both hooks must be dropped before another test can call them.
  ~DisplaySettingsTest() override {
    SetColorSchemeChooser(nullptr);
    SetDirectXSetupQuery(nullptr);
    ResetDisplayTables();
  }
  // Entries are numbered from 1 to 16, matching the positions in the stored list.
  int32_t Color(int i) { return DisplayColors[static_cast<size_t>(i)].Color; }
};

TEST_F(DisplaySettingsTest, FirstRunWritesStyleAndDefaultsWhenTheChooserIsCancelled) {
  int offered = 0;
  SetColorSchemeChooser([&]() -> std::optional<std::array<int32_t, 16>> {
    ++offered;
    // An empty result stands for a cancelled dialog. The defaults are then stored, so the second
    // load finds a list and does not ask again.
    return std::nullopt;
  });
  // A wrong colour is planted so that the check of entry 4 proves that loading wrote the default
  // into the table.
  DisplayColors[4].Color = 1;
  LoadColorScheme();
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(GetIniValue("Color", "WaveFormDrawStyle", ""), "3");
  EXPECT_EQ(GetIniValue("Color", "ColorList", ""), kDefaultList);
  EXPECT_EQ(Color(4), 7890000);
  EXPECT_EQ(DisplayColors[8].Name, "Line Cursor2 (for 2nd pt. select)");
  EXPECT_EQ(DisplayColors[8].Identifier, 8);

  LoadColorScheme();  // the next start reads what the first wrote
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(Color(2), 8388863);
}

TEST_F(DisplaySettingsTest, FirstRunTakesTheChosenScheme) {
  std::array<int32_t, 16> scheme{};
  // The scheme's array starts at 0 but the table at 1, so element 0 (100) lands in entry 1 and
  // element 15 (115) in entry 16.
  for (int i = 0; i < 16; ++i) scheme[static_cast<size_t>(i)] = 100 + i;
  SetColorSchemeChooser([&] { return std::optional(scheme); });
  LoadColorScheme();
  EXPECT_EQ(Color(1), 100);
  EXPECT_EQ(Color(16), 115);
  EXPECT_EQ(GetIniValue("Color", "ColorList", "").substr(0, 8), "100,101,");
}

TEST_F(DisplaySettingsTest, StoredListsAndStylesAreCheckedEntryByEntry) {
  // Styles 0 and 6 fall back to 3, while 2 and 5 are taken. A colour outside 0 to 16777215 gets
  // its entry's default: -5 gives 65535 and 16777216 gives 8388863. Fractions are rounded, 1.6 to
  // 2 and 12.4 to 12; empty items become 0, and a seventeenth number is ignored.
  struct Case {
    const char* style;
    const char* list;
    int32_t wantStyle;
    std::array<int32_t, 3> entries;  // entries 1, 2 and 12
    int32_t entry16;
  } cases[] = {
      {"5", "1,2,3,4,5,6,7,8,9,10", 5, {1, 2, 0}, 0},  // missing entries are black
      {"0", "-5,16777216,x,4,5,6,7,8,9,10,11,12,13,14,15,16,17", 3, {65535, 8388863, 12}, 16},
      {"6", "1.6,2,3,4,5,6,7,8,9,10,11,12.4,13,14,15,16777215", 3, {2, 2, 12}, 16777215},
      {"2", ",,abc", 2, {0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    SetIniValue("Color", "WaveFormDrawStyle", c.style);
    SetIniValue("Color", "ColorList", c.list);
    LoadColorScheme();
    EXPECT_EQ(WaveFormDrawStyle, c.wantStyle) << c.list;
    // A rejected style is replaced in memory alone; the file keeps the text it had.
    EXPECT_EQ(GetIniValue("Color", "WaveFormDrawStyle", ""), c.style);  // not rewritten
    EXPECT_EQ(Color(1), c.entries[0]) << c.list;
    EXPECT_EQ(Color(2), c.entries[1]) << c.list;
    EXPECT_EQ(Color(12), c.entries[2]) << c.list;
    EXPECT_EQ(Color(16), c.entry16) << c.list;
  }
  SetIniValue("Color", "WaveFormDrawStyle", "3");
  // Writing the whole file anew removes the ColorList key left by the last case. With no chooser
  // installed, the defaults fill the table.
  qvtest::WriteFile(EditorIni(), "[Color]\nWaveFormDrawStyle=3\n");  // no list at all
  LoadColorScheme();
  EXPECT_EQ(Color(5), 8230500);
}

TEST_F(DisplaySettingsTest, ClashWarningsFollowTheirTable) {
  // Entry 2 is the waveform, 4 the normal background, 5 the selected background and 10 the play
  // indicator, as the expected messages show.
  DisplayColors[2].Color = DisplayColors[4].Color;
  DisplayColors[10].Color = DisplayColors[5].Color;
  fakes.messages.Allow(2);
  WarnColorClash();
  ASSERT_EQ(fakes.messages.Texts(),
            (std::vector<std::string>{
                "Waveform Color and the Back color are the same\r\nYou may not see the wave correctly\r\n"
                "Please go to Options and change the colors",
                "Play position indicator Color and Selected area back color are the same\r\nYou may not see "
                "the play indicator in Selected area\r\nPlease go to Options and change the colors"}));

  // Bar colour equal to both backgrounds (so they equal each other): three tests hold.
  ResetDisplayTables();
  // The assignment runs from right to left and gives entries 5 and 2 the colour of 4. Pairs 2-4,
  // 2-5 and 4-5 then clash.
  DisplayColors[2].Color = DisplayColors[5].Color = DisplayColors[4].Color;
  fakes.messages.Allow(3);
  WarnColorClash();
  // The two messages from the first half are still in the list, so three new ones make five and
  // index 4 is the last.
  EXPECT_EQ(fakes.messages.shown.size(), 5u);
  EXPECT_EQ(fakes.messages.shown[4].text.substr(0, 11), "Normal back");

  ResetDisplayTables();
  WarnColorClash();  // the defaults clash nowhere
  EXPECT_EQ(fakes.messages.shown.size(), 5u);
}

TEST_F(DisplaySettingsTest, RulerStepsAndTheHint) {
  RulerStepTable.fill(0);
  InitRulerSteps();
  EXPECT_EQ(RulerStepTable.front(), 5400.0f);
  EXPECT_EQ(RulerStepTable[22], 1.5f);
  EXPECT_EQ(RulerStepTable.back(), 0.01f);
  EXPECT_TRUE(RulerHintOn);  // no setting
  // Text that is no number counts like a missing setting and leaves the hint on; 5.6 is not cut
  // down to 5.
  for (auto [value, on] : {std::pair{"5", true}, {"6", false}, {"5.6", false}, {"x", true}}) {
    SetIniValue("Play", "ScaleUsed", value);
    InitRulerSteps();
    EXPECT_EQ(RulerHintOn, on) << value;
  }
}

TEST_F(DisplaySettingsTest, SystemInformationRecords) {
  // The major version is the low 16 bits: 0x40009 gives 9. When the query returns 0, the version
  // it wrote is disregarded, and an exception is caught and recorded as text; both report major
  // version 0.
  struct Case {
    std::optional<platform::system::KernelVersionNumbers> kernel;
    int32_t returned;
    uint32_t version, revision;
    bool throws;
    const char* os;
    const char* dx;
    int32_t major;
  } cases[] = {
      {platform::system::KernelVersionNumbers{6, 1}, 1, 0x40009, 12, false, "0,6,1,0", "DirectX-9-12", 9},
      {std::nullopt, 0, 0x40009, 12, false, "Fail", "DirectX-0-0", 0},
      {platform::system::KernelVersionNumbers{5, 15}, 1, 0, 0, true, "0,5,15,0", "ErrorInDetecting", 0},
  };
  for (const Case& c : cases) {
    fakes.system.kernelVersion = c.kernel;
    // The lambda refers to the current case, so a new one is installed on each pass.
    SetDirectXSetupQuery([&](uint32_t& v, uint32_t& r) {
      if (c.throws) throw std::runtime_error("the set-up library is missing");
      v = c.version;
      r = c.revision;
      return c.returned;
    });
    RecordSystemInfo();
    EXPECT_EQ(GetIniValue("General", "OSVersion", ""), c.os);
    EXPECT_EQ(GetIniValue("General", "DirectXInstalled", ""), c.dx);
    EXPECT_EQ(GetDirectXVersion(), c.major);
  }
}

TEST_F(DisplaySettingsTest, TheStandInReportsTheConfiguredVersion) {
  for (auto [value, major] : {std::pair{"", 9}, {"8", 8}, {"0", 0}, {"12", 9}, {"-1", 9}}) {
    // The empty value means that the key is not written at all. It has to come first, since later
    // passes leave their value in the file. A missing, too large or negative number gives 9.
    if (*value) SetIniValue("Debug", "DirectXVersion", value);
    RecordSystemInfo();
    EXPECT_EQ(GetDirectXVersion(), major) << value;
    EXPECT_EQ(GetIniValue("General", "DirectXInstalled", ""), "DirectX-" + std::to_string(major) + "-0");
  }
}

TEST_F(DisplaySettingsTest, ExitWritesInTheirFormats) {
  EditorSettings s;
  s.TempoFor = 0.7f;
  s.TempoRev = 2.0f;
  s.BmRemarkVis = true;
  s.FrqScaleVisible = false;
  s.SamplingRate = 22050;
  s.LastWaveDir = "/music/a b";
  SetIniValue("Play", "ScaleUsed", "4");
  RulerHintOn = true;
  RulerUsed = false;
  WriteExitSettings(s);
  EXPECT_EQ(GetIniValue("Setting", "TempoFor", ""), "0.700");
  EXPECT_EQ(GetIniValue("Setting", "TempoRev", ""), "2.000");
  EXPECT_EQ(GetIniValue("General", "BmRemarkVis", ""), "1");
  EXPECT_EQ(GetIniValue("General", "FrqScaleVisible", ""), "0");
  EXPECT_EQ(GetIniValue("Format", "SamplingRate", ""), "22050");
  EXPECT_EQ(GetIniValue("Path", "Last Wave Dir", ""), "/music/a b");
  // With the ruler unused, the stored 4 is left alone. Once RulerUsed is set, the hint that is on
  // is written as 5.
  EXPECT_EQ(GetIniValue("Play", "ScaleUsed", ""), "4");
  RulerUsed = true;
  WriteExitSettings(s);
  EXPECT_EQ(GetIniValue("Play", "ScaleUsed", ""), "5");
  // The fallback "none" comes back, so leaving the program did not store this key.
  EXPECT_EQ(GetIniValue("General", "UndoOptionON", "none"), "none");
}

}  // namespace
