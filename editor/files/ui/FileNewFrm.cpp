/*
 * A dialog for the format and length of a new wave file, kept hidden between uses and bound to a
 * fresh model each time. Bind must come before the dialog is shown; until then the handlers find
 * no model and do nothing. Clicks on rows and options change the model and then redraw the
 * controls from it through ShowModel, while typed text goes into the model without a redraw. The
 * OK and Cancel answers reach the model through Answer, and closing the window counts as a cancel.
 */
#include "editor/files/ui/FileNewFrm.h"

#include <QCloseEvent>
#include <memory>

#include "editor/controls/skins/SkinFont.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"
#include "platform/ui/widgets/KeptWindow.h"

namespace editor::files::ui {

namespace {

using editor::controls::FontSpec;
using editor::controls::skins::SkinFont;

// Twips are 1/1440 inch, 15 to a pixel at 96 dpi, which makes the dialog 360 by 300 pixels there.
constexpr int kWidthTwips = 5400, kHeightTwips = 4500;
const char* const kFieldStyle =
    "background: rgb(97, 97, 97); color: rgb(255, 255, 255); border: 1px solid rgb(40, 40, 40);"
    "selection-background-color: rgb(255, 153, 51); selection-color: rgb(0, 0, 0);";

}  // namespace

FileNewFrm::FileNewFrm(QWidget* parent) : SkinnedDialog(frameOk_, "FileNewFrm", kWidthTwips, kHeightTwips, parent) {
  setWindowTitle(FileNewModel::kCaption);
  TitleLbl = lblCaption;
  TitleLbl->setText("Create New Wave File");
  platform::ui::PlaceTwips(TitleLbl, 180, 60);
  TitleLbl->adjustSize();
  NewLabel("Sample Rate:", 240, 540);
  NewLabel("Channels:", 2760, 540);
  NewLabel("Resolution:", 2760, 1380);
  NewLabel("Duration:", 2760, 2220);
  NewLabel("in Seconds or mm:ss", 2760, 2880);

  SampleRateLst = new editor::controls::ui::ListBox(this);
  SampleRateLst->setObjectName("SampleRateLst");
  SampleRateLst->isFontChange = true;
  SampleRateLst->fontNameU = "Arial";
  SampleRateLst->fontSizeU = 9;
  SampleRateLst->IsFontBold = false;
  // Rows go in by model index, so the list's SelectIndex can be used as the model's row number
  // without a lookup.
  for (int32_t row = 0; row < FileNewModel::kRowCount; ++row) SampleRateLst->Add(FileNewModel::RowCaption(row));
  platform::ui::PlaceTwips(SampleRateLst, 240, 840, 2160, 2610);
  UserSampleRateTxt = new QLineEdit(this);
  UserSampleRateTxt->setObjectName("UserSampleRateTxt");
  platform::ui::PlaceTwips(UserSampleRateTxt, 240, 3510, 2160, 315);
  DurationTxt = new QLineEdit(this);
  DurationTxt->setObjectName("DurationTxt");
  platform::ui::PlaceTwips(DurationTxt, 2760, 2520, 1500, 315);
  for (QLineEdit* e : {UserSampleRateTxt, DurationTxt}) {
    e->setStyleSheet(kFieldStyle);
    e->setFont(SkinFont(FontSpec{"Arial", 9, false}));
  }

  optMono = NewOption("Mono", 2760, 840);
  optStereo = NewOption("Stereo", 3960, 840);
  opt8bit = NewOption("8-bit", 2760, 1680);
  opt16bit = NewOption("16-bit", 3960, 1680);
  btnOK = AddOkButton(1200, 3990);
  btnOK->setObjectName("btnOK");
  AddCancelButton(2580, 3990);
  AddHelpButton(3960, 3990);
  RaiseFrame();

  connect(SampleRateLst, &editor::controls::ui::ListBox::MouseClick, this, [this] {
    if (!model_) return;
    const int row = SampleRateLst->SelectIndex;
    // A press below the rows keeps the chosen row.
    if (row >= 0 && row < SampleRateLst->ItemCount) model_->SelectRow(row);
    // Runs for a press outside the rows too: it puts the highlight back on the model's row. After
    // a real choice it also brings the rate text up to date.
    ShowModel();
  });
  // No ShowModel here: setting the box's text while the user types would move the cursor.
  connect(UserSampleRateTxt, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (model_) model_->UserSampleRateTxt = t.toStdString();
  });
  connect(DurationTxt, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (model_) model_->DurationTxt = t.toStdString();
  });
  // Takes a pointer to the model's bool, so one lambda serves both pairs. Pressing 8-bit sets
  // Bits8, and ShowModel then checks opt8bit and clears opt16bit. Pressing the chosen option again
  // writes the same value and shows it checked.
  auto choose = [this](bool FileNewModel::*field, bool value) {
    if (!model_) return;
    model_->*field = value;
    ShowModel();
  };
  connect(optMono, &OptionBtn::Toggled, this, [choose] { choose(&FileNewModel::Stereo, false); });
  connect(optStereo, &OptionBtn::Toggled, this, [choose] { choose(&FileNewModel::Stereo, true); });
  connect(opt8bit, &OptionBtn::Toggled, this, [choose] { choose(&FileNewModel::Bits8, true); });
  connect(opt16bit, &OptionBtn::Toggled, this, [choose] { choose(&FileNewModel::Bits8, false); });
}

void FileNewFrm::HelpBtnClick() {
  if (model_) model_->HelpBtnClick();
}

QLabel* FileNewFrm::NewLabel(const QString& text, int leftTwips, int topTwips) {
  auto* l = new QLabel(text, this);
  l->setFont(SkinFont(FontSpec{"Arial", 9, false}));
  l->setStyleSheet("color: rgb(220, 220, 220); background: transparent;");
  l->setAttribute(Qt::WA_TranslucentBackground);
  platform::ui::PlaceTwips(l, leftTwips, topTwips);
  l->adjustSize();
  return l;
}

// The width of 1140 fits the two columns: Mono starts at 2760 and ends at 3900, 60 twips before
// Stereo.
OptionBtn* FileNewFrm::NewOption(const QString& caption, int leftTwips, int topTwips) {
  auto* o = new OptionBtn(this);
  o->setObjectName(caption);
  platform::ui::PlaceTwips(o, leftTwips, topTwips, 1140, 315);
  o->Update(caption);
  return o;
}

// Bind normally runs while the window is hidden, when ShowModel leaves out the list's Update. Qt
// has made the child widgets visible by the time of this event, so the list is brought up to date
// here.
void FileNewFrm::showEvent(QShowEvent* event) {
  SkinnedDialog::showEvent(event);
  ShowModel();
}

// Keeps a pointer without owning the model, and the pointer stays after the dialog hides. A new
// model must be bound before the next showing, since showEvent reads through it.
void FileNewFrm::Bind(FileNewModel& model) {
  model_ = &model;
  ShowModel();
}

// The option pairs are derived from one bool each, so exactly one of each pair is checked. The
// setText calls do not raise textEdited, so nothing is written back to the model.
void FileNewFrm::ShowModel() {
  if (!model_) return;
  SampleRateLst->SelectIndex = static_cast<int16_t>(model_->SelectedRow());
  if (SampleRateLst->isVisible()) SampleRateLst->Update();
  UserSampleRateTxt->setText(QString::fromStdString(model_->UserSampleRateTxt));
  DurationTxt->setText(QString::fromStdString(model_->DurationTxt));
  optMono->checked = !model_->Stereo;
  optStereo->checked = model_->Stereo;
  opt8bit->checked = model_->Bits8;
  opt16bit->checked = !model_->Bits8;
  for (OptionBtn* o : {optMono, optStereo, opt8bit, opt16bit}) o->Update(o->Caption());
}

// The model is told before the window hides. hide sends no close event, so an OK is not followed
// by the cancel in closeEvent.
void FileNewFrm::Answer(bool ok) {
  if (model_) ok ? model_->OKBtnClick() : model_->CancelBtnClick();
  hide();
}

void FileNewFrm::closeEvent(QCloseEvent* event) {
  if (model_) model_->CancelBtnClick();
  SkinnedDialog::closeEvent(event);
}

namespace {

class QtFileNewDialog final : public FileNewDialog {
 public:
  void ShowModal(FileNewModel& model) override {
    // Hidden, not unloaded, between uses.
    FileNewFrm& dialog = dialog_.Get(platform::ui::OwnerWindow());
    // The window is reused and may still point at the previous caller's model, so binding comes
    // before RunModal.
    dialog.Bind(model);
    platform::ui::CenterOnParent(dialog);
    platform::ui::RunModal(dialog);
  }

 private:
  // Belongs to the presenter, so the hidden window can last from one ShowModal call to the next.
  platform::ui::KeptWindow<FileNewFrm> dialog_;
};

}  // namespace

void InstallFileNewDialog() { FileNewDialogs::Install(std::make_unique<QtFileNewDialog>()); }

}  // namespace editor::files::ui
