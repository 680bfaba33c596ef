// Recent files, the status guide line, first-use tips and the tip windows' rules.
#include <gtest/gtest.h>

#include <cmath>

#include "CoreFixture.h"
#include "editor/core/Guides.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/RecentFiles.h"

namespace {

using namespace editor::core;
using qvtest::ScriptedUserGuide;

class Guides : public qvtest::CoreTest {
 protected:
  // Reads the five stored entries in order, with a missing key read as blank, so the result has
  // five elements even when fewer were written.
  std::vector<std::string> List() const {
    std::vector<std::string> v;
    for (int i = 1; i <= 5; ++i) v.push_back(GetIniValue("LastFiles", std::to_string(i), ""));
    return v;
  }
  // Writes only as many keys as it is given; later entries keep their old values, which is why
  // clearing the list takes five blanks.
  void SetList(const std::vector<std::string>& v) {
    for (size_t i = 0; i < v.size(); ++i) SetIniValue("LastFiles", std::to_string(i + 1), v[i]);
  }
  // The default is "No", so this answer covers both a tip that was never stored and one stored as
  // not known.
  std::string Known(const std::string& key) const {
    return GetIniFileValue("I Know", key, "No", UserGuideIni());
  }
};

TEST_F(Guides, RecentFilesMoveToTheTopAndTheOldestDrops) {
  SetList({"/a", "/b", "/c", "/d", "/e"});
  // An entry already in the list moves up instead of being added twice: "/c" goes from third to
  // first, and "/a" and "/b" shift down by one.
  UpdateLastFiles("/c");
  EXPECT_EQ(List(), (std::vector<std::string>{"/c", "/a", "/b", "/d", "/e"}));
  UpdateLastFiles("/c");
  EXPECT_EQ(List(), (std::vector<std::string>{"/c", "/a", "/b", "/d", "/e"}));
  // A new path pushes the others down, and the sixth, "/e", falls off the end.
  UpdateLastFiles("/f");
  EXPECT_EQ(List(), (std::vector<std::string>{"/f", "/c", "/a", "/b", "/d"}));
  UpdateLastFiles("/F");  // another file on Linux
  EXPECT_EQ(List(), (std::vector<std::string>{"/F", "/f", "/c", "/a", "/b"}));
  UpdateLastFiles("");
  EXPECT_EQ(List(), (std::vector<std::string>{"/F", "/f", "/c", "/a", "/b"}));
  // A relative name is stored as an absolute path, so the entry does not depend on the working
  // directory of a later run.
  UpdateLastFiles("rel.wav");
  EXPECT_EQ(List()[0].front(), '/');
}

TEST_F(Guides, TheMenuShowsShortenedCaptionsAndSkipsBlankEntries) {
  const std::string p40 = "/01234567890123456789012345678901234.wav";
  const std::string p37 = "/01234567890123456789012345678901.wav";
  const std::string umlauts = "/\xc3\xa4\xc3\xb6" + std::string(33, 'x') + ".wav";  // 39 characters
  ASSERT_EQ(p40.size(), 40u);
  ASSERT_EQ(p37.size(), 37u);
  // Entries 2 and 4 are blank in two ways, spaces only and empty, and neither may reach the menu.
  SetList({p40, "  ", p37, "", umlauts});
  int changes = 0;
  MainWindow().OnChange = [&changes] { ++changes; };
  // An empty name leaves the stored list alone but still rebuilds the menu, which is how this test
  // triggers it.
  UpdateLastFiles("");
  const auto& items = MainWindow().LastFileItems;
  ASSERT_EQ(items.size(), 3u);
  // A long path keeps its first 3 and last 30 characters with " .. " between them, so 40
  // characters become 3 + 4 + 30 = 37. A path of exactly 37 is left whole.
  EXPECT_EQ(items[0], (LastFileMenuItem{1, "/01 .. " + p40.substr(10), true}));
  EXPECT_EQ(items[0].Caption.size(), 37u);
  // The item keeps its number from the stored list, 3, although it is second in the menu.
  EXPECT_EQ(items[1], (LastFileMenuItem{3, p37, true}));
  // The cut counts characters, not bytes: the three characters kept in front take five bytes in
  // UTF-8, and a byte cut would split an umlaut.
  EXPECT_EQ(items[2].Caption, "/\xc3\xa4\xc3\xb6 .. " + umlauts.substr(umlauts.size() - 30));
  EXPECT_FALSE(MainWindow().OpenLastFileVisible);
  EXPECT_EQ(changes, 1);

  SetList({"", "", "", "", ""});
  UpdateLastFiles("");
  EXPECT_TRUE(MainWindow().LastFileItems.empty());
  EXPECT_TRUE(MainWindow().OpenLastFileVisible);
  EXPECT_FALSE(MainWindow().OpenLastFileEnabled);
  EXPECT_EQ(MainWindow().OpenLastFileCaption, "Open Last File");
}

TEST_F(Guides, StatusGuideLine) {
  ShowStatusGuide("Choose select option");
  EXPECT_EQ(MainWindow().StatusGuidsLbl, "Choose select option");
  ShowStatusGuide("");
  EXPECT_EQ(MainWindow().StatusGuidsLbl, "");
}

TEST_F(Guides, ATickedTipIsNotOfferedAgainAndTheFifthInARowOffersTheSwitch) {
  const std::string longTip(60, 'a');
  std::string key;
  // Each scripted entry plays the user's part for one tip window; here the user ticks the box.
  core.guides->script.push_back(ScriptedUserGuide::Tick(true));
  ShowUserGuide(longTip, key, false, false);
  // An empty key is filled in from the tip's text, cut to its first 50 characters, and the caller
  // gets it back.
  EXPECT_EQ(key, std::string(50, 'a'));
  EXPECT_EQ(Known(key), "Yes");
  ASSERT_EQ(core.guides->shown.size(), 1u);
  EXPECT_EQ(core.guides->shown[0].GuideLbl, longTip);
  EXPECT_EQ(core.guides->shown[0].ShortText1, key);
  EXPECT_TRUE(core.guides->shown[0].IKnowEnabled);
  EXPECT_FALSE(core.guides->shown[0].IKnowChecked);
  EXPECT_EQ(GuideAckCount, 1);

  ShowUserGuide(longTip);  // acknowledged: not offered
  EXPECT_EQ(core.guides->shown.size(), 1u);
  ShowUserGuide(longTip, "", true);  // forced: ticked, disabled, counts again
  EXPECT_TRUE(core.guides->shown.back().IKnowChecked);
  EXPECT_FALSE(core.guides->shown.back().IKnowEnabled);
  EXPECT_EQ(GuideAckCount, 2);

  ShowUserGuide("unticked tip");
  // One tip left unticked sets the run back to 0, so the five ticks below start a fresh count.
  EXPECT_EQ(GuideAckCount, 0);
  EXPECT_EQ(Known("unticked tip"), "No");

  for (int i = 1; i <= 5; ++i) {
    core.guides->script.push_back(ScriptedUserGuide::Tick(true));
    ShowUserGuide("tip " + std::to_string(i));
  }
  EXPECT_EQ(core.guides->shown.back().GuideLbl, kGuidesOffTip);
  // Three windows came before the loop (the long tip, its forced repeat and the unticked one),
  // then the five tips, then the offer that the fifth tick sets off.
  EXPECT_EQ(core.guides->shown.size(), 3u + 5u + 1u);

  core.guides->shown.clear();
  ShowUserGuide("Recording Done", "RecDone", false, true);
  ASSERT_EQ(core.guides->shown.size(), 1u);
  EXPECT_TRUE(core.guides->shown[0].PictureForm);
  EXPECT_EQ(core.guides->shown[0].ImageTag, "Recording Done");
}

TEST_F(Guides, DontShowSwitchesTipsOffOnceAndThenNoneAreOffered) {
  core.guides->script.push_back([](UserGuideModel& m) {
    m.DontShowChecked = true;
    m.CloseRoutine();
    m.UnloadRequest(4320, 2880);  // the second run finds nothing to change
  });
  ShowUserGuide("first");
  EXPECT_FALSE(Settings().ShowNewUserGuide);
  EXPECT_EQ(Ini("General", "ShowNewUserGuide"), "0");
  EXPECT_EQ(Ini("GuideWindow", "Position"), "4320,2880");
  // A marker value replaces the stored "0", so any further write of this key would show up as a
  // change.
  SetIniValue("General", "ShowNewUserGuide", "written once");
  ShowUserGuide("second");
  EXPECT_EQ(core.guides->shown.size(), 1u);
  EXPECT_EQ(Ini("General", "ShowNewUserGuide"), "written once");

  // Left unticked, nothing is written.
  Settings().ShowNewUserGuide = true;
  UserGuideModel m;
  m.CloseRoutine();
  EXPECT_EQ(Ini("General", "ShowNewUserGuide"), "written once");
}

TEST_F(Guides, TheTextWindowIsPlacedFromTheStoredPositionOrInsideTheMainWindow) {
  GuideGeometry g;
  g.screenWidth = 15360;
  g.screenHeight = 11520;
  g.mainLeft = 300;
  g.mainTop = 600;
  g.mainWidth = 12300;
  g.mainHeight = 9000;
  g.mainInnerWidth = 12000;
  g.mainInnerHeight = 8000;
  struct Case {
    const char* stored;  // nullptr: no key
    int32_t left, top;
  };
  // Centring over the main window gives 300 + 6150 - 3187.5 = 3262.5, and nearbyint takes a half
  // to the even neighbour, so 3262.
  const int32_t centredLeft = static_cast<int32_t>(std::nearbyint(300 + 12300 / 2.0 - 6375 / 2.0));
  // A left of 20000 lies beyond the 15360 wide screen and is centred instead. A negative left
  // becomes 0, while a negative top falls back to the same 5300 as with no key. A missing second
  // number or plain letters read as 0, and "12x" reads as 12.
  const std::vector<Case> cases = {
      {nullptr, 5625, 5300},
      {"20000,500", centredLeft, 500},
      {"-300,-1", 0, 5300},
      {"700", 700, 0},
      {"abc,12x", 0, 12},
      {"4320.5,2880.5", 4320, 2880},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "none");
    // The case without a key has to come first, because values written by later cases stay in the
    // settings file for the rest of the loop.
    if (c.stored) SetIniValue("GuideWindow", "Position", c.stored);
    const auto p = UserGuideModel::PlaceTextWindow(g);
    EXPECT_EQ(p.left, c.left);
    EXPECT_EQ(p.top, c.top);
  }
}

TEST_F(Guides, TheHintShowsOnlyOnceTheMainWindowIsUp) {
  UserGuideModel m;
  MainWindowReady = false;
  m.MouseOverTextWindow();
  EXPECT_EQ(MainWindow().StatusGuidsLbl, "See tips here");
  MainWindowReady = true;
  m.MouseOverTextWindow();
  EXPECT_EQ(MainWindow().StatusGuidsLbl, UserGuideModel::kStatusText);
  // The fixture does not reset this flag, so the test puts it back to false itself.
  MainWindowReady = false;
}

}  // namespace
