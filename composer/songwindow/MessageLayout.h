#pragma once
#include <cstdint>
#include <string>

// How the notice, question and input windows are sized and their buttons placed for their notes.
// Inside sizes are pixels; window sizes twips (TwipsPerPixel of the screen's horizontal axis).
namespace composer::songwindow {

struct NoticeLayout {
  double buttonLeft = 0;     // OkBtn, or YesBtn of the question
  double secondLeft = 0;     // NoBtn of the question
  int32_t widthTwips = 0;    // the window's width
};

// ShowMsgBox: the notes' widest label (at least 230 px) centred under the first note at NoteLeft.
NoticeLayout NoticeWindowLayout(double widestNote, double noteLeft, double okWidth,
                                double twipsPerPixel);
// AskYesNo: the two buttons (16 px apart) centred as a pair under notes at least 250 px wide.
NoticeLayout QuestionWindowLayout(double widestNote, double noteLeft, double yesWidth, double noWidth,
                                  double twipsPerPixel);

struct InputLayout {
  int32_t heightTwips = 0;
  int32_t inputTop = 0;   // InputTxt
  int32_t buttonsTop = 0; // OkBtn and CancelBtn
};
// AskInputText: short without a second note (blank or blanks only), taller with one.
InputLayout InputWindowLayout(const std::string& secondNote);

}  // namespace composer::songwindow
