/*
 * Builds the composer's small modal windows from measures in twips. Each constructor sets
 * placeholder texts, adds its notes and buttons through the shared base, and finishes with
 * FinishButtons, which needs the complete button list. A click stores its answer in ButtonChosen
 * and hides the window, so the caller can still read the answer and any typed text afterwards.
 */
#include "composer/songwindow/ui/MessageFrms.h"

#include <QCloseEvent>
#include <QPainter>

#include "composer/songwindow/ui/ComposerPictures.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace composer::songwindow::ui {

namespace {
// The dialogs' background colour, RGB(196, 220, 236).
const QColor kDialogBack(196, 220, 236);
}  // namespace

ComposerMessageFrm::ComposerMessageFrm(const char* name, int widthTwips, int heightTwips, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      name_(name),
      buttons_(name, false) {
  setObjectName(name);
  // The window must survive being closed: its callers create it as a local variable and read
  // ButtonChosen after it ends.
  setAttribute(Qt::WA_DeleteOnClose, false);
  SetWidthTwips(widthTwips);
  SetHeightTwips(heightTwips);
}

void ComposerMessageFrm::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

// Fixes the width, so the user cannot resize it. It may be called again once the notes are
// measured; a twip is 1/1440 inch, so at 96 dots per inch 3915 twips become 261 pixels.
void ComposerMessageFrm::SetWidthTwips(int twips) {
  setFixedWidth(platform::ui::TwipsToPixelsX(twips, this));
}

void ComposerMessageFrm::SetHeightTwips(int twips) {
  setFixedHeight(platform::ui::TwipsToPixelsY(twips, this));
}

// Fits the label at once, so that a caller can read its new width right after this and lay the
// window out from it.
void ComposerMessageFrm::SetNote(QLabel* note, const std::string& text) {
  note->setText(QString::fromStdString(text));
  note->adjustSize();
}

// The font is set before the text, because SetNote measures the label with the font it has at that
// moment. The label belongs to the window and goes with it.
QLabel* ComposerMessageFrm::AddNote(const char* name, int leftTwips, int topTwips, const std::string& text) {
  auto* l = new QLabel(this);
  l->setObjectName(name);
  l->setFont(ComicFont(12));
  l->setStyleSheet("color: rgb(255, 255, 255); background: transparent;");
  l->setAttribute(Qt::WA_TranslucentBackground);
  platform::ui::PlaceTwips(l, leftTwips, topTwips);
  SetNote(l, text);
  return l;
}

// Adds a button whose size comes from the given twips and not from its picture. It takes part in
// the button set only after FinishButtons.
ImageButton* ComposerMessageFrm::AddButton(const char* name, int leftTwips, int topTwips, int wTwips,
                                           int hTwips, int32_t value) {
  auto* b = new ImageButton(name, this);
  platform::ui::PlaceTwips(b, leftTwips, topTwips, wTwips, hTwips);
  b->onClick = [this, value] {
    // A negative value leaves ButtonChosen as it was, which suits a notice with nothing to answer.
    if (value >= 0) ButtonChosen = value;
    // Hiding is essential here: close() would run closeEvent, which sets ButtonChosen back to 0
    // and loses the answer just stored.
    hide();
  };
  added_.push_back(b);
  return b;
}

// Call once, after the last AddButton; a button added later would be neither registered nor given
// its first picture.
void ComposerMessageFrm::FinishButtons() {
  buttons_.Register(added_);
  // Until its first paint a button shows the picture it was designed with: its Normal one.
  for (auto* b : added_) b->SetPicture(StorePicture(name_, b->objectName().toStdString() + "Normal"));
}

void ComposerMessageFrm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kDialogBack);
  const QImage& back = StorePicture(name_, "BackgroundPic");
  // A null image has zero width and height, which would keep the tiling loops from ever advancing.
  if (!back.isNull())
    for (int x = 0; x < width(); x += back.width())
      for (int y = 0; y < height(); y += back.height()) p.drawImage(x, y, back);
}

// Closing by the title bar counts as 0, the same answer as No in MsgYesNoFrm or Cancel in the
// windows that have it.
void ComposerMessageFrm::closeEvent(QCloseEvent* e) {
  ButtonChosen = 0;
  e->accept();
}

// The single button carries -1, so pressing OK and closing the window both leave 0. ShowMsgBox
// replaces the texts before showing it.
Msg1BtnFrm::Msg1BtnFrm(QWidget* parent) : ComposerMessageFrm("Msg1BtnFrm", 3915, 1290, parent) {
  SetCaption("[Heading]");
  NoteLbl = AddNote("NoteLbl", 240, 120, "[Write comments here]");
  OkBtn = AddButton("OkBtn", 1320, 600, 1200, 510, -1);
  FinishButtons();
}

// The notes use indexes 1 and 2; element 0 stays null and must not be used.
Msg1Btn2NoteFrm::Msg1Btn2NoteFrm(QWidget* parent) : ComposerMessageFrm("Msg1Btn2NoteFrm", 5175, 1560, parent) {
  SetCaption("[Heading]");
  NoteLbl[1] = AddNote("NoteLbl(1)", 240, 60, "[Write comments here]");
  NoteLbl[2] = AddNote("NoteLbl(2)", 240, 420, "[Write second comments here]");
  OkBtn = AddButton("OkBtn", 1920, 840, 1200, 510, -1);
  FinishButtons();
}

// Yes answers 1 and No answers 0, so No and closing the window cannot be told apart.
MsgYesNoFrm::MsgYesNoFrm(QWidget* parent) : ComposerMessageFrm("MsgYesNoFrm", 4095, 1560, parent) {
  SetCaption(" Confirm Delete Track");
  NoteLbl[1] = AddNote("NoteLbl(1)", 240, 60, "Are you sure to delete this Track?");
  NoteLbl[2] = AddNote("NoteLbl(2)", 240, 420, "Track No: ");
  YesBtn = AddButton("YesBtn", 600, 960, 1230, 480, 1);
  NoBtn = AddButton("NoBtn", 2280, 960, 1230, 480, 0);
  FinishButtons();
}

// Caption, notes and text are starting values that AskInputText overwrites. OK answers 1 and
// Cancel 0.
InputBoxFrm::InputBoxFrm(QWidget* parent) : ComposerMessageFrm("InputBoxFrm", 5625, 2160, parent) {
  SetCaption(" Confirm Delete Track");
  NoteLbl[1] = AddNote("NoteLbl(1)", 240, 60, "Are you sure to delete this Track?");
  NoteLbl[2] = AddNote("NoteLbl(2)", 240, 420, "Track No: ");
  InputTxt = new QLineEdit(this);
  InputTxt->setObjectName("InputTxt");
  InputTxt->setFont(ComicFont(12));
  InputTxt->setText("This is the name");
  platform::ui::PlaceTwips(InputTxt, 240, 840, 5160, 465);
  OkBtn = AddButton("OkBtn", 2040, 1440, 1200, 510, 1);
  CancelBtn = AddButton("CancelBtn", 3480, 1440, 1200, 510, 0);
  FinishButtons();
}

// The numbers differ from MsgYesNoFrm: Yes is 2, No is 1, and 0 means Cancel or closed. A caller
// must not test for 1 to mean Yes.
SaveConfirmFrm::SaveConfirmFrm(QWidget* parent) : ComposerMessageFrm("SaveConfirmFrm", 5280, 1590, parent) {
  SetCaption(" Confirm Save Song");
  NoteLbl = AddNote("NoteLbl", 120, 60, "This song is changed. Do you wish to save it?");
  SongNameLbl = AddNote("SongNameLbl", 120, 420, "Song name: ");
  YesBtn = AddButton("YesBtn", 360, 960, 1230, 480, 2);
  NoBtn = AddButton("NoBtn", 2040, 960, 1230, 480, 1);
  Cancel_Btn = AddButton("Cancel_Btn", 3720, 960, 1200, 510, 0);
  FinishButtons();
}

// Answers 1 for recording, 2 for choosing a file, and 0 for Cancel or closing.
Msg3BtnFrm::Msg3BtnFrm(QWidget* parent) : ComposerMessageFrm("Msg3BtnFrm", 6615, 1290, parent) {
  SetCaption("[Heading]");
  NoteLbl = AddNote("NoteLbl", 240, 120, "[Ask a question here]");
  StartRecordingBtn = AddButton("StartRecordingBtn", 240, 600, 2025, 540, 1);
  ChooseWavFileBtn = AddButton("ChooseWavFileBtn", 2640, 600, 2025, 540, 2);
  CancelBtn = AddButton("CancelBtn", 5040, 600, 1200, 510, 0);
  FinishButtons();
}

}  // namespace composer::songwindow::ui
