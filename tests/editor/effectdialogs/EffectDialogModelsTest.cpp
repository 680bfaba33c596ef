// The models of the echo, reverb, dynamics, time-stretch and pitch-shift dialogs over a real
// settings file.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/core/base/Settings.h"
#include "editor/effectdialogs/DelSilenModel.h"
#include "editor/effectdialogs/DynCompModel.h"
#include "editor/effectdialogs/EchoModel.h"
#include "editor/effectdialogs/EntPitchShiftModel.h"
#include "editor/effectdialogs/EntTimeStretchModel.h"
#include "editor/effectdialogs/InstSilenModel.h"
#include "editor/effectdialogs/ReverbModel.h"
#include "editor/effectdialogs/ValueTexts.h"
#include "fakes/UiFakes.h"

namespace {

using namespace editor::effectdialogs;
using editor::core::GetIniValue;
using editor::core::SetIniValue;
using Texts = std::vector<std::string>;

// The models follow one pattern: Load reads the keys into box texts, Ok or Cancel sets the answer,
// and Unload writes the keys back only after Ok. The tests therefore store raw text, load a model
// and compare its boxes, or edit the boxes and read the keys again.
class EffectDialogModels : public ::testing::Test {
 protected:
  // The marker comes back when the key does not exist, which lets a test tell "nothing written"
  // from a written value.
  std::string Stored(const char* key) { return GetIniValue("Effects", key, "<missing>"); }
  // Key's value stored, or the key removed when Value is null.
  void Store(const char* key, const char* value) { SetIniValue("Effects", key, value ? value : ""); }
  qvtest::UiFakes ui;
};

Texts EchoTexts(const EchoModel& m) { return Texts(m.Texts.begin(), m.Texts.end()); }
// Reads the shared echo record through the same texts as the boxes, so record and boxes can be
// compared field by field.
Texts Params() {
  const EchoParams& p = SharedEchoParams();
  Texts out;
  for (int i = 0; i < EchoModel::kBoxes; ++i) out.push_back(EchoModel::FieldText(p, i));
  return out;
}

TEST_F(EffectDialogModels, ReverbLoadsItsPairWithExclusiveLowerDuration) {
  // A duration of 0.005 is refused while 2 is accepted. A bad field falls back alone: "0.3,0.5"
  // keeps its duration and only the density becomes 30. Durations are shortened to single
  // precision, so 1.23456789 shows as 1.234568.
  struct Case {
    const char* stored;  // null: no key
    const char* dur;
    const char* dens;
  } cases[] = {
      {nullptr, "0.3", "30"},   {"0.005,30", "0.3", "30"}, {"2,100", "2", "100"},     {"0.5", "0.5", "30"},
      {"abc", "0.3", "30"},     {"0.3,100.4", "0.3", "100"}, {"0.3,0.5", "0.3", "30"}, {"2.5,101", "0.3", "30"},
      {"1.23456789,7", "1.234568", "7"}, {" 0.75 ,  12.5", "0.75", "12"},
  };
  for (const auto& c : cases) {
    // The case without a key has to come first, since nothing removes the key that a later case
    // stores.
    if (c.stored) SetIniValue("Effects", "Reverb", c.stored);
    ReverbModel m;
    m.Load();
    EXPECT_EQ(m.DurTxt, c.dur) << (c.stored ? c.stored : "none");
    EXPECT_EQ(m.DensTxt, c.dens) << (c.stored ? c.stored : "none");
  }
}

TEST_F(EffectDialogModels, ReverbAndDynamicsWriteOnlyAfterOkAndCutATypedCommaOff) {
  ReverbModel r;
  r.Load();
  r.DurTxt = "1.5";
  r.Unload();
  EXPECT_EQ(Stored("Reverb"), "<missing>");
  r.Ok();
  // The earlier Ok still holds, so this Unload writes. The typed "6,9" is cut to 6, or the pair
  // would gain a third field.
  r.DensTxt = "6,9";
  r.Unload();
  EXPECT_EQ(Stored("Reverb"), "1.5,6");
  DynCompModel d;
  d.Load();
  d.SampDurTxt = "0,5";
  d.Cancel();
  d.Unload();
  EXPECT_EQ(Stored("DynamicCE"), "<missing>");
  // Cancel kept the typed text, so a later Ok writes it. "0,5" is cut to 0; uncut, the 5 would be
  // read back as the target volume and 100 as the cut-off.
  d.Ok();
  d.Unload();
  EXPECT_EQ(Stored("DynamicCE"), "0,100,3");
  d.Load();
  EXPECT_EQ(d.TargetVolTxt, "100");
  EXPECT_EQ(d.CutOffVolTxt, "3");
}

TEST_F(EffectDialogModels, DynamicsLoadsItsThreeValuesWithTheirFallbacks) {
  // A field that is absent or not a number reads as 0, and then the range decides. "0.5" has no
  // cut-off, and 0 is allowed there, so it shows 0 and not the default 3; for the target 0 is out
  // of range and gives 100. The duration must be above 0.1 and the target above 10.
  struct Case {
    const char* stored;
    Texts shown;
  } cases[] = {
      {nullptr, {"0.3", "100", "3"}},      {"4,200,10", {"4", "200", "10"}}, {"0.1,10,0", {"0.3", "100", "0"}},
      {"5,250,11", {"0.3", "100", "3"}},   {"0.5", {"0.5", "100", "0"}},     {"2,150.5,2.5", {"2", "150", "2"}},
      {"x,y,z", {"0.3", "100", "0"}},      {"0.2,11,-1", {"0.2", "11", "3"}},
  };
  for (const auto& c : cases) {
    if (c.stored) SetIniValue("Effects", "DynamicCE", c.stored);
    DynCompModel m;
    m.Load();
    EXPECT_EQ((Texts{m.SampDurTxt, m.TargetVolTxt, m.CutOffVolTxt}), c.shown) << (c.stored ? c.stored : "none");
  }
}

TEST_F(EffectDialogModels, EchoLoadsEachFieldOrItsDefault) {
  // Whole-number fields round halves to the even neighbour: 4.5 becomes 4 and 79.5 becomes 80. A
  // missing or unreadable fifth field shows 0, which its range allows, while the others go back to
  // their defaults.
  struct Case {
    const char* stored;
    Texts shown;
  } cases[] = {
      {nullptr, {"0.08", "0.06", "5", "80", "10", "100"}},
      {"0.08,0.06,5,250,10,100", {"0.08", "0.06", "5", "80", "10", "100"}},
      {"0.5", {"0.5", "0.06", "5", "80", "0", "100"}},
      {"0,101,0,0,101,0", {"0.08", "0.06", "5", "80", "10", "100"}},
      {"100,0.25,100,200,100,200", {"100", "0.25", "100", "200", "100", "200"}},
      {"0.1,0.2,4.5,79.5,x,150,9", {"0.1", "0.2", "4", "80", "0", "150"}},
  };
  for (const auto& c : cases) {
    if (c.stored) SetIniValue("Effects", "Echo", c.stored);
    EchoModel m;
    m.Load();
    EXPECT_EQ(EchoTexts(m), c.shown) << (c.stored ? c.stored : "none");
    // Load fills the shared record as well as the boxes, and both must show the same values.
    EXPECT_EQ(Params(), c.shown) << (c.stored ? c.stored : "none");
    EXPECT_FALSE(m.OkClicked);
  }
}

TEST_F(EffectDialogModels, AnEchoBoxTakesANewNumberInRangeAndElseGoesBackSilently) {
  EchoModel m;
  m.Load();
  // The rows build on each other. Box 2 takes "4.5" and "5.5" and keeps them as typed, while the
  // record holds 4 and then 6, so the refused "101" goes back to "6". "0.080" equals the stored
  // value and is not taken as new. An empty box 4 counts as 0, which makes the "0" after it no
  // change either.
  struct Case {
    int box;
    const char* typed;
    bool taken;
    const char* shown;
  } cases[] = {
      {0, "abc", false, "0.08"}, {0, "0", false, "0.08"},   {0, "0.080", false, "0.08"}, {0, "0.5", true, "0.5"},
      {2, "4.5", true, "4.5"},   {2, "5.5", true, "5.5"},   {2, "101", false, "6"},      {5, "150", true, "150"},
      {3, "0", false, "80"},     {4, "", true, ""},         {4, "0", false, "0"},        {1, "100.5", false, "0.06"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(m.SetText(c.box, c.typed), c.taken) << c.box << " " << c.typed;
    EXPECT_EQ(m.Texts[static_cast<size_t>(c.box)], c.shown) << c.box << " " << c.typed;
  }
  // The record holds the rounded numbers, not the typed texts: 6 for "5.5" and 0 for the empty
  // box.
  EXPECT_EQ(Params(), (Texts{"0.5", "0.06", "6", "80", "0", "150"}));
  EXPECT_EQ(SharedEchoParams().FirstDelay, 0.5f);
}

TEST_F(EffectDialogModels, EchoPresetsFillTheRecordAndItemZeroOnlyNormalises) {
  EchoModel m;
  m.Load();
  EXPECT_STREQ(EchoModel::PresetName(3), "Sewer Pipe");
  // True means that the preset changed the record.
  EXPECT_TRUE(m.ChoosePreset(3));
  EXPECT_EQ(Params(), (Texts{"0.2", "0.2", "5", "80", "90", "50"}));
  m.Ok();
  m.Unload();
  EXPECT_EQ(Stored("Echo"), "0.2,0.2,5,80,90,50");
  // Writing to Texts directly goes past SetText, so the record still has 0.2 and 80. Item 0
  // rewrites the boxes from it, which tidies "0.20" and throws "abc" away, and reports no change.
  m.Texts[0] = "0.20";
  m.Texts[3] = "abc";
  EXPECT_FALSE(m.ChoosePreset(0));
  EXPECT_EQ(EchoTexts(m), (Texts{"0.2", "0.2", "5", "80", "90", "50"}));
  EXPECT_FALSE(m.ChoosePreset(3));  // the same values again: nothing is stale
}

TEST_F(EffectDialogModels, EchoWritesOnlyAfterOkAndATypedCommaCannotShiftTheFields) {
  EchoModel m;
  m.Load();
  EXPECT_TRUE(m.SetText(2, "6,9"));
  m.Cancel();
  m.Unload();
  EXPECT_EQ(Stored("Echo"), "<missing>");
  // Cancel did not undo the edit in the box, so Ok on the same model still writes the 6.
  m.Ok();
  // Blanks around a value are trimmed before it is written.
  m.Texts[4] = " 10 ";
  m.Unload();
  EXPECT_EQ(Stored("Echo"), "0.08,0.06,6,80,10,100");
  EchoModel next;
  next.Load();
  EXPECT_EQ(EchoTexts(next), (Texts{"0.08", "0.06", "6", "80", "10", "100"}));
}

TEST_F(EffectDialogModels, TimeStretchReadsItsKeysAndWritesThemAfterOk) {
  // The percentage is accepted from 50 to 200 in these rows, and 300 gives 120. The type is
  // rounded before its range is checked: 0.6 becomes 1, while 1.5 becomes 2, which is no type, and
  // so gives 0.
  struct Case {
    const char* percent;
    const char* type;
    const char* shownPercent;
    int32_t shownType;
  } cases[] = {
      {nullptr, nullptr, "120", 0}, {"150.5", "1", "150.5", 1}, {"300", "0.6", "120", 1},
      {"abc", "2", "120", 0},       {"50", "1.5", "50", 0},     {"200", "-1", "200", 0},
  };
  for (const auto& c : cases) {
    if (c.percent) SetIniValue("Effects", "TimeStretchPercent", c.percent);
    if (c.type) SetIniValue("Effects", "TimeStretchType", c.type);
    EntTimeStretchModel m;
    // Set before Load to prove that Load clears it.
    m.MoveAudioChk = 1;
    m.Load();
    EXPECT_EQ(m.EnterPerValTxt, c.shownPercent) << (c.percent ? c.percent : "none");
    EXPECT_EQ(m.StretchTypeOpn, c.shownType) << (c.type ? c.type : "none");
    EXPECT_EQ(m.MoveAudioChk, 0);
    EXPECT_EQ(m.TimeLimitLbl, "(0)");
  }
  SetIniValue("Effects", "TimeStretchPercent", "90");
  EntTimeStretchModel m;
  m.Load();
  m.StretchTypeOpn = 0;
  m.EnterPerValTxt = "75";
  m.Unload();
  EXPECT_EQ(Stored("TimeStretchType"), "-1");  // not OK: unchanged
  m.Ok();
  m.Unload();
  EXPECT_EQ(Stored("TimeStretchType"), "0");
  // Under type 0 only the type is written, so the 75 in the box does not replace the stored 90.
  // Under type 1, below, the percentage is written too.
  EXPECT_EQ(Stored("TimeStretchPercent"), "90");
  m.StretchTypeOpn = 1;
  m.Unload();
  EXPECT_EQ(Stored("TimeStretchType"), "1");
  EXPECT_EQ(Stored("TimeStretchPercent"), "75");
}

TEST_F(EffectDialogModels, PitchShiftReadsItsKeysAndWritesThoseOfTheModeChosen) {
  EntPitchShiftModel fresh;
  fresh.Load();
  EXPECT_EQ(fresh.ShiftTypeOpn, 0);
  EXPECT_EQ(EntPitchShiftModel::KeyRowText(fresh.KeyNosCmb), "By 1 Key");
  EXPECT_STREQ(EntPitchShiftModel::SideRowText(fresh.KeySideCmb), "Shift Right");
  EXPECT_EQ(fresh.EnterPerValTxt, "120");
  // Row 0 to the right is one key up, a factor of 2^(1/12), or about 1.0594631.
  EXPECT_EQ(static_cast<float>(std::pow(2.0, fresh.Keys() / 12.0)), 1.0594631f);
  const Texts rows = {"By 1 Key",  "By 2 Keys", "By 3 Keys",  "By 4 Key",  "By 5 Keys",  "By 6 Keys",
                      "By 7 Key",  "By 8 Keys", "By 9 Keys",  "By 10 Key", "By 11 Keys", "By 12 Keys"};
  for (int32_t i = 0; i < EntPitchShiftModel::kKeyRows; ++i) EXPECT_EQ(EntPitchShiftModel::KeyRowText(i), rows[i]);

  // Rows run from 0 to 11, so 12 and -1 both give row 0. Halves round to even before the range
  // check: 2.5 is row 2, but a side of 1.5 becomes 2, which is outside 0 and 1, and falls back to
  // 0.
  struct Case {
    const char* keys;
    const char* side;
    int32_t row, sideRow;
  } cases[] = {{"12", "2", 0, 0}, {"-1", "1", 0, 1}, {"11", "0.5", 11, 0}, {"2.5", "1.5", 2, 0}, {"x", "x", 0, 0}};
  for (const auto& c : cases) {
    SetIniValue("Effects", "PitchShiftKeyNos", c.keys);
    SetIniValue("Effects", "PitchShiftSide", c.side);
    EntPitchShiftModel m;
    m.Load();
    EXPECT_EQ(m.KeyNosCmb, c.row) << c.keys;
    EXPECT_EQ(m.KeySideCmb, c.sideRow) << c.side;
  }

  EntPitchShiftModel keys;
  keys.Load();
  // No type has been stored yet, so this model is in key mode and its Unload writes the row and
  // the side.
  keys.KeyNosCmb = 6;
  keys.KeySideCmb = 1;
  keys.Ok();
  keys.Unload();
  EntPitchShiftModel percent;
  percent.Load();
  EXPECT_EQ(percent.KeyNosCmb, 6);
  percent.ShiftTypeOpn = 1;
  percent.EnterPerValTxt = "150.5";
  // In percent mode the changed row must not be written, so the next load still finds row 6.
  percent.KeyNosCmb = 2;
  percent.Ok();
  percent.Unload();
  EntPitchShiftModel next;
  next.Load();
  EXPECT_EQ(next.ShiftTypeOpn, 1);
  EXPECT_EQ(next.EnterPerValTxt, "150.5");
  EXPECT_EQ(next.KeyNosCmb, 6);
  EXPECT_EQ(next.KeySideCmb, 1);
  EntPitchShiftModel cancelled;
  cancelled.Load();
  cancelled.ShiftTypeOpn = 0;
  // No Ok came before, so the stored type stays 1 although the model says 0.
  cancelled.Unload();
  EXPECT_EQ(Stored("PitchShiftType"), "1");
}

TEST(EffectDialogTexts, SliderAndBoxTextsAreShortDecimals) {
  EXPECT_EQ(SliderText(0.5), "0.5");
  EXPECT_EQ(SliderText(1.5), "1.5");
  EXPECT_EQ(SliderText(100), "100");
  EXPECT_EQ(SliderText(0), "0");
  // As a double the sum is 0.30000000000000004; fifteen significant digits bring it back to 0.3.
  EXPECT_EQ(SliderText(0.1 + 0.2), "0.3");
  EXPECT_EQ(SliderText(1.0 / 3), "0.333333333333333");
  // Small values stay plain decimals and do not turn into exponent form.
  EXPECT_EQ(SliderText(0.00002), "0.00002");
  EXPECT_EQ(SingleBoxText(0.08f), "0.08");
  EXPECT_EQ(SingleBoxText(0.3f), "0.3");
  // A single gets seven significant digits, where the slider's double gets fifteen.
  EXPECT_EQ(SingleBoxText(1.0f / 3), "0.3333333");
  // Fields past the requested count are dropped, and missing ones are filled with empty texts, so
  // callers can index up to the count.
  EXPECT_EQ(SplitFields("1,2,3,4", 2), (Texts{"1", "2"}));
  EXPECT_EQ(SplitFields("1", 3), (Texts{"1", "", ""}));
  // Each field is trimmed and cut at its own comma. The empty last field keeps its separator, so
  // the number of fields is preserved.
  EXPECT_EQ(JoinFields({" 1 ", "2,3", ""}, true), "1,2,");
}

TEST_F(EffectDialogModels, DeleteSilenceLoadsEachKeyInItsRangeAndShowsItsFormat) {
  {
    DelSilenModel first;  // no keys yet
    first.Load();
    EXPECT_EQ(first.VolTxt, "1.00");
    EXPECT_EQ(first.DurTxt, "0.10");
    EXPECT_EQ(first.BalDurTxt, "1.00");
    EXPECT_EQ(first.BalPerTxt, "30.00");
    EXPECT_EQ(first.BalMinDurTxt, "0.00");
    // A missing key gives 100.00 here, while a stored value out of range gives 60.00 in the table
    // below.
    EXPECT_EQ(first.BalMaxDurTxt, "100.00");
    EXPECT_EQ(first.SilenDelStyl, 1);
  }
  // Text that is no number reads as 0: allowed for the volume, which shows 0.00, but below the
  // smallest duration, which falls back to 0.10. Small durations get a third decimal, so 0.0125
  // shows as 0.013 and 0.005 does not turn into 0.01. For the longest balance 0.025 is accepted
  // and 0.02 is not.
  struct Case {
    const char* key;
    const char* stored;
    DelSilenModel::Box box;
    const char* shown;
  } cases[] = {
             {"SilenceVol", "100", DelSilenModel::Vol, "100.00"},
      {"SilenceVol", "100.5", DelSilenModel::Vol, "1.00"},       {"SilenceVol", "abc", DelSilenModel::Vol, "0.00"},
      {"SilenceVol", "0.125", DelSilenModel::Vol, "0.13"},       
      {"SilenceDur", "0.0125", DelSilenModel::Dur, "0.013"},     {"SilenceDur", "0.001", DelSilenModel::Dur, "0.10"},
      {"SilenceDur", "0.005", DelSilenModel::Dur, "0.005"},      {"SilenceDur", "abc", DelSilenModel::Dur, "0.10"},
      {"SilenceDur", "2.5", DelSilenModel::Dur, "2.50"},         
      {"SilenBalDur", "-1", DelSilenModel::BalDur, "1.00"},      
      {"SilenBalPer", "101", DelSilenModel::BalPer, "30.00"},    
       {"SilenMaxDur", "0.02", DelSilenModel::BalMaxDur, "60.00"},
      {"SilenMaxDur", "150", DelSilenModel::BalMaxDur, "60.00"}, {"SilenMaxDur", "abc", DelSilenModel::BalMaxDur, "60.00"},
      {"SilenMaxDur", "0.025", DelSilenModel::BalMaxDur, "0.03"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
    SetIniValue("General", c.key, c.stored);
    DelSilenModel m;
    m.Load();
    EXPECT_EQ(m.Text(c.box), c.shown);
    // Leaves a harmless value behind, so the bad one does not reach the next case.
    SetIniValue("General", c.key, "1");
  }
  // The style is rounded to even first, so 1.5, 2.4 and 2.5 all mean 2; anything that is then
  // neither 1 nor 2 counts as 1.
  const std::pair<const char*, int32_t> styles[] = {{"1", 1}, {"2", 2}, {"2.4", 2}, {"2.5", 2}, {"3", 1}, {"1.5", 2}, {"x", 1}};
  for (const auto& [stored, style] : styles) {
    SetIniValue("General", "SilenDelSty", stored);
    DelSilenModel m;
    m.Load();
    EXPECT_EQ(m.SilenDelStyl, style) << stored;
    EXPECT_EQ(m.DetStylOpn[2], style == 2);
    // The two option buttons are indexed from 1, and exactly one of them is on.
    EXPECT_NE(m.DetStylOpn[1], m.DetStylOpn[2]);
  }
}

TEST_F(EffectDialogModels, DeleteSilenceWritesAllSevenKeysOnlyAfterOk) {
  DelSilenModel m;
  m.Load();
  m.VolTxt = "0.5";
  m.DurTxt = "0.10";
  m.BalPerTxt = "12.345678901234567";
  m.BalMaxDurTxt = "abc";
  m.SelectStyle(2);
  m.Unload();  // cancelled: nothing
  EXPECT_EQ(GetIniValue("General", "SilenceVol", "<missing>"), "<missing>");
  m.Ok();
  m.Unload();
  // The keys get plain numbers, not the formatted box texts: the leading zero is dropped, 1.00
  // becomes 1, and the long percentage is cut to fifteen significant digits. "abc" is written as
  // 0.
  const std::pair<const char*, const char*> keys[] = {{"SilenceVol", ".5"},      {"SilenceDur", ".1"},
                                                      {"SilenBalDur", "1"},      {"SilenBalPer", "12.3456789012346"},
                                                      {"SilenMinDur", "0"},      {"SilenMaxDur", "0"},
                                                      {"SilenDelSty", "2"}};
  for (const auto& [key, text] : keys) EXPECT_EQ(GetIniValue("General", key, "<missing>"), text) << key;
}

TEST_F(EffectDialogModels, DeleteSilenceWarningsAndLeaveChecksDifferAtTheEdges) {
  DelSilenModel m;
  m.Load();
  // Warning and LeaveFault have different limits. A duration of 0.005 warns but may be left, while
  // 0.0049 also gets the message. A volume of 100 is faulted here although Load accepts it. An
  // empty text counts as 0.
  struct Case {
    DelSilenModel::Box box;
    const char* text;
    bool warned;
    const char* message;
  } cases[] = {
      {DelSilenModel::Vol, "100", true, "Volume threshold is not valid"},
      {DelSilenModel::Vol, "99.9", false, ""},
      {DelSilenModel::Vol, "-1", true, "Volume threshold is not valid"},
      {DelSilenModel::Dur, "0.005", true, ""},
      {DelSilenModel::Dur, "0.0049", true, "Duration threshold is too small.\n(minimum is 0.005)"},
      {DelSilenModel::Dur, "", true, "Duration threshold is too small.\n(minimum is 0.005)"},
      {DelSilenModel::BalDur, "-0.1", true, "Balance duration invalid"},
      {DelSilenModel::BalDur, "100", false, ""},
  };
  // The parameter is generic because the two tables are arrays of different lengths.
  auto check = [&m](const auto& table) {
    for (const Case& c : table) {
      SCOPED_TRACE(c.text);
      // Compared as an optional, so that "no warning" (false) is not mixed up with "no answer
      // under this style" (nullopt).
      EXPECT_EQ(m.Warning(c.box, c.text), std::optional<bool>(c.warned));
      EXPECT_EQ(m.LeaveFault(c.box, c.text), c.message);
    }
  };
  check(cases);
  // The percentage boxes answer only under their own style.
  EXPECT_EQ(m.Warning(DelSilenModel::BalPer, "150"), std::nullopt);
  EXPECT_EQ(m.LeaveFault(DelSilenModel::BalPer, "150"), "");
  m.SelectStyle(2);
  EXPECT_EQ(m.Warning(DelSilenModel::BalDur, "-1"), std::nullopt);
  // The limits differ between the boxes: 100 is refused for the percentage but allowed for the
  // shortest balance. For the longest, 0.02 only warns, and a negative value also brings the
  // message.
  const Case percentage[] = {
      {DelSilenModel::BalPer, "100", true, "Balance duration % invalid"},
      {DelSilenModel::BalMinDur, "100", false, ""},
      {DelSilenModel::BalMinDur, "100.5", true, "Balance Min. duration invalid"},
      {DelSilenModel::BalMaxDur, "0.02", true, ""},
      {DelSilenModel::BalMaxDur, "-0.02", true, "Balance Max. duration invalid"},
      {DelSilenModel::BalMaxDur, "0.025", false, ""},
  };
  check(percentage);
}

TEST(InstSilenModelPairs, ADurationPastTheThirtyTwoBitRangeOverflowsAndKeepsThePartner) {
  InstSilenModel m;
  m.Rate = 44100;
  m.FillSilence(44100);
  // All rows use one model, so an overflow leaves the sample text of the row before. 48695 s x
  // 44100 is 2147449500 and fits; one second more gives 2147493600, past 2147483647.
  struct Case {
    const char* duration;
    const char* samples;
    const char* fault;
  } cases[] = {{"2", "88200", ""},           {"0", "0", ""},
               {"48695", "2147449500", ""},  {"48696", "2147449500", "Overflow"},
               {"0:00:01.5", "66150", ""},   {"86400", "66150", "Overflow"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.duration);
    const auto followed = m.SetEnterDur(c.duration);
    // The duration stays as typed even when its sample count overflows; only the partner is held
    // back.
    EXPECT_EQ(m.EnterDurTxt, c.duration);
    EXPECT_EQ(m.EnterSmpTxt, c.samples);
    EXPECT_EQ(followed.Fault, c.fault);
    EXPECT_FALSE(m.WaiteForUpdateDur || m.WaiteForUpdateSamp);
  }
  const auto back = m.SetEnterSmp("66150");
  // An assertion and not an expectation, because the next line dereferences the optional.
  ASSERT_TRUE(back.Seconds);
  EXPECT_EQ(*back.Seconds, 1.5f);
  // The returned seconds keep the fraction, while the text rounds 1.5 up to whole seconds.
  EXPECT_EQ(m.EnterDurTxt, "0:00:02");
  m.SetRepeatSmp("22050");
  // Half a second rounds up to 0:00:01. The repeat pair is separate from the length pair, whose
  // samples stay at 66150.
  EXPECT_EQ(m.RepeatDurTxt, "0:00:01");
  EXPECT_EQ(m.EnterSmpTxt, "66150");
}

}  // namespace

