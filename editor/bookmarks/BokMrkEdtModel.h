#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "editor/core/slots/BookmarkRec.h"

namespace editor::bookmarks {

using editor::core::BookmarkRec;

// The bookmark editor (" Edit Bookmark" / " Add New Bookmark"): name, remark, colour, height,
// type (1 flag, 2 range), positioning (1 fixed, 2 floating), the source of the positions (1
// current selection, 2 current view, 3 entered values, 4 current play) and the four position
// boxes, From and To in samples and in seconds of the current file. The window shows it and hands
// the user's actions to it; EditBookmarkDialog fills it and reads it back. OK and Cancel check
// nothing. User-interface thread only.
class BokMrkEdtModel {
 public:
  static constexpr const char* kEditCaption = " Edit Bookmark";
  static constexpr const char* kAddCaption = " Add New Bookmark";
  // Box numbers of the edited box: From samples, From seconds, To samples, To seconds.
  enum Box { kNone = 0, kFromSamples = 1, kFromSeconds = 2, kToSamples = 3, kToSeconds = 4 };

  std::string Caption = kEditCaption;
  bool OkClicked = false;
  int32_t PositionFrom = 0, PositionTo = 0;
  int32_t PositionFromBak = 0, PositionToBak = 0;
  std::string NameTxt, RemarkTxt;
  int32_t Color = 0;      // the colour button's background: red + 256 × green + 65536 × blue
  int32_t HeightRow = 0;  // row r of the height list is (r + 1) × 10 %
  int32_t Type = 2;        // the selected type option: 1 "Flag (One point)", 2 "Range (2 points)"
  int32_t Positioning = 1;  // 1 "Fixed", 2 "Floating"
  int32_t Source = 3;       // the selected source option, 1 to 4
  std::array<bool, 5> SourceEnabled{false, true, true, true, true};  // index 1 to 4
  // Position boxes: [1] From, [2] To; their texts and whether they can be edited.
  std::array<std::string, 3> EnterSamplesTxt, EnterTimeTxt;
  std::array<bool, 3> BoxEnabled{false, true, true};

  // Rewrites the boxes from PositionFrom and PositionTo (never the one being typed in) and sets
  // which can be edited: only with "Enter Value"; the To boxes never for a flag, which repeat the
  // From texts.
  void UpdateFromTo();
  // Text typed into Box: blanks, tabs and line feeds are ignored anywhere; the leading number
  // (exponent allowed) rounded halves to even; From at least 1, To at most the file's length.
  // A number beyond 32 bits shows "Overflow" and changes nothing.
  void TypeInBox(Box box, const std::string& text);
  // The options: a source fills the positions (the selection or play range when there is one),
  // a type rewrites the boxes, a positioning only changes.
  void ChooseSource(int32_t index);
  void ChooseType(int32_t index);
  void ChoosePositioning(int32_t index) { Positioning = index == 2 ? 2 : 1; }
  // The colour chooser ("Select Color for Bookmark"); a cancel changes nothing.
  void ChooseColor();
  // Plays the From to To samples in the boxes forward (PlayCommand 7); Stop stops playing.
  void Play();
  void Stop();
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }

  // Called after a change the window must show.
  std::function<void()> Changed;

 private:
  void Notify() {
    if (Changed) Changed();
  }
  bool updating_ = false;
  Box edited_ = kNone;
};

// Edits one bookmark in the editor, modally. Mode 0 edits Bookmark; 1 adds from the selection,
// 2 from the view, 3 with entered values, 4 from the play range marked on the ruler (the new
// bookmark's colour from Color/BMColor, height 80). After OK the record takes the dialog's values.
// True after OK in an add mode, or after OK with a changed value in edit mode; false after Cancel
// and when mode 1 finds no selection ("No selection found to add Bookmark").
bool EditBookmarkDialog(int32_t Mode, BookmarkRec& Bookmark);

}  // namespace editor::bookmarks
