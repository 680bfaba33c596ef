// The equalizer's built-in presets and named sets over a real settings file, with scripted
// questions and messages.
#include <gtest/gtest.h>

#include "editor/core/base/Settings.h"
#include "editor/equalizer/EqualizerModel.h"
#include "editor/equalizer/EqualizerPresetList.h"
#include "editor/equalizer/EqualizerPresets.h"
#include "fakes/QuestionFakes.h"
#include "fakes/UiFakes.h"

namespace {

using namespace editor::equalizer;
using editor::core::GetIniValue;
using editor::core::SetIniValue;
using Ints = std::vector<int32_t>;

// Exercises the preset list that sits on an equalizer model. FillPresetList builds Names from nine
// built-in presets followed by the used EqSet slots, ApplyPreset copies the entry at SelectedIndex
// into the model, and saving or deleting changes a slot and rebuilds the list. Names is a
// snapshot, so a test that writes a slot itself must call FillPresetList before selecting it.
// Named sets start at index 9. The model is declared before the list, which is built on it.
class EqualizerPresetsTest : public ::testing::Test {
 protected:
  EqualizerPresetsTest() {
    model.SetWorkingMode(0, false);
    list.FillPresetList();
  }
  std::string Slot(int k) { return GetIniValue("EffectsEq", "EqSet" + std::to_string(k), "<missing>"); }
  qvtest::UiFakes ui;
  qvtest::ScopedTextQuestion question;
  EqualizerModel model;
  EqualizerPresetList list{model};
};

TEST_F(EqualizerPresetsTest, BuiltInPresetsBringTheirCurves) {
  ASSERT_EQ(list.Names.size(), 9u);
  EXPECT_EQ(list.Names[0], " Default");
  EXPECT_EQ(list.Names[8], " Soft");
  // A count unlike the usual 8 shows the difference between presets: Default only zeroes the 12
  // bands at hand, while the entry at index 4 brings its own 14.
  ASSERT_TRUE(model.SetBandCount(12));
  list.SelectedIndex = 0;
  EXPECT_TRUE(list.ApplyPreset());
  EXPECT_EQ(model.Gains, Ints(12, 0));
  EXPECT_TRUE(list.IsDeleteDisabled);
  list.SelectedIndex = 4;
  EXPECT_TRUE(list.ApplyPreset());
  EXPECT_EQ(model.Gains, (Ints{-50, -50, -50, -50, -50, -50, -50, -50, -36, -7, 19, 29, 45, 50}));
  EXPECT_EQ(model.BandFrequencies.size(), 14u);
}

TEST_F(EqualizerPresetsTest, SavingTakesTheFirstFreeSlotAndSelectsTheSet) {
  SetIniValue("EffectsEq", "EqSet1", "Rock,2,1,2");
  SetIniValue("EffectsEq", "EqSet3", "Jazz,2,3,4");
  model.Gains = {7, 10, -4};
  list.FillPresetList();
  question.fake->answers = {std::string("Warm")};
  ASSERT_TRUE(list.SaveNamedSet());
  EXPECT_EQ(Slot(2), "Warm,3,7,10,-4");
  EXPECT_EQ(list.Names, (std::vector<std::string>{" Default", " Classical", " Club", " Dance", " Treble",
                                                  " Large Hall", " Fullbass", " Fullbass and Treble", " Soft",
                                                  "Rock", "Warm", "Jazz"}));
  // Sets are listed in slot order, not in order of saving. Slot 2 comes between Rock and Jazz, so
  // the index is 9 + 1 = 10.
  EXPECT_EQ(list.SelectedIndex, 10);
  EXPECT_FALSE(list.IsDeleteDisabled);
  EXPECT_EQ(model.Gains, (Ints{7, 10, -4}));
  EXPECT_EQ(question.fake->asked[0].caption, "Save Equalizer settings");
  EXPECT_EQ(question.fake->asked[0].prompt, "Enter a name for this setting");
  EXPECT_EQ(question.fake->asked[0].text, "");
}

TEST_F(EqualizerPresetsTest, NamesAreCheckedAndAskedAgain) {
  for (const char* good : {"My Set", "Rock-1", "a_b", " warm "}) EXPECT_TRUE(IsValidSetName(good)) << good;
  // A comma in a name would split the stored text, where commas part the name, the count and the
  // gains.
  for (const char* bad : {"a,b", "a.b", "caf\xc3\xa9"}) EXPECT_FALSE(IsValidSetName(bad)) << bad;
  SetIniValue("EffectsEq", "EqSet1", "Warm,2,1,2");
  list.FillPresetList();
  // The first answer has a forbidden character and the second is taken, so each costs one message.
  // The third is trimmed to "warm" and accepted, because names are compared with regard to case.
  question.fake->answers = {std::string("a.b"), std::string("Warm"), std::string("  warm  ")};
  ui.messages.Allow(2);
  ASSERT_TRUE(list.SaveNamedSet());
  EXPECT_EQ(ui.messages.Texts(), (std::vector<std::string>{
                                     "Please enter the setting name with only letters (a~z) and numbers (0~9)",
                                     "Name already exists.Please enter different Name"}));
  ASSERT_EQ(question.fake->asked.size(), 3u);
  EXPECT_EQ(question.fake->asked[2].text, "");
  EXPECT_EQ(Slot(2).substr(0, 6), "warm,8");
  // Cancelled or blank: nothing saved.
  question.fake->answers = {std::string("   ")};
  // The first call gets the blank answer. The second finds the script used up, which counts as
  // cancelling.
  EXPECT_FALSE(list.SaveNamedSet());
  EXPECT_FALSE(list.SaveNamedSet());
  EXPECT_EQ(Slot(3), "<missing>");
}

TEST_F(EqualizerPresetsTest, AnEleventhSetIsRefusedWithoutAQuestion) {
  for (int k = 1; k <= 10; ++k) SetIniValue("EffectsEq", "EqSet" + std::to_string(k), "S" + std::to_string(k) + ",2,0,0");
  list.FillPresetList();
  EXPECT_EQ(list.Names.size(), 19u);
  ui.messages.Allow();
  EXPECT_FALSE(list.SaveNamedSet());
  EXPECT_EQ(ui.messages.Texts(), std::vector<std::string>{"You can add only 10 sets.\r\nDelete some to add more."});
  // The limit is tested before the name is asked for, so the user never types a name in vain.
  EXPECT_TRUE(question.fake->asked.empty());
}

TEST_F(EqualizerPresetsTest, DeletingFreesTheSlotAndSelectsDefault) {
  SetIniValue("EffectsEq", "EqSet4", "Warm,3,7,10,-4");
  list.FillPresetList();
  list.SelectedIndex = 1;
  list.ApplyPreset();
  EXPECT_FALSE(list.DeleteNamedSet());  // a built-in preset is selected
  list.SelectedIndex = 9;
  ASSERT_TRUE(list.ApplyPreset());
  ASSERT_TRUE(list.DeleteNamedSet());
  // Deleting keeps the key and stores "-", which marks the slot as free and keeps it out of the
  // list.
  EXPECT_EQ(Slot(4), "-");
  EXPECT_EQ(list.SelectedIndex, 0);
  EXPECT_EQ(list.Names.size(), 9u);
  // Selecting Default also applies it. The deleted set's three bands stay, with gain 0.
  EXPECT_EQ(model.Gains, Ints(3, 0));
  EXPECT_TRUE(list.IsDeleteDisabled);
}

// ApplyPreset's result doesn't tell whether the gains changed. A count outside 2..50, such as 60
// or 1, returns true, while a missing count or too few gains returns false. The model keeps its
// gains in all four cases.
TEST_F(EqualizerPresetsTest, UnusableSetsChangeNothing) {
  struct Case {
    const char* value;
    bool refresh;
  } cases[] = {{"Short,5,1,2", false}, {"Big,60,1,2", true}, {"Lone", false}, {"One,1,4", true}};
  for (const Case& c : cases) {
    SetIniValue("EffectsEq", "EqSet1", c.value);
    SetIniValue("EffectsEq", "EqSet2", "");  // empty: neither free nor used
    list.FillPresetList();
    // Unusable sets are still listed: nine built-in names plus the one in slot 1.
    ASSERT_EQ(list.Names.size(), 10u) << c.value;
    model.Gains = {1, 2, 3};
    list.SelectedIndex = 9;
    EXPECT_EQ(list.ApplyPreset(), c.refresh) << c.value;
    EXPECT_EQ(model.Gains, (Ints{1, 2, 3})) << c.value;
  }
  EXPECT_EQ(FirstFreeSlot(), 3);
  // A saved set of 50 bands is applied whole.
  Ints fifty;
  // Gains run from −25 to 24, so each band has its own value and a shifted or cut set would show.
  for (int i = 0; i < 50; ++i) fifty.push_back(i - 25);
  SetIniValue("EffectsEq", "EqSet1", FormatNamedSet("Fifty", fifty));
  list.FillPresetList();
  list.SelectedIndex = 9;
  EXPECT_TRUE(list.ApplyPreset());
  EXPECT_EQ(model.Gains, fifty);
}

}  // namespace
