/*
 * Drives the models behind the two MP3 dialogs directly, with no window, and reads the outcome
 * back from their public fields. A test sets the remembered values first, then calls
 * InitilizeForm, and FormActivate as well where the bit rate strip is involved, before it
 * simulates clicks and pointer moves. What leaves a model is observed through the fixture:
 * messages shown, file dialogs answered from a queue, help pages opened and the settings store.
 */
#include <gtest/gtest.h>

#include "Mp3Fixture.h"
#include "editor/core/base/Settings.h"
#include "platform/help/Help.h"

namespace {

using namespace qvtest;
using editor::files::EncChoseAppModel;
using editor::files::Mp3ParamModel;
using P = std::pair<std::string, std::string>;

class Mp3Models : public Mp3FilesTest {};

// A remembered rate is kept only if the list for the sampling rate holds it: 16 survives at 25000,
// while 192 at 22050 falls back to 64 and 8 at 32000 falls back to 128. The rows at 25000 and
// 32000 bracket the switch between lists. Both lists have 14 entries, hence the same slider
// maximum.
TEST_F(Mp3Models, BitRateListFollowsTheSamplingRate) {
  struct Case {
    int32_t freq, remembered, shown, first, last;
  } cases[] = {
      {22050, 192, 64, 8, 160},
      {25000, 16, 16, 8, 160},
      {32000, 8, 128, 32, 320},
      {44100, 320, 320, 32, 320},
  };
  for (const Case& c : cases) {
    Mp3ParamModel m;
    m.CurrentFreq = c.freq;
    m.CurrentBitRate = c.remembered;
    m.InitilizeForm();
    m.FormActivate();
    EXPECT_EQ(m.CurrentBitRate, c.shown) << c.freq;
    EXPECT_EQ(m.BitRateLbl, std::to_string(c.shown) + "kbs") << c.freq;
    EXPECT_EQ(m.bitRates.front(), c.first);
    EXPECT_EQ(m.bitRates.back(), c.last);
    EXPECT_EQ(m.sliderMax, 13);
  }
}

TEST_F(Mp3Models, StereoModeOutsideTheListSelectsDefault) {
  for (int32_t mode : {7, -1}) {
    Mp3ParamModel m;
    m.CurrentStereoMode = mode;
    m.InitilizeForm();
    EXPECT_EQ(m.CurrentStereoMode, 0);
    EXPECT_EQ(Mp3ParamModel::StereoModes()[static_cast<size_t>(m.stereoRow)], "Default");
  }
}

TEST_F(Mp3Models, StripPressesStepAndDragsFollowThePointer) {
  Mp3ParamModel m;
  m.CurrentBitRate = 128;  // index 8 of the high list
  m.InitilizeForm();
  m.FormActivate();
  // Positions are 21 apart and start at 6; the thumb's left edge lies 5.5 before its position, so
  // index 8 gives 168.5.
  EXPECT_DOUBLE_EQ(m.ThumbLeft(), 8 * 21 + 6 - 5.5);
  // A press beside the thumb moves one entry towards the pointer, however far away it is: 208.5
  // gives 160, the next entry, and the later press at 2 goes back to 128, not to the first entry.
  m.StripMouseDown(m.ThumbLeft() + 40);
  EXPECT_EQ(m.CurrentBitRate, 160);
  m.StripMouseUp();
  m.StripMouseDown(2);
  EXPECT_EQ(m.CurrentBitRate, 128);
  m.StripMouseUp();
  m.StripMouseDown(m.ThumbLeft() + 5);  // on the thumb: a drag
  EXPECT_EQ(m.thumbPicture, "picSilenceHorzArDown");
  EXPECT_EQ(m.pointerPicture, "picSilenceHorzAr");
  // Position 48 is index 2, which is 48 kbs; the far larger 5000 below is held to the last entry.
  m.StripMouseMove(2 * 21 + 6, true);
  EXPECT_EQ(m.CurrentBitRate, 48);
  m.StripMouseMove(5000, true);
  EXPECT_EQ(m.CurrentBitRate, 320);
  m.StripMouseUp();
  EXPECT_EQ(m.thumbPicture, "picSilenceHorzAr");
  m.StripMouseMove(m.ThumbLeft() + 3, false);
  EXPECT_EQ(m.thumbPicture, "picSilenceHorzArUp");
  EXPECT_EQ(m.pointerPicture, "picSilenceThresHorzBG");
}

TEST_F(Mp3Models, ButtonsOfTheParameterDialog) {
  platform::help::HelpFileSet();
  Mp3ParamModel m;
  m.InitilizeForm();
  m.FormActivate();
  m.ListClick(3);
  EXPECT_EQ(m.CurrentStereoMode, 3);
  m.HelpBtnClick();
  m.CancelBtnClick();
  EXPECT_FALSE(m.OkClicked);
  EXPECT_FALSE(m.Visible);
  // The same model is reused after Cancel, so OkClicked must change from false to true here.
  m.OkBtnClick();
  EXPECT_TRUE(m.OkClicked);
  EXPECT_EQ(ui.system.opened, std::vector<std::string>{platform::help::HelpFolder() + "/350.html"});
  platform::help::HelpFileClear();
}

TEST_F(Mp3Models, EncoderDialogTextsAndOk) {
  EncChoseAppModel m;
  m.WhichEncoder = 1;
  m.InitilizeForm();
  EXPECT_EQ(m.Caption, " Need a command line Mp3 encoder");
  EXPECT_EQ(m.RemLbl,
            "Enter (or browse) the location of the \"mp3 command line encoder\". Please see the help if needed.");
  EXPECT_EQ(m.FileNameTxt, "/usr/bin/lame");
  EXPECT_EQ(m.HelpTopic(), 350);

  ui.messages.Allow(2);
  // A blank name counts as a missing file, and the message repeats it untrimmed. Neither refusal
  // closes the dialog or writes the setting.
  m.FileNameTxt = "  ";
  m.OkBtnClick();
  m.FileNameTxt = Path("missing");
  m.OkBtnClick();
  EXPECT_TRUE(m.Visible);
  EXPECT_EQ(Shown(), (std::vector<P>{{"File Not found\r\n  ", ""}, {"File Not found\r\n" + Path("missing"), ""}}));
  EXPECT_EQ(editor::core::GetIniValue("Mp3", "ExeName", "<none>"), "<none>");

  // Spaces and shell characters inside the name must reach the setting unchanged; only the
  // surrounding blanks are removed.
  const std::string exe = Write("my lame $(x)", "#!/bin/sh\n");
  m.FileNameTxt = " " + exe + " ";
  m.OkBtnClick();
  EXPECT_FALSE(m.Visible);
  EXPECT_EQ(editor::core::GetIniValue("Mp3", "ExeName", ""), exe);

  // The Mp3 path has just been stored, so the empty name shows that it is not offered for the
  // other encoder.
  EncChoseAppModel w;
  w.WhichEncoder = 2;
  w.InitilizeForm();
  EXPECT_EQ(w.Caption, " Need a command line Wma encoder");
  EXPECT_EQ(w.FileNameTxt, "");
  EXPECT_EQ(w.HelpTopic(), 360);
}

TEST_F(Mp3Models, BrowsingChecksTheChosenName) {
  EncChoseAppModel m;
  m.InitilizeForm();
  // One answer is used per browse, in this order. The upper-case name passes without a message, so
  // letter case does not matter.
  ui.dialogs.openAnswers = {std::string("/opt/LAME"), std::string("/tmp/lamewin32.exe"),
                            std::string("/tmp/sox"), std::nullopt};
  m.BrowseBtnClick();
  EXPECT_EQ(m.FileNameTxt, "/opt/LAME");
  EXPECT_TRUE(Shown().empty());
  ASSERT_EQ(ui.dialogs.opened.size(), 1u);
  EXPECT_EQ(ui.dialogs.opened[0].title, "Select a command line encoder exe (lame) file to use");
  EXPECT_EQ(ui.dialogs.opened[0].filter, "Application file|*|All files (*.*)|*.*");
  ui.messages.Allow(2);
  m.BrowseBtnClick();
  m.BrowseBtnClick();
  m.BrowseBtnClick();  // cancelled: nothing changes
  // The warning does not reject the choice: the unexpected name stays in the field, and the
  // cancelled browse after it leaves it there.
  EXPECT_EQ(m.FileNameTxt, "/tmp/sox");
  EXPECT_EQ(Shown(), (std::vector<P>{
                         {"Expected file is lame (with folder name)\r\nThe file you choose is lamewin32.exe\r\n"
                          "that is the downloaded setup file\r\nPlease run lamewin32.exe, to setup\r\n"
                          "then you can find lame",
                          ""},
                         {"Expected file is lame (with folder name)\r\nThe file you choose looks like different\r\n"
                          "Please check again",
                          ""}}));
}

}  // namespace
