/*
 * Shows the composer's notices and questions and reports failures of commands. Each dialog
 * function creates its window locally, fills in the notes, computes positions from the measured
 * labels or the text, and only then shows it modally and reads the result. TrapErrors stands
 * apart: it runs a command and turns an exception into a system message box.
 */
#include "composer/songwindow/ui/MessageRoutines.h"

#include <QScreen>
#include <algorithm>
#include <cmath>

#include "composer/engine/ComposerHost.h"
#include "composer/engine/Globals.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Messages.h"
#include "composer/songwindow/MessageLayout.h"
#include "composer/songwindow/ui/MessageFrms.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace composer::songwindow::ui {

namespace {

// An empty title falls back to the product name; "Save" becomes " Save".
std::string Caption(const std::string& title) {
  return " " + (title.empty() ? composer::engine::ProductName : title);
}

// Twips per pixel along the screen's horizontal axis.
double TwipsPerPixel(const QWidget* w) {
  // At 96 dots per inch this gives 15. A window without a screen is taken as 96, and the lower
  // limit of 1 prevents a division by zero.
  return 1440.0 / std::max(1.0, (w->screen() ? w->screen()->logicalDotsPerInchX() : 96.0));
}

// Centres the window by its current size, so callers set width or height first. It returns once
// the window has ended.
template <typename Frm>
void Show(Frm& frm) {
  frm.setWindowModality(Qt::ApplicationModal);
  platform::ui::CenterOnParent(frm);
  platform::ui::RunModal(frm);
}

}  // namespace

void ShowMsgBox(const std::string& note, const std::string& secondNote, const std::string& title) {
  QWidget* owner = platform::ui::OwnerWindow();
  if (!secondNote.empty()) {
    Msg1Btn2NoteFrm frm(owner);
    frm.SetCaption(Caption(title));
    ComposerMessageFrm::SetNote(frm.NoteLbl[1], note);
    ComposerMessageFrm::SetNote(frm.NoteLbl[2], secondNote);
    // The wider note sets the window's width. This must follow both SetNote calls, which fit the
    // labels to their texts.
    const double widest = std::max(frm.NoteLbl[1]->width(), frm.NoteLbl[2]->width());
    const NoticeLayout l = NoticeWindowLayout(widest, frm.NoteLbl[1]->x(), frm.OkBtn->width(), TwipsPerPixel(&frm));
    // The layout gives the button's left edge in pixels but the window's width in twips, hence the
    // different calls.
    frm.OkBtn->move(static_cast<int>(std::lround(l.buttonLeft)), frm.OkBtn->y());
    frm.SetWidthTwips(l.widthTwips);
    Show(frm);
    return;
  }
  Msg1BtnFrm frm(owner);
  frm.SetCaption(Caption(title));
  ComposerMessageFrm::SetNote(frm.NoteLbl, note);
  const NoticeLayout l = NoticeWindowLayout(frm.NoteLbl->width(), frm.NoteLbl->x(), frm.OkBtn->width(), TwipsPerPixel(&frm));
  frm.OkBtn->move(static_cast<int>(std::lround(l.buttonLeft)), frm.OkBtn->y());
  frm.SetWidthTwips(l.widthTwips);
  Show(frm);
}

int32_t AskYesNo(const std::string& note, const std::string& secondNote, const std::string& title) {
  MsgYesNoFrm frm(platform::ui::OwnerWindow());
  frm.SetCaption(Caption(title));
  ComposerMessageFrm::SetNote(frm.NoteLbl[1], note);
  ComposerMessageFrm::SetNote(frm.NoteLbl[2], secondNote);
  const double widest = std::max(frm.NoteLbl[1]->width(), frm.NoteLbl[2]->width());
  // Places two buttons: buttonLeft is for Yes and secondLeft for No, again measured from the wider
  // note.
  const NoticeLayout l = QuestionWindowLayout(widest, frm.NoteLbl[1]->x(), frm.YesBtn->width(),
                                              frm.NoBtn->width(), TwipsPerPixel(&frm));
  frm.YesBtn->move(static_cast<int>(std::lround(l.buttonLeft)), frm.YesBtn->y());
  frm.NoBtn->move(static_cast<int>(std::lround(l.secondLeft)), frm.NoBtn->y());
  frm.SetWidthTwips(l.widthTwips);
  frm.ButtonChosen = 0;
  Show(frm);
  return frm.ButtonChosen;
}

std::string AskInputText(const std::string& initial, const std::string& note, const std::string& secondNote,
                         const std::string& title) {
  InputBoxFrm frm(platform::ui::OwnerWindow());
  frm.InputTxt->setText(QString::fromStdString(initial));
  frm.SetCaption(Caption(title));
  ComposerMessageFrm::SetNote(frm.NoteLbl[1], note);
  ComposerMessageFrm::SetNote(frm.NoteLbl[2], secondNote);
  frm.ButtonChosen = 0;
  // Only the second note's text goes into this layout. It changes the vertical places and the
  // height; the window keeps the width from its constructor, and long notes do not widen it.
  const InputLayout l = InputWindowLayout(secondNote);
  frm.InputTxt->move(frm.InputTxt->x(), l.inputTop);
  frm.OkBtn->move(frm.OkBtn->x(), l.buttonsTop);
  frm.CancelBtn->move(frm.CancelBtn->x(), l.buttonsTop);
  frm.SetHeightTwips(l.heightTwips);
  Show(frm);
  // OK with an empty field gives the same blank result as Cancel, so callers cannot distinguish
  // the two.
  return frm.ButtonChosen == 1 ? frm.InputTxt->text().toStdString() : std::string();
}

void TrapErrors(const std::string& heading, const std::function<void()>& command, bool clearClue, bool always) {
  try {
    command();
  } catch (const std::exception& e) {
    // A bare throw passes on the original exception with its full type. Exceptions not derived
    // from std::exception are not caught here at all.
    if (!always && !composer::engine::ErrorTrapsOn) throw;
    // Done before the message box, which holds up this function until it is dismissed.
    if (clearClue) composer::engine::Hosts::Get().SetHelpClue("");
    // A ProjectError supplies its own description; any other exception is reported by its what()
    // text.
    const auto* pe = dynamic_cast<const qv::ProjectError*>(&e);
    platform::ui::MsgBox(heading + "\r\n" + (pe ? pe->Description() : std::string(e.what())),
                         platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, composer::engine::ProductName);
  }
}

}  // namespace composer::songwindow::ui
