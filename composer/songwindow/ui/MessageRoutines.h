#pragma once
#include <cstdint>
#include <functional>
#include <string>

// The composer's notices, questions and text inputs in its own windows. Each loads a fresh
// window, lays it out for its notes, shows it modally over the song window, reads it and deletes
// it. A blank title stands for the program's title; captions are one blank and the title.
namespace composer::songwindow::ui {

// A notice with one note (Msg1BtnFrm) or, with a second note, two (Msg1Btn2NoteFrm).
void ShowMsgBox(const std::string& note, const std::string& secondNote = "", const std::string& title = "");
// 1 for Yes; 0 for No or when the window was closed.
int32_t AskYesNo(const std::string& note, const std::string& secondNote = "", const std::string& title = "");
// What was typed when OK was pressed; blank otherwise.
std::string AskInputText(const std::string& initial, const std::string& note,
                         const std::string& secondNote = "", const std::string& title = "");
// Runs Command. While the composer's error traps are on, a failure is shown in the system message
// box (the program's title) as Heading, CR LF and its description, after clearing the help clue
// when ClearClue; with the traps off it goes on to the caller, unless Always.
void TrapErrors(const std::string& heading, const std::function<void()>& command, bool clearClue = false,
                bool always = false);

}  // namespace composer::songwindow::ui
