/*
 * Lays out the disk-space dialog and mirrors a ChkDskSpcModel in it. The constructor places the
 * controls, corrects the places by measured text sizes, connects the buttons to the model and
 * hooks itself to the model's OnChanged and OnHide. From then on the model drives the view: a
 * change calls Refresh, and hiding comes through OnHide. The outcome is left in the model's
 * ButtonClicked, so the model must outlive the dialog.
 */
#include "editor/store/ui/ChkDskSpcFrm.h"

#include <QCloseEvent>
#include <algorithm>
#include <QLabel>
#include <QPushButton>

#include "editor/store/ChkDskSpcModel.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::store {
namespace {

constexpr int kWidthTwips = 5430, kHeightTwips = 3105;
constexpr int kButtonHeightTwips = 375;

QFont DialogFont(bool bold) {
  QFont f("Liberation Sans");
  f.setPointSizeF(8.25);
  f.setBold(bold);
  return f;
}

// Red sits in the lowest byte, the reverse of the usual RRGGBB order: 0x0000FF gives pure red, and
// 0xFF8000 gives red 0, green 128, blue 255. The top byte is ignored.
QColor FromWindowsColor(int32_t c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

}  // namespace

ChkDskSpcFrm::ChkDskSpcFrm(ChkDskSpcModel& model, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      model_(model) {
  using platform::ui::TwipsToPixelsX;
  using platform::ui::TwipsToPixelsY;
  setObjectName("ChkDskSpcFrm");
  setWindowTitle(ChkDskSpcModel::kCaption);
  setFont(DialogFont(false));
  setFixedSize(TwipsToPixelsX(kWidthTwips, this), TwipsToPixelsY(kHeightTwips, this));

  // This text and the one of the Try Again button are only initial; the Refresh at the end
  // replaces both with the model's.
  msg1Lbl_ = AddLabel("Msg1Lbl", ChkDskSpcModel::kNotSufficient, 120, 120, true);
  captions_[0] = AddLabel("Label1_0", "Required for transfering memory and original files:", 120, 420, false);
  needLbl1_ = AddLabel("DskSpcNeedLbl1", "", 3675, 420, true);
  captions_[1] = AddLabel("Label1_1", "Additional requirement for this operation:", 120, 660, false);
  needLbl2_ = AddLabel("DskSpcNeedLbl2", "", 3000, 660, true);
  captions_[2] = AddLabel("Label1_6", "Total Needed:", 120, 900, false);
  needLbl0_ = AddLabel("DskSpcNeedLbl0", "", 1200, 900, true);
  captions_[3] = AddLabel("Label1_2", "Actual available:", 2880, 900, false);
  avalLbl_ = AddLabel("DskSpcAvalLbl", "", 4080, 900, true);
  // valueLeft, values and captions_ share one index, so their orders must match. If a value is
  // designed at pixel 245 but its caption ends at 250, it moves to 254.
  const int valueLeft[] = {3675, 3000, 1200, 4080};
  QLabel* values[] = {needLbl1_, needLbl2_, needLbl0_, avalLbl_};
  for (int i = 0; i < 4; ++i)  // a caption wider in the real font moves its value to the right
    values[i]->move(std::max(TwipsToPixelsX(valueLeft[i], this), captions_[i]->geometry().right() + 4),
                    values[i]->y());
  AddLabel("Label1_3", "You can clear undo backup data and try again.", 120, 1200, false);
  const int wrapWidth = TwipsToPixelsX(kWidthTwips - 240, this);
  QLabel* wrapped[2] = {
      AddLabel("Label1_4",
               "If you are editing a large file, you can reduce the disk space requirement by keeping "
               "the Undo \"Off\". (See menu Edit ...)",
               120, 1560, false),
      AddLabel("Label1_5",
               "If you have more then one hard disk, you can change the temp. folder location to a "
               "bigger hard disk. (See menu Tools - Options - Disk Usage.)",
               120, 2040, false)};
  // Wrapping must be on before heightForWidth is asked, since a label without it reports no height
  // for a width.
  for (QLabel* l : wrapped) {
    l->setWordWrap(true);
    l->setFixedWidth(wrapWidth);
    l->setFixedHeight(l->heightForWidth(wrapWidth));
  }
  // The texts are measured in the real font: a wrapped text that needs more lines than the
  // design gave it pushes what lies below it down, and the dialog grows by as much.
  const int gap = TwipsToPixelsY(60, this);
  // The second text is moved first, because the button row is placed from its final bottom edge.
  wrapped[1]->move(wrapped[1]->x(), std::max(wrapped[1]->y(), wrapped[0]->geometry().bottom() + gap));
  const int buttonTop = std::max(TwipsToPixelsY(2640, this), wrapped[1]->geometry().bottom() + gap);
  // Grows by the distance the buttons moved: designed at 176 and pushed to 190, they add 14
  // pixels. The max above keeps this from being negative.
  setFixedSize(width(), height() + buttonTop - TwipsToPixelsY(2640, this));

  auto addButton = [this, buttonTop](const char* name, const char* text, int left, int width) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise; without this, Return would
    // click one of them.
    b->setAutoDefault(false);
    b->setGeometry(TwipsToPixelsX(left, this), buttonTop, TwipsToPixelsX(width, this),
                   TwipsToPixelsY(kButtonHeightTwips, this));
    return b;
  };
  auto* clearBtn = addButton("ClearUndoDataBtn", "Clear undo backup data", 120, 2160);
  // Kept as a member because Refresh changes its text and enabled state; the other two buttons
  // stay fixed.
  tryAgainBtn_ = addButton("TryAgainBtn", ChkDskSpcModel::kCanNotContinue, 2400, 1680);
  auto* cancelBtn = addButton("CancelBtn", "Cancel", 4200, 1110);
  connect(clearBtn, &QPushButton::clicked, this, [this] { model_.ClearUndoDataBtnClick(); });
  connect(tryAgainBtn_, &QPushButton::clicked, this, [this] { model_.TryAgainBtnClick(); });
  connect(cancelBtn, &QPushButton::clicked, this, [this] { model_.CancelBtnClick(); });

  // Both hooks capture this, so they may not be called after the dialog is gone; the destructor
  // clears them.
  model_.OnChanged = [this] { Refresh(); };
  model_.OnHide = [this] { hide(); };
  Refresh();
}

// The model lives on after the dialog, and a later change would otherwise call into a destroyed
// object.
ChkDskSpcFrm::~ChkDskSpcFrm() {
  model_.OnChanged = nullptr;
  model_.OnHide = nullptr;
}

QLabel* ChkDskSpcFrm::AddLabel(const char* name, const QString& text, int leftTwips, int topTwips, bool bold) {
  auto* l = new QLabel(text, this);
  l->setObjectName(name);
  l->setFont(DialogFont(bold));
  l->move(platform::ui::TwipsToPixelsX(leftTwips, this), platform::ui::TwipsToPixelsY(topTwips, this));
  // No layout manages these labels, so each must be sized to its text by hand.
  l->adjustSize();
  return l;
}

void ChkDskSpcFrm::Refresh() {
  for (auto [label, text] : {std::pair{needLbl1_, &model_.DskSpcNeedLbl1}, std::pair{needLbl2_, &model_.DskSpcNeedLbl2},
                             std::pair{needLbl0_, &model_.DskSpcNeedLbl0}, std::pair{avalLbl_, &model_.DskSpcAvalLbl}}) {
    label->setText(QString::fromStdString(*text));
    label->adjustSize();
  }
  msg1Lbl_->setText(QString::fromStdString(model_.Msg1Lbl));
  // The plain black of the message is the window's own text colour, so it stays readable on the
  // dark window the start-up gives every dialog; red and green show as they are.
  QPalette p = palette();
  // The palette is taken afresh from the dialog on each call, so an earlier red or green
  // disappears once the model returns to black.
  if (model_.Msg1LblColor != ChkDskSpcModel::kBlack)
    p.setColor(QPalette::WindowText, FromWindowsColor(model_.Msg1LblColor));
  msg1Lbl_->setPalette(p);
  msg1Lbl_->adjustSize();
  tryAgainBtn_->setText(QString::fromStdString(model_.TryAgainBtn));
  tryAgainBtn_->setEnabled(model_.TryAgainBtnEnabled);
}

void ChkDskSpcFrm::closeEvent(QCloseEvent* event) {
  // Closing counts as button 0. The base handler also calls reject() on a visible dialog, which
  // sets the same value again.
  model_.ButtonClicked = 0;
  event->accept();
  QDialog::closeEvent(event);
}

void ChkDskSpcFrm::reject() {
  // Escape arrives here and not at the Cancel button. The value is set before the base ends the
  // dialog, so the caller finds 0.
  model_.ButtonClicked = 0;
  QDialog::reject();
}

namespace {
class QtDiskSpaceDialog final : public DiskSpaceDialogService {
 public:
  void ShowModal(ChkDskSpcModel& model) override {
    // A new dialog is made for each run and destroyed on return, which also unhooks it from the
    // model.
    ChkDskSpcFrm dialog(model, platform::ui::OwnerWindow());
    platform::ui::RunModal(dialog);
  }
};
}  // namespace

void InstallChkDskSpcDialog() { DiskSpaceDialogs::Install(std::make_unique<QtDiskSpaceDialog>()); }

}  // namespace editor::store
