/*
 * Checks how the editor's settings are read from and written to ini files. Most tests write an ini
 * file, load it through LoadEditorSettings and compare the fields, covering missing values,
 * rejected values and the borders between accepted and rejected. The last tests go below that, to
 * the functions that read and write single keys. The fixture's fakes supply the program folder in
 * which the ini files lie.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "editor/core/base/Settings.h"
#include "editor/core/base/TempFolders.h"
#include "fakes/UiFakes.h"
#include "support/TempDir.h"

namespace {

using namespace editor::core;

class SettingsTest : public ::testing::Test {
 protected:
  qvtest::UiFakes fakes;
  void Write(const std::string& contents) { qvtest::WriteFile(EditorIni(), contents); }
};

TEST_F(SettingsTest, EditorIniLivesBesideTheProgram) {
  EXPECT_EQ(EditorIni(), fakes.system.programFolder + "/QuilvatoneAudioEditor.ini");
  EXPECT_EQ(UserGuideIni(), fakes.system.programFolder + "/UserGuide.ini");
}

TEST_F(SettingsTest, DefaultsWhenTheFileIsMissing) {
  // Must be set before the load, because both wave folders default to the work folder when the
  // file names none.
  WorkFolder = "/work/folder";
  EditorSettings s = LoadEditorSettings();
  EXPECT_EQ(s.Channel, 2);
  EXPECT_EQ(s.Bits, 16);
  EXPECT_EQ(s.SamplingRate, 44100);
  EXPECT_EQ(s.LastWaveDir, "/work/folder");
  EXPECT_EQ(s.StartWaveDir, "/work/folder");
  EXPECT_FALSE(s.LoopOn);
  EXPECT_TRUE(s.QuickPlay);
  EXPECT_TRUE(s.UndoOptionON);
  EXPECT_EQ(s.TempoFor, 1.0f);
  EXPECT_EQ(s.ToolButtonsUseSize, 2);
  EXPECT_EQ(s.DisplayYHeightDbVal, 100);
  EXPECT_EQ(s.NoiseSampleSize, 2);
}

TEST_F(SettingsTest, ValuesOutsideTheirSetsTakeTheirReplacements) {
  Write(
      "[Format]\nChannel=3\nBits=24\nSamplingRate=48000\n"
      "[Setting]\nTempoFor=0.05\nTempoRev=2\nLoopOn=2\nQuickPlay=0\n"
      "[General]\nShowNewUserGuide=7\nFrqScaleVisible=7\nBmStyle=2.5\nDisplayYHeightDbVal=10\n"
      "ShowHhmmss=-4\nToolButtonsUseSize=abc\nNoiseSampleSize=3.5\nUndoOptionON=0\n"
      "DisplayYHeightOption=3\n");
  EditorSettings s = LoadEditorSettings();
  // A rejected value and a missing one can end differently: Channel=3 gives 1, while no Channel at
  // all gives 2.
  EXPECT_EQ(s.Channel, 1);  // not the default 2
  EXPECT_EQ(s.Bits, 16);
  EXPECT_EQ(s.SamplingRate, 44100);
  EXPECT_EQ(s.TempoFor, 1.0f);
  EXPECT_EQ(s.TempoRev, 2.0f);
  EXPECT_FALSE(s.LoopOn);
  EXPECT_FALSE(s.QuickPlay);
  EXPECT_TRUE(s.ShowNewUserGuide);
  // The same 7 turns this flag off but leaves ShowNewUserGuide on, so the replacement belongs to
  // the field.
  EXPECT_FALSE(s.FrqScaleVisible);
  EXPECT_EQ(s.BmStyle, 2);
  EXPECT_EQ(s.DisplayYHeightDbVal, 100);  // not 20
  // 43.4294 is 100 / ln 10, so the factor follows the replaced height of 100 and not the 10 in the
  // file.
  EXPECT_NEAR(s.DbHeightFactor, 43.4294, 1e-4);
  EXPECT_EQ(s.ShowHhmmss, 1);
  EXPECT_EQ(s.ToolButtonsUseSize, 2);
  EXPECT_EQ(s.NoiseSampleSize, 2);  // 3.5 rounds to 4
  EXPECT_FALSE(s.UndoOptionON);
  EXPECT_EQ(s.DisplayYHeightOption, 0);
}

TEST_F(SettingsTest, BordersOfTheAcceptedSets) {
  // The member pointer lets one table check different int32_t fields, each from an ini text that
  // holds a single key.
  struct Case {
    const char* ini;
    int32_t EditorSettings::*field;
    int32_t want;
  } cases[] = {
      {"[Format]\nChannel=abc\n", &EditorSettings::Channel, 1},
      {"[Format]\nChannel= 1\n", &EditorSettings::Channel, 1},
      {"[Format]\nBits=8\n", &EditorSettings::Bits, 8},
      {"[Format]\nSamplingRate=11025\n", &EditorSettings::SamplingRate, 11025},
      {"[General]\nBmStyle=-1\n", &EditorSettings::BmStyle, 1},
      {"[General]\nBmStyle=0\n", &EditorSettings::BmStyle, 0},
      {"[General]\nDisplayYHeightDbVal=20\n", &EditorSettings::DisplayYHeightDbVal, 20},
      {"[General]\nShowHhmmss=0\n", &EditorSettings::ShowHhmmss, 0},
  };
  for (const auto& c : cases) {
    Write(c.ini);
    EXPECT_EQ(LoadEditorSettings().*c.field, c.want) << c.ini;
  }
  // The lower border 0.1 is itself accepted, while 2.0001 lies just above the upper one and falls
  // back to 1.
  Write("[Setting]\nTempoFor=0.1\nTempoRev=2.0001\n");
  EXPECT_EQ(LoadEditorSettings().TempoFor, 0.1f);
  EXPECT_EQ(LoadEditorSettings().TempoRev, 1.0f);
}

TEST_F(SettingsTest, LongValuesReadBackWhole) {
  // 120 characters with the slash; a shortened read would fail the comparison.
  const std::string dir = "/" + std::string(119, 'd');
  SetIniValue("Path", "Last Wave Dir", dir);
  EXPECT_EQ(LoadEditorSettings().LastWaveDir, dir);
}

TEST_F(SettingsTest, EmptySectionIsGeneralAndEmptyKeyIsEnd) {
  Write("[General]\nEND=the end\nX=1\n");
  EXPECT_EQ(GetIniValue("", "", "none"), "the end");
  // Keys match without regard to case: x finds X.
  EXPECT_EQ(GetIniValue("", "x", "none"), "1");
  SetIniValue("", "Y", "2");
  EXPECT_EQ(GetIniValue("General", "Y", ""), "2");
}

TEST_F(SettingsTest, IniFileValueReadsLongValuesAndKeepsOtherLines) {
  const std::string path = fakes.system.programFolder + "/UserGuide.ini";
  const std::string sixty(60, 'v');
  qvtest::WriteFile(path, "; guide answers\n[I Know]\nFirst tip=Yes\n");
  SetIniFileValue("I Know", "Second tip", sixty, path);
  EXPECT_EQ(GetIniFileValue("i know", "SECOND TIP", "No", path), sixty);
  EXPECT_EQ(GetIniFileValue("I Know", "Missing", "No", path), "No");
  // The new key goes at the end of its section, and the comment line and the older key stay byte
  // for byte.
  EXPECT_EQ(qvtest::ReadFile(path), "; guide answers\n[I Know]\nFirst tip=Yes\nSecond tip=" + sixty + "\n");
}

}  // namespace
