#pragma once
#include <cstdint>
#include <string>

namespace editor::tabmenu {

// The one-line help texts of the main window's status guide line: what each tool button, fold
// arrow, file tab, tempo slider, play read-out and the status panel do. Each procedure chooses one
// text and hands it to ShowStatusGuide; the line keeps it until the next text replaces it. A tool
// button's name is taken from the frame's tool bars by group and index and matched whole and
// case-sensitively in its group's table.

// The text of button Name in the table of group Group (1 to 12); empty when the table has no row
// of that name (or Group is no tool group).
std::string ToolButtonGuideText(int32_t group, const std::string& name);

// The tool-button procedures of groups 1 to 12: the text of the button at (BtnGrpNo, BtnIndex)
// in the procedure's own table, the empty text (an empty line) for a name it has no row for.
void GuideFileButtons(int32_t BtnGrpNo, int32_t BtnIndex);
void GuideEditButtons(int32_t BtnGrpNo, int32_t BtnIndex);
void GuideVolumeButtons(int32_t BtnGrpNo, int32_t BtnIndex);
void GuideGenerateButtons(int32_t BtnGrpNo, int32_t BtnIndex);
void GuideEffectButtons(int32_t BtnGrpNo, int32_t BtnIndex);
void GuideTransformButtons(int32_t BtnGrpNo, int32_t BtnIndex);
void GuideBookmarkButtons(int32_t BtnGrpNo, int32_t BtnIndex);
void GuideToolsButtons(int32_t BtnGrpNo, int32_t BtnIndex);
void GuidePlayButtons(int32_t BtnGrpNo, int32_t BtnIndex);
void GuidePlayControls(int32_t BtnGrpNo, int32_t BtnIndex);
void GuideViewButtons(int32_t BtnGrpNo, int32_t BtnIndex);
void GuideSelectButtons(int32_t BtnGrpNo, int32_t BtnIndex);

void GuideFoldArrow();
// 1: a file tab's small fold arrow, 2: the tab itself; other codes leave the line as it is.
void GuideFileTab(int32_t PartCode);
// The editing window's mouse read-outs 1 to 4; other indexes leave the line as it is.
void GuideMousePosition(int16_t Index);
// The tempo scale images: 0 empties the line, 1 forward, 2 reverse; others leave it.
void GuideSpeedSlider(int16_t Index);
void GuidePlayPosition();
void GuidePlayStatus();
void GuideDefault();

// The tool bars' mouse move, after the tool tip: group 0 (no button under the pointer) leaves the
// line, index 0 (a group's fold arrow) explains the arrow, any other button its group's text.
void ToolButtonShowUserGuide(int32_t BtnGrpNo, int32_t BtnIndx);

}  // namespace editor::tabmenu
