#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The tutorial's script "QvDemoImages.ini" and the rules of its image lines, without a window.
// Every key lies in the section "Section"; a missing key reads as "0".
namespace composer::songwindow {

inline constexpr const char* kDemoScriptName = "QvDemoImages.ini";
// The captions of the tutorial's own topic menu (the song window's menu writes the first one
// "Choose Tune and play"; titles are matched ignoring case).
inline constexpr const char* kDemoMenuItems[4] = {"Choose Tune and Play", "Create Tune", "Create and Email Song",
                                                  "Record Song"};

enum class DemoAction { Click, Drag, Other };

// One image line: "file,x,y,width,height,action,seconds". Missing fields read as empty text or 0.
struct DemoImageLine {
  std::string File;  // picture file name inside the tutorial folder, as written
  // The target rectangle in pixels of the picture; a point is inside when it lies strictly between
  // Left and Right and strictly between Top and Bottom (borders excluded).
  float Left = 0, Top = 0, Right = 0, Bottom = 0;
  std::string Action;  // as written; see ActionOf
  float Seconds = 0;   // after these the tutorial advances by itself; 0 waits for the child
};

// Splits Line at its commas; numbers by their leading number (text without one is 0).
DemoImageLine ParseDemoImageLine(const std::string& line);
// "click" or "drag" after trimming blanks, ignoring case; anything else is Other.
DemoAction ActionOf(const std::string& action);
bool InsideTarget(const DemoImageLine& line, double x, double y);
// The tutorial timer's interval for Seconds: milliseconds to the nearest whole number (halves to
// even), Seconds first limited to 0..65.535.
int32_t DemoTimerInterval(float seconds);
// "Image" followed by the topic and picture numbers in decimal with nothing between them, so
// (1, 12) and (11, 2) share "Image112".
std::string DemoImageKey(int32_t topic, int32_t picture);
// The narration of a picture among the tutorial folder's entry Names: the entries that match
// "*.Wav" (extension ignoring case) in name order, the first whose name with every ".wav" (exactly
// these lower-case letters) removed equals, ignoring case, the picture's name with every ".bmp"
// removed. Blank when none matches.
std::string FindNarration(std::vector<std::string> names, const std::string& pictureFile);

// The script file at Path, read one key at a time.
class TutorialScript {
 public:
  explicit TutorialScript(std::string path) : path_(std::move(path)) {}
  // The number of topics, as a 16-bit whole number (below 0 reads as none).
  int32_t SectionCount() const;
  // Topic N's title.
  std::string Title(int32_t topic) const;
  // Topic N's picture count, as a 32-bit whole number.
  int32_t ImageCount(int32_t topic) const;
  std::string ImageLine(int32_t topic, int32_t picture) const;
  // The first topic of 1..SectionCount whose title equals Caption ignoring case; 0 when none.
  int32_t FindTopic(const std::string& caption) const;

 private:
  std::string Value(const std::string& key) const;
  std::string path_;
};

}  // namespace composer::songwindow
