// The beat chooser's plain rules: order values and the stable sort, moves, the grid's cells and
// scroll range, the duration texts, beat pairs and the recorded originals.
#include <gtest/gtest.h>

#include <fstream>

#include "composer/engine/EngineFixture.h"
#include "composer/engine/Std1.h"
#include "composer/tuneeditors/BeatChooser.h"

namespace {

using namespace composer::tuneeditors;
using Lines = std::vector<std::string>;

// Checks the chooser rules in two layers. Tables of literal values cover the pure functions for
// positions, moves, cells and scroll ranges, which the beat and the tune grid share with different
// column counts. The BeatFolder and TuneFolder tests then work on real files in the user folders.
// There an ini file carries the state: recorded originals for beats, and for tunes the numbers
// that set the order of CollectionNames, which SaveTuneOrder writes back.
TEST(BeatChooserRules, PositionValuesReadTheLeadingNumberRoundedHalvesToEven) {
  struct Row {
    const char* text;
    int64_t value;
  };
  // Reading stops at the first character that doesn't fit: "0x10" gives 0, while "1e3" is a whole
  // number in exponent form. Halves go to the even neighbour, so 2.5 gives 2, 3.5 gives 4 and .5
  // gives 0.
  for (const Row& r : {Row{"12", 12}, Row{" 7 apples", 7}, Row{"2.5", 2}, Row{"3.5", 4}, Row{"-1", -1},
                       Row{"abc", 0}, Row{"", 0}, Row{"0x10", 0}, Row{"1e3", 1000}, Row{".5", 0}})
    EXPECT_EQ(PositionValue(r.text), r.value) << r.text;
}

TEST(BeatChooserRules, TheSortIsStableAndMissingPositionsComeLast) {
  Lines names{"a", "b", "c", "d", "e"};
  // The positions run parallel to the names, and 1000000 stands for a missing one. "b" and "e"
  // share 2 and "a" and "d" share 1000000; both pairs keep their earlier order.
  SortByPositions(names, {1000000, 2, 0, 1000000, 2});
  EXPECT_EQ(names, (Lines{"c", "b", "e", "a", "d"}));
}

TEST(BeatChooserRules, MovesStayInsideTheGrid) {
  struct Row {
    int32_t item, s, n;
    std::optional<int32_t> target;
  };
  // Items 0 and 1 move by a whole row, 2 and 3 by one place. With 12 columns, 13 moves up to 1,
  // but 12 has no row above it; 1 moves down to 13, but 2 would need 14 of 13.
  for (const Row& r : {Row{0, 13, 13, 1}, Row{0, 12, 13, std::nullopt}, Row{1, 1, 13, 13}, Row{1, 2, 13, std::nullopt},
                       Row{2, 1, 13, std::nullopt}, Row{2, 2, 13, 1}, Row{3, 13, 13, std::nullopt}, Row{3, 12, 13, 13},
                       Row{1, 18, 36, 36}, Row{1, 19, 36, std::nullopt}})
    EXPECT_EQ(MoveTarget(r.item, r.s, r.n, r.item <= 1 && r.n == 36 ? 18 : kBeatColumns), r.target)
        << r.item << " " << r.s << " " << r.n;
}

TEST(BeatChooserRules, CellsScrollRangesAndDurations) {
  EXPECT_EQ(BeatCell(1, 1).left, 5);
  EXPECT_EQ(BeatCell(13, 1).left, 5);
  EXPECT_EQ(BeatCell(13, 1).top, 45);
  // Cells are 40 pixels apart from a margin of 5: 5 + 11 * 40 = 445.
  EXPECT_EQ(BeatCell(12, 1).left, 445);
  // The second argument is the first visible row, so scrolling down by one lifts row 2 to the top
  // margin.
  EXPECT_EQ(BeatCell(13, 2).top, 5);
  // Its row has been scrolled off above the view.
  EXPECT_FALSE(CellInView(BeatCell(1, 2), 237));
  EXPECT_TRUE(CellInView(BeatCell(61, 1), 237));   // row 6 ends at 237
  // Beat 73 opens row 7, whose top is 5 + 6 * 40 = 245, below the 237 pixels shown.
  EXPECT_FALSE(CellInView(BeatCell(73, 1), 237));
  EXPECT_EQ(GridScrollRange(73, 12, 237).maximum, 3);
  EXPECT_TRUE(GridScrollRange(73, 12, 237).enabled);
  // 48 beats fill 4 rows, which need no scrolling. The maximum is then still 1, not 0, so enabled
  // is the value that tells whether the bar works.
  EXPECT_FALSE(GridScrollRange(48, 12, 237).enabled);
  EXPECT_EQ(GridScrollRange(48, 12, 237).maximum, 1);
  EXPECT_EQ(GridScrollRange(36, 18, 122).enabled, false);  // the tune grid: two rows
  EXPECT_EQ(GridScrollRange(54, 18, 122).maximum, 1);
  EXPECT_TRUE(GridScrollRange(54, 18, 122).enabled);
  // 54 tunes fill exactly 3 rows of 18; one more opens a fourth and raises the maximum from 1 to
  // 2.
  EXPECT_EQ(GridScrollRange(55, 18, 122).maximum, 2);
  EXPECT_EQ(BeatDurationText(3 * 44100, 44100), "3.0 Sec");
  EXPECT_EQ(BeatDurationText(66150, 44100), "1.5 Sec");
  // A rate of 0 gives zero seconds and no division by it.
  EXPECT_EQ(BeatDurationText(0, 0), "0.0 Sec");
  EXPECT_EQ(ShortSeconds(4.5f), "4.5");
  EXPECT_EQ(ShortSeconds(5.0f), "5");
}

class BeatFolder : public qvtest::EngineTest {
 protected:
  // The name is appended directly, so the folder path has to end with a separator.
  void Touch(const std::string& name) { std::ofstream(UserFolders().Beats + name) << "x"; }
  static const composer::engine::ContentFolders& UserFolders() { return composer::engine::UserFolders; }
};

TEST_F(BeatFolder, PairsAreFoundIgnoringCaseAndEverySoundFileIsRecordedOnceAsOriginal) {
  // "Drum" has sound and picture in different case, "Bass" lacks a picture and "snare" a sound.
  // The hidden pair would match if hidden files were not skipped.
  for (const char* f : {"Drum.WAV", "drum.BMP", "Bass.wav", "snare.bmp", ".hidden.wav", ".hidden.bmp"}) Touch(f);
  const std::string folder = UserFolders().Beats;
  EXPECT_EQ(PairBeatNames(ListFolderFiles(folder, ".wav"), ListFolderFiles(folder, ".bmp")), (Lines{"drum"}));
  // Originals go by sound files alone, so "Bass" is recorded without a picture and "snare" is not.
  RecordOriginalBeats(folder);
  const std::string ini = BeatOrderFile(folder);
  using composer::engine::GetIniFileValue;
  EXPECT_EQ(GetIniFileValue("General", "ProtectedNos", "", ini), "2");
  EXPECT_EQ(GetIniFileValue("Protected", "File1", "", ini), "Bass");
  EXPECT_EQ(GetIniFileValue("Protected", "File2", "", ini), "Drum");
  // This flag marks the recording as done, which is why the second call below adds nothing.
  EXPECT_EQ(GetIniFileValue("General", "Protected", "", ini), "1");
  // Recorded once: a later sound file is no original.
  Touch("tom.wav");
  RecordOriginalBeats(folder);
  // "bass" and "drum" match the recorded "Bass" and "Drum", so case is ignored here too.
  EXPECT_EQ(MarkOriginalBeats(folder, {"drum", "tom", "bass"}), (std::vector<bool>{true, false, true}));
  // At most 1000 recorded names are read.
  composer::engine::SetIniFileValue("General", "ProtectedNos", "1500", ini);
  // Planted one place past the limit: the count says 1500, yet entry 1001 must stay unread.
  composer::engine::SetIniFileValue("Protected", "File1001", "tom", ini);
  EXPECT_EQ(MarkOriginalBeats(folder, {"tom"}), (std::vector<bool>{false}));
}

TEST_F(BeatFolder, ANewBeatFileTakesANewNameWhileItsNameIsTaken) {
  Touch("drum.wav");
  Touch("New1drum.WAV");
  // "New1drum.WAV" blocks the first number although its case differs, so the second is taken.
  EXPECT_EQ(NewBeatFileName(UserFolders().Beats, "drum.wav"), "New2drum.wav");
  EXPECT_EQ(NewBeatFileName(UserFolders().Beats, "tom.wav"), "tom.wav");
}

}  // namespace

#include <filesystem>

#include "composer/engine/Globals.h"
#include "composer/tuneeditors/TuneCollection.h"

namespace {

using namespace composer::tuneeditors;

TEST(TuneCollectionRules, OriginalsAreTunesByTheBrandAndCellsRunEighteenToARow) {
  // The brand may be followed by more text and its case doesn't matter, but a name one letter
  // short fails.
  EXPECT_TRUE(IsOriginalTune("QUILVATONE music", "Quilvatone"));
  EXPECT_TRUE(IsOriginalTune("quilvatone", "Quilvatone"));
  EXPECT_FALSE(IsOriginalTune("Quilvaton", "Quilvatone"));
  EXPECT_FALSE(IsOriginalTune("Me", "Quilvatone"));
  EXPECT_EQ(TuneCell(1, 1).left, 5);
  // Same 40-pixel step as the beat grid, with 18 columns: 5 + 17 * 40 = 685.
  EXPECT_EQ(TuneCell(18, 1).left, 685);
  EXPECT_EQ(TuneCell(19, 1).left, 5);
  EXPECT_EQ(TuneCell(19, 1).top, 45);
  // Tune 37 opens row 3; with row 2 at the top it is the second row shown.
  EXPECT_EQ(TuneCell(37, 2).top, 45);
  // "Move Down" on 18 of 36 exchanges 18 and 36; on 19 it does nothing.
  EXPECT_EQ(MoveTarget(1, 18, 36, kTuneColumns), 36);
  // 19 + 18 = 37 would lie beyond the 36 tunes.
  EXPECT_EQ(MoveTarget(1, 19, 36, kTuneColumns), std::nullopt);
}

class TuneFolder : public qvtest::EngineTest {};

TEST_F(TuneFolder, TheCollectionFollowsQvTunesIniAndLoadsHeadersOnly) {
  namespace fs = std::filesystem;
  const std::string folder = composer::engine::UserFolders.Tunes;
  // Real tune files are copied because LoadTuneCache reads their headers; the test then works on
  // the copies.
  const std::string installed = std::string(QV_BIN_DIR) + "/Pimb/Tunes/";
  for (const char* n : {"Banjo Hop", "Bass Line", "Bell Song", "Big Gong", "Frog Pond"})
    fs::copy_file(installed + n + ".QvTun", folder + n + ".QvTun");
  const std::string ini = TuneOrderFile(folder);
  composer::engine::SetIniFileValue("SortOrder", "Frog Pond", "2", ini);
  composer::engine::SetIniFileValue("SortOrder", "Bell Song", "1", ini);
  composer::engine::SetIniFileValue("SortOrder", "Big Gong", "x", ini);  // no number: 0
  // Big Gong counts as 0 and leads, then come 1 and 2. The two tunes without an entry follow in
  // name order.
  EXPECT_EQ(CollectionNames(folder), (Lines{"Big Gong", "Bell Song", "Frog Pond", "Banjo Hop", "Bass Line"}));
  LoadTuneCache(folder);
  // Stops the test on a wrong count, because the lines below index the cache, whose entries start
  // at 1.
  ASSERT_EQ(composer::engine::TuneCacheCount, 5);
  EXPECT_EQ(composer::engine::TuneCache[1].Name, "Big Gong");
  EXPECT_EQ(composer::engine::TuneCache[5].Name, "Bass Line");
  EXPECT_TRUE(IsOriginalTune(composer::engine::TuneCache[1].CreatedBy, "Quilvatone"));
  EXPECT_TRUE(composer::engine::TuneCache[1].Steps.size() <= 1);  // header only
  // Writes positions from 1 up in list order: the unreadable "x" of Big Gong becomes 1, and Bass
  // Line, which had no entry, gets 5.
  SaveTuneOrder(folder, CollectionNames(folder));
  EXPECT_EQ(composer::engine::GetIniFileValue("SortOrder", "Bass Line", "", ini), "5");
  EXPECT_EQ(composer::engine::GetIniFileValue("SortOrder", "Big Gong", "", ini), "1");
}

}  // namespace
