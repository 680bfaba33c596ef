// The tutorial script: its keys, image lines, targets, timer intervals and narration names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composer/songwindow/TutorialScript.h"
#include "support/TempDir.h"

namespace {

using namespace composer::songwindow;

// Feeds small hand-written scripts to TutorialScript and plain strings to the functions around it.
// Script writes a body under [Section] into a fresh folder and returns the path a TutorialScript
// is built from. The later tests take an image line further: ParseDemoImageLine splits it into
// fields, InsideTarget tests a point against the parsed rectangle, and ActionOf and
// DemoTimerInterval interpret an action word and a number of seconds. FindNarration stands apart
// and picks a name from a list it is given.
std::string Script(const std::string& body) {
  const std::string path = qvtest::MakeTempSubdir("demo") + "/QvDemoImages.ini";
  qvtest::WriteFile(path, "[Section]\r\n" + body);
  return path;
}

TEST(TutorialScript, PictureTwelveOfTopicOneAndPictureTwoOfTopicElevenShareOneKey) {
  // Topic and picture number are joined with no separator, so 1 with 12 and 11 with 2 both give
  // "112". A script can't hold different lines for these two pictures.
  EXPECT_EQ(DemoImageKey(1, 12), "Image112");
  EXPECT_EQ(DemoImageKey(11, 2), "Image112");
  EXPECT_EQ(DemoImageKey(3, 1), "Image31");
  const TutorialScript script(Script("Image112=shared.bmp,1,2,3,4,click,0\r\n"));
  EXPECT_EQ(script.ImageLine(1, 12), "shared.bmp,1,2,3,4,click,0");
  EXPECT_EQ(script.ImageLine(11, 2), "shared.bmp,1,2,3,4,click,0");
  // The key here is "Image12", which must not match "Image112" as a prefix.
  EXPECT_EQ(script.ImageLine(1, 2), "0");  // a missing key reads "0"
}

TEST(TutorialScript, TopicsAreFoundByTitleIgnoringCaseAndCountsAreWholeNumbers) {
  const TutorialScript script(Script(
      "SectionCount=3\r\nSection1=Choose Tune and Play\r\nSection2=record song\r\nSection3=Record Song\r\n"
      "ImageCount1=2.5\r\nImageCount2=-4\r\nImageCount3=7 pictures\r\n"));
  EXPECT_EQ(script.SectionCount(), 3);
  EXPECT_EQ(script.FindTopic("Choose Tune and play"), 1);
  EXPECT_EQ(script.FindTopic("Record Song"), 2);  // the first title that matches
  // Topics are numbered from 1, which leaves 0 free to mean not found.
  EXPECT_EQ(script.FindTopic("Create Tune"), 0);
  EXPECT_EQ(script.ImageCount(1), 2);  // halves to even
  // A negative count becomes 0, so a loop up to it runs no pass.
  EXPECT_EQ(script.ImageCount(2), 0);
  // The leading number counts and the text after it is ignored.
  EXPECT_EQ(script.ImageCount(3), 7);
  EXPECT_EQ(script.ImageCount(4), 0);  // missing: "0"

  // No file is written at this path; reading it gives the same values as missing keys.
  const TutorialScript none(qvtest::MakeTempSubdir("nothing") + "/QvDemoImages.ini");
  EXPECT_EQ(none.SectionCount(), 0);
  // "0" is what a missing key reads as, yet it must not be found as a title when there are no
  // sections.
  EXPECT_EQ(none.FindTopic("0"), 0);
  EXPECT_EQ(TutorialScript(Script("SectionCount=many\r\n")).SectionCount(), 0);
  // Large counts stop at 32767, the largest signed 16-bit value.
  EXPECT_EQ(TutorialScript(Script("SectionCount=99999\r\n")).SectionCount(), 32767);
}

TEST(TutorialScript, ImageLinesReadMissingFieldsAsEmptyOrZero) {
  struct Case {
    std::string line;
    std::string file;
    float left, top, right, bottom;
    std::string action;
    float seconds;
  };
  // The third and fourth numbers are a width and a height, while Right and Bottom are edges: 17 +
  // 24 = 41 and 217 + 24 = 241. A field that is no number counts as 0 before the sum, so "x,3,4"
  // gives Left 0, Right 4 and Bottom 3. Blanks around numbers are ignored, but the action keeps
  // its own.
  const std::vector<Case> cases = {
      {"pic.bmp,17,217,24,24,click,0", "pic.bmp", 17, 217, 41, 241, "click", 0},
      {"a b.png, 5 ,6,10.5,2, Drag ,2.25", "a b.png", 5, 6, 15.5f, 8, " Drag ", 2.25f},
      {"pic.bmp,x,3,4", "pic.bmp", 0, 3, 4, 3, "", 0},
      {"0", "0", 0, 0, 0, 0, "", 0},
      {"", "", 0, 0, 0, 0, "", 0},
      {"pic.bmp,1,2,3,4,click,soon", "pic.bmp", 1, 2, 4, 6, "click", 0},
  };
  for (const Case& c : cases) {
    const DemoImageLine d = ParseDemoImageLine(c.line);
    EXPECT_EQ(d.File, c.file) << c.line;
    EXPECT_FLOAT_EQ(d.Left, c.left) << c.line;
    EXPECT_FLOAT_EQ(d.Top, c.top) << c.line;
    EXPECT_FLOAT_EQ(d.Right, c.right) << c.line;
    EXPECT_FLOAT_EQ(d.Bottom, c.bottom) << c.line;
    EXPECT_EQ(d.Action, c.action) << c.line;
    EXPECT_FLOAT_EQ(d.Seconds, c.seconds) << c.line;
  }
}

TEST(TutorialScript, ActionsTargetsAndIntervals) {
  EXPECT_EQ(ActionOf("click"), DemoAction::Click);
  // Trimming and case folding happen here, since the parser hands the action over untouched.
  EXPECT_EQ(ActionOf("  CLICK "), DemoAction::Click);
  EXPECT_EQ(ActionOf("Drag"), DemoAction::Drag);
  // The whole word must match; starting with "drag" is not enough.
  EXPECT_EQ(ActionOf("dragging"), DemoAction::Other);
  EXPECT_EQ(ActionOf(""), DemoAction::Other);

  const DemoImageLine target = ParseDemoImageLine("p.bmp,10,20,30,40,click,0");
  struct Point {
    double x, y;
    bool inside;
  };
  // The target runs from 10 to 40 across and from 20 to 60 down (20 + 40). Points exactly on an
  // edge are outside, so (10, 30) fails and (10.5, 20.5) passes.
  for (const Point& p : std::vector<Point>{{10, 30, false},
                                           {40, 30, false},
                                           {25, 20, false},
                                           {25, 60, false},
                                           {10.5, 20.5, true},
                                           {39.9, 59.9, true},
                                           {25, 30, true},
                                           {5, 5, false}})
    EXPECT_EQ(InsideTarget(target, p.x, p.y), p.inside) << p.x << "," << p.y;

  struct Interval {
    float seconds;
    int32_t ms;
  };
  // Seconds times 1000, held between 0 and 65535: 70 seconds would be 70000 and is cut to 65535,
  // and 0.4 ms rounds to 0.
  for (const Interval& i : std::vector<Interval>{
           {0, 0}, {2, 2000}, {2.25f, 2250}, {-1, 0}, {65.535f, 65535}, {70, 65535}, {0.0004f, 0}})
    EXPECT_EQ(DemoTimerInterval(i.seconds), i.ms) << i.seconds;
}

TEST(TutorialScript, TheNarrationIsThePictureNameWithWavInExactlyLowerCase) {
  struct Case {
    std::vector<std::string> names;
    std::string picture, want;
  };
  // ".bmp" is taken off the picture and ".wav" off the names in exactly that case, then the rest
  // is compared ignoring case. The names are sorted first, so "Pic1.wav" beats "pic1.wav" ('P' is
  // 80, 'p' is 112). Repeated endings go too: "a.bmp.bmp" becomes "a". An empty picture name finds
  // nothing, even beside ".wav".
  const std::vector<Case> cases = {
      {{"Pic1.wav", "Pic1.bmp"}, "Pic1.bmp", "Pic1.wav"},
      {{"Pic1.WAV"}, "Pic1.bmp", ""},                          // ".WAV" is never removed
      {{"Pic1.WAV", "pic1.wav", "Pic10.wav"}, "Pic1.bmp", "pic1.wav"},
      {{"pic1.wav", "Pic1.wav"}, "PIC1.bmp", "Pic1.wav"},      // name order, then the first match
      {{"Pic1.wav"}, "Pic1.BMP", ""},                          // only ".bmp" is removed
      {{"Pic1.BMP.wav"}, "Pic1.BMP", "Pic1.BMP.wav"},
      {{"Pic1.png.wav", "Pic1.wav"}, "Pic1.png", "Pic1.png.wav"},
      {{"a.wav"}, "a.bmp.bmp", "a.wav"},
      {{"Pic1.txt", "Pic1"}, "Pic1.bmp", ""},
      {{".wav"}, "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FindNarration(c.names, c.picture), c.want) << c.picture;
}

}  // namespace
