/*
 * Reads the tutorial's script and interprets its lines. TutorialScript fetches text by key through
 * Value, and WholeNumber turns the counts into limited integers. An image line from ImageLine is
 * meant for ParseDemoImageLine, whose rectangle, action and seconds then feed InsideTarget,
 * ActionOf and DemoTimerInterval. Values are not cached, so each getter goes back to the settings
 * reader.
 */
#include "composer/songwindow/TutorialScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "composer/engine/Std1.h"
#include "editor/core/base/Numbers.h"

namespace composer::songwindow {

namespace eng = composer::engine;

namespace {

float FieldNumber(const std::vector<std::string>& fields, size_t i) {
  return i < fields.size() ? static_cast<float>(editor::core::LeadingNumber(fields[i]).value) : 0.0f;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Text with every occurrence of Part removed (exact bytes).
std::string WithoutEvery(std::string text, const std::string& part) {
  // The search restarts at the front after a removal, so a match formed by joining the remains
  // goes too: \".b.bmpmp\" becomes \".bmp\" and then empty. Part must not be empty, or the loop
  // would never end.
  for (size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
  return text;
}

bool IsWavName(const std::string& name) {
  // The size test keeps substr in range and rejects a bare \".wav\" with no name before it.
  return name.size() > 4 && Lower(name.substr(name.size() - 4)) == ".wav";
}

// A whole number of Text as the script's counts are converted: its leading number rounded (halves
// to even) and limited to Lo..Hi.
int32_t WholeNumber(const std::string& text, double lo, double hi) {
  const double v = editor::core::RoundHalfEven(editor::core::LeadingNumber(text).value);
  // Limiting comes before the cast, since a double outside the 32-bit range cannot be cast safely.
  return static_cast<int32_t>(std::clamp(v, lo, hi));
}

}  // namespace

DemoImageLine ParseDemoImageLine(const std::string& line) {
  std::vector<std::string> f;
  size_t start = 0;
  for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
    f.push_back(line.substr(start, comma - start));
  // The rest after the last comma is pushed even when empty, so f has at least one entry and f[0]
  // below is valid for an empty line.
  f.push_back(line.substr(start));
  DemoImageLine d;
  d.File = f[0];
  d.Left = FieldNumber(f, 1);
  d.Top = FieldNumber(f, 2);
  // The script stores width and height, the record stores edges: \"a.bmp,10,20,30,40,click,2\"
  // gives Left 10, Top 20, Right 40, Bottom 60.
  d.Right = d.Left + FieldNumber(f, 3);
  d.Bottom = d.Top + FieldNumber(f, 4);
  d.Action = f.size() > 5 ? f[5] : "";
  d.Seconds = FieldNumber(f, 6);
  return d;
}

DemoAction ActionOf(const std::string& action) {
  const size_t first = action.find_first_not_of(' ');
  // Only blanks are trimmed; a tab stays and makes the action Other.
  const std::string trimmed =
      first == std::string::npos ? "" : action.substr(first, action.find_last_not_of(' ') - first + 1);
  const std::string a = Lower(trimmed);
  if (a == "click") return DemoAction::Click;
  if (a == "drag") return DemoAction::Drag;
  return DemoAction::Other;
}

bool InsideTarget(const DemoImageLine& line, double x, double y) {
  return x > line.Left && x < line.Right && y > line.Top && y < line.Bottom;
}

int32_t DemoTimerInterval(float seconds) {
  // NaN passes through clamp unchanged and must not reach the integer cast.
  if (std::isnan(seconds)) return 0;
  const double s = std::clamp(static_cast<double>(seconds), 0.0, 65.535);
  return static_cast<int32_t>(std::min(editor::core::RoundHalfEven(s * 1000.0), 65535.0));
}

std::string DemoImageKey(int32_t topic, int32_t picture) {
  return "Image" + std::to_string(topic) + std::to_string(picture);
}

std::string FindNarration(std::vector<std::string> names, const std::string& pictureFile) {
  const std::string base = WithoutEvery(pictureFile, ".bmp");
  // Byte order makes the choice independent of the order in which the folder was listed;
  // upper-case letters sort before lower-case ones. The names are a by-value copy, so the caller's
  // list is untouched.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names)
    if (IsWavName(name) && eng::SameTextIgnoringCase(WithoutEvery(name, ".wav"), base)) return name;
  return "";
}

std::string TutorialScript::Value(const std::string& key) const {
  return eng::GetIniFileValue("Section", key, "0", path_);
}

int32_t TutorialScript::SectionCount() const {
  // The upper limit of 32767 also bounds the loop in FindTopic.
  return WholeNumber(Value("SectionCount"), 0, std::numeric_limits<int16_t>::max());
}

std::string TutorialScript::Title(int32_t topic) const { return Value("Section" + std::to_string(topic)); }

int32_t TutorialScript::ImageCount(int32_t topic) const {
  return WholeNumber(Value("ImageCount" + std::to_string(topic)), 0, std::numeric_limits<int32_t>::max());
}

std::string TutorialScript::ImageLine(int32_t topic, int32_t picture) const {
  return Value(DemoImageKey(topic, picture));
}

int32_t TutorialScript::FindTopic(const std::string& caption) const {
  const int32_t count = SectionCount();
  // Topics count from 1, which leaves 0 free to mean not found. A topic without a title reads as
  // \"0\" and would match that caption.
  for (int32_t n = 1; n <= count; ++n)
    if (eng::SameTextIgnoringCase(Title(n), caption)) return n;
  return 0;
}

}  // namespace composer::songwindow
