/*
 * Lays out a frame, placed in twips, for one value or a start and end pair, and keeps the owner's
 * strings in step with typing. values_ holds references, so a keystroke reaches the owner's data
 * at once and that data must outlive the dialog. The constructor puts no text in the boxes; a
 * derived dialog does that with ShowValues.
 */
#include "editor/effectdialogs/ui/TwoValueDialog.h"

#include "platform/ui/widgets/WidgetServices.h"

namespace editor::effectdialogs::ui {

namespace {
const QColor kText(192, 192, 192);
const QColor kHint(128, 128, 128);
constexpr int kBoxWidth = 975;
}  // namespace

TwoValueDialog::TwoValueDialog(bool& okFlag, const char* store, int widthTwips, int heightTwips, Values values,
                               const QString& heading, const QString& range, int boxesLeft, int checkLeft,
                               QWidget* parent)
    : SkinnedDialog(okFlag, store, widthTwips, heightTwips, parent), values_(values) {
  ClearsGuideLine = true;
  Label1[2] = AddLabel(heading, 360, 780, kText);
  Label1[0] = AddLabel(range, 360, 1050, kHint);
  for (int i = 1; i <= 2; ++i) {
    // Box 2 starts 975 + 120 twips after box 1: with boxesLeft 3000 the boxes stand at 3000 and
    // 4095.
    const int left = boxesLeft + (i - 1) * (kBoxWidth + 120);
    StaEndLbl[i] = AddLabel(i == 1 ? QStringLiteral("Start:") : QStringLiteral("End:"), left, 540, kText);
    ValueTxt[i] = AddValueBox(left, 780, kBoxWidth, 315);
  }
  chkUseTwo = new CheckBox(this);
  chkUseTwo->setObjectName("chkUseTwo");
  platform::ui::PlaceTwips(chkUseTwo, checkLeft, 1290, 2280, 330);
  chkUseTwo->Update(QStringLiteral("Use Two Values"));
  connect(chkUseTwo, &CheckBox::Toggled, this, [this] {
    values_.UseTwo = chkUseTwo->checked ? 1 : 0;
    // Clearing the check replaces the end text with the start text; ticking it again doesn't bring
    // the old end back.
    if (!values_.UseTwo) values_.End = values_.Start;
    ShowValues();
  });
  connect(ValueTxt[1], &QLineEdit::textEdited, this, [this](const QString& text) {
    values_.Start = text.toStdString();
    FollowStart();
  });
  connect(ValueTxt[2], &QLineEdit::textEdited, this, [this](const QString& text) {
    values_.End = text.toStdString();
    FollowStart();
  });
}

void TwoValueDialog::FollowStart() {
  if (values_.UseTwo) return;
  values_.End = values_.Start;
  const QString start = QString::fromStdString(values_.Start);
  if (ValueTxt[2]->text() != start) ValueTxt[2]->setText(start);
}

void TwoValueDialog::ShowValues() {
  chkUseTwo->checked = values_.UseTwo == 1;
  chkUseTwo->show();
  for (int i = 1; i <= 2; ++i) {
    const QString text = QString::fromStdString(i == 1 ? values_.Start : values_.End);
    if (ValueTxt[i]->text() != text) ValueTxt[i]->setText(text);
  }
  ValueTxt[2]->setEnabled(values_.UseTwo == 1);
  // Showing can change the model too: with the check clear, start 440 and end 880 become 440 and
  // 440.
  FollowStart();
}

}  // namespace editor::effectdialogs::ui
