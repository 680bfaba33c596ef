/*
 * Shows a bookmark in an editing window and writes each change into its BokMrkEdtModel as it is
 * made. The constructor builds the controls, connects them to the model and finally sets the
 * model's Changed callback, through which the model has the window redrawn. ShowModel and
 * ShowOptions carry values the other way, from model to controls, while typing_ protects the box
 * the user is typing in. The presenter at the end runs the window and detaches the callback before
 * the window is destroyed.
 */
#include "editor/bookmarks/ui/BokMrkEdtFrm.h"

#include <QMouseEvent>
#include <QPainter>
#include <memory>

#include "editor/controls/SkinCatalog.h"
#include "editor/controls/skins/SkinStore.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/ModalPresenter.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::bookmarks::ui {

using platform::ui::PlaceTwips;

namespace {

const QColor kText(192, 192, 192);
const QColor kHint(150, 150, 150);

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The lowest byte is red, then green, then blue: 255 gives pure red and 16711680 (0xFF0000) pure
// blue. The top byte is dropped.
QColor FromVbColor(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

const QImage& SkinImage(const std::string& name) {
  return editor::controls::skins::ResourceFrm().Picture(name);
}

}  // namespace

BookmarkPictureButton::BookmarkPictureButton(const char* stem, QWidget* parent) : QWidget(parent), stem_(stem) {
  setObjectName(stem);
  // Without tracking, Qt sends moves only while a button is held, and the hover picture would not
  // appear.
  setMouseTracking(true);
  const QImage& normal = SkinImage(stem_);
  // The normal picture fixes the size; hover and pressed pictures are drawn from the same corner,
  // and whatever exceeds that size is cut off.
  setFixedSize(normal.size());
}

void BookmarkPictureButton::SetState(int state) {
  if (state == state_) return;
  state_ = state;
  update();
}

void BookmarkPictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The state picks the suffix: for "picBookmrkPlay", state 2 draws "picBookmrkPlayUp", state 3
  // "picBookmrkPlayDown" and state 1 the bare name.
  p.drawImage(0, 0, SkinImage(stem_ + (state_ == 2 ? "Up" : state_ == 3 ? "Down" : "")));
}

void BookmarkPictureButton::mouseMoveEvent(QMouseEvent* e) {
  // A pressed button keeps its pressed look even when the pointer is dragged off it, until the
  // release.
  if (state_ == 3) return;
  SetState(rect().contains(e->position().toPoint()) ? 2 : 1);
}

void BookmarkPictureButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) SetState(3);
}

void BookmarkPictureButton::mouseReleaseEvent(QMouseEvent* e) {
  const bool inside = rect().contains(e->position().toPoint());
  // Read before SetState(1) clears it. Clicked needs a press that began here and a left release
  // inside, so dragging off before letting go cancels the click.
  const bool pressed = state_ == 3;
  SetState(1);
  if (pressed && inside && e->button() == Qt::LeftButton) emit Clicked();
}

void BookmarkPictureButton::leaveEvent(QEvent*) {
  if (state_ != 3) SetState(1);
}

QPlainTextEdit* NewRemarkBox(QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName("RemarkTxt");
  box->setStyleSheet(
      "QPlainTextEdit { background: rgb(97, 97, 97); color: rgb(204, 204, 204); border: 1px solid rgb(40, 40, 40); }");
  return box;
}

BokMrkEdtFrm::BokMrkEdtFrm(BokMrkEdtModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, "BokMrkEdtFrm", 7500, 7050, parent), model_(model) {
  HelpContextID = platform::help::kTopicBokMrkEdtFrm;
  ClearsGuideLine = true;
  SetCaption(Q(model_.Caption));

  AddLabel("Name:", 240, 600, kText);
  NameTxt = AddValueBox(1200, 560, 2880, 315);
  NameTxt->setObjectName("NameTxt");
  AddLabel("Remark:", 240, 1020, kText);
  RemarkTxt = NewRemarkBox(this);
  PlaceTwips(RemarkTxt, 1200, 980, 2880, 700);
  AddLabel("Name and remark can be used to identify the bookmark. Color and Height can changed to visually "
           "differentiate each bookmark.",
           240, 1800, kHint, 8, 3840);

  AddLabel("Color:", 4440, 600, kText);
  picColor = new QLabel(this);
  picColor->setObjectName("picColor");
  picColor->setCursor(Qt::PointingHandCursor);
  PlaceTwips(picColor, 5400, 560, 1200, 315);
  picColor->installEventFilter(this);
  AddLabel("Height:", 4440, 1020, kText);
  cmbHeight = new ComboBox(this);
  cmbHeight->setObjectName("cmbHeight");
  PlaceTwips(cmbHeight, 5400, 980, 1200, 330);
  connect(cmbHeight, &ComboBox::ItemChosen, this, [this] { model_.HeightRow = cmbHeight->SelectedIndex; });
  AddLabel("Color can be changed by clicking on the color button.", 4440, 1440, kHint, 8, 2820);

  AddLabel("Type:", 240, 2520, kText);
  const char* types[3] = {"", "Flag (One point)", "Range (2 points)"};
  // Slot 0 of the option arrays stays null, so that an index is the same number the model uses for
  // the choice; loops over them start at 1.
  for (int i = 1; i <= 2; ++i) {
    optType[static_cast<size_t>(i)] = new OptionBtn(this);
    optType[static_cast<size_t>(i)]->setObjectName(QStringLiteral("optType%1").arg(i));
    PlaceTwips(optType[static_cast<size_t>(i)], 1560, i == 1 ? 2480 : 2800, 2040, 300);
    optType[static_cast<size_t>(i)]->Update(types[i]);
    connect(optType[static_cast<size_t>(i)], &OptionBtn::Toggled, this, [this, i] { model_.ChooseType(i); });
  }
  AddLabel("Flag is one point selection used for operation like insert. Range is two point (from & to) "
           "selection, used for most editing operations.",
           3720, 2460, kHint, 8, 3540);

  AddLabel("Positioning:", 240, 3360, kText);
  const char* positions[3] = {"", "Fixed", "Floating"};
  for (int i = 1; i <= 2; ++i) {
    optPos[static_cast<size_t>(i)] = new OptionBtn(this);
    optPos[static_cast<size_t>(i)]->setObjectName(QStringLiteral("optPos%1").arg(i));
    PlaceTwips(optPos[static_cast<size_t>(i)], 1560, i == 1 ? 3320 : 3640, 2040, 300);
    optPos[static_cast<size_t>(i)]->Update(positions[i]);
    // The options are drawn again from the model at once, so the marks show what ChoosePositioning
    // left there and not merely what was clicked.
    connect(optPos[static_cast<size_t>(i)], &OptionBtn::Toggled, this, [this, i] {
      model_.ChoosePositioning(i);
      ShowOptions();
    });
  }
  AddLabel("Floating will move when you delete or insert audio before it, keeping the audio in the bookmark same. "
           "Fixed will stay at one time location even if the audio is shifted.",
           3720, 3300, kHint, 8, 3540);

  AddLabel("Choose position from:", 240, 4200, kText);
  const char* sources[5] = {"", "Current Selection", "Current View", "Enter Value", "Current Play"};
  for (int i = 1; i <= 4; ++i) {
    optSrc[static_cast<size_t>(i)] = new OptionBtn(this);
    optSrc[static_cast<size_t>(i)]->setObjectName(QStringLiteral("optSrc%1").arg(i));
    // The four sources stand in one row 1800 twips apart: 240, 2040, 3840 and 5640.
    PlaceTwips(optSrc[static_cast<size_t>(i)], 240 + (i - 1) * 1800, 4500, 1740, 300);
    optSrc[static_cast<size_t>(i)]->Update(sources[i]);
    connect(optSrc[static_cast<size_t>(i)], &OptionBtn::Toggled, this, [this, i] { model_.ChooseSource(i); });
  }
  AddLabel("Choose from where the position of this bookmark be set.", 240, 4860, kHint, 8);

  AddLabel("Current position:", 240, 5220, kText);
  AddLabel("From:", 2040, 5220, kText);
  AddLabel("To:", 3840, 5220, kText);
  AddLabel("Samples:", 240, 5580, kText);
  AddLabel("Time:(sec.)", 240, 6000, kText);
  using Box = BokMrkEdtModel::Box;
  for (int i = 1; i <= 2; ++i) {
    QLineEdit* samples = AddValueBox(i == 1 ? 2040 : 3840, 5540, 1680, 315);
    QLineEdit* seconds = AddValueBox(i == 1 ? 2040 : 3840, 5960, 1680, 315);
    samples->setObjectName(QStringLiteral("EnterSamplesTxt%1").arg(i));
    seconds->setObjectName(QStringLiteral("EnterTimeTxt%1").arg(i));
    EnterSamplesTxt[static_cast<size_t>(i)] = samples;
    EnterTimeTxt[static_cast<size_t>(i)] = seconds;
    const Box sBox = i == 1 ? Box::kFromSamples : Box::kToSamples;
    const Box tBox = i == 1 ? Box::kFromSeconds : Box::kToSeconds;
    // textEdited fires only for the user's typing, so the setText calls in ShowModel do not come
    // back here. typing_ names this box while the model works: if the model runs Changed
    // meanwhile, ShowModel fills the other boxes but leaves this one's text and cursor alone.
    connect(samples, &QLineEdit::textEdited, this, [this, samples, sBox](const QString& t) {
      typing_ = samples;
      model_.TypeInBox(sBox, t.toStdString());
      typing_ = nullptr;
    });
    connect(seconds, &QLineEdit::textEdited, this, [this, seconds, tBox](const QString& t) {
      typing_ = seconds;
      model_.TypeInBox(tBox, t.toStdString());
      typing_ = nullptr;
    });
  }
  picPlay = new BookmarkPictureButton("picBookmrkPlay", this);
  picStop = new BookmarkPictureButton("picBookmrkStop", this);
  PlaceTwips(picPlay, 5880, 5560, 0, 0);
  PlaceTwips(picStop, 6480, 5560, 0, 0);
  connect(picPlay, &BookmarkPictureButton::Clicked, this, [this] { model_.Play(); });
  connect(picStop, &BookmarkPictureButton::Clicked, this, [this] { model_.Stop(); });

  AddOkButton(2520, 6480);
  AddCancelButton(3960, 6480);
  AddHelpButton(5400, 6480);
  // Controls made later lie above earlier ones in Qt, so the height list is lifted over them, and
  // the frame is raised after it.
  cmbHeight->raise();
  RaiseFrame();

  connect(NameTxt, &QLineEdit::textEdited, this, [this](const QString& t) { model_.NameTxt = t.toStdString(); });
  connect(RemarkTxt, &QPlainTextEdit::textChanged, this, [this] {
    QString t = RemarkTxt->toPlainText();
    // The model keeps line ends as CR LF while the box uses LF alone: "a", LF, "b" is stored as
    // "a", CR LF, "b". The opposite change is made below when the box is filled.
    t.replace("\n", "\r\n");
    model_.RemarkTxt = t.toStdString();
  });
  NameTxt->setText(Q(model_.NameTxt));
  QString remark = Q(model_.RemarkTxt);
  remark.replace("\r\n", "\n");
  // Unlike setText on the name, this does fire the connected signal, so the remark is written back
  // to the model with its line ends as CR LF.
  RemarkTxt->setPlainText(remark);
  // Set once all controls exist, since ShowModel touches them. The callback holds this window, so
  // it must be cleared before the window goes; the presenter does that.
  model_.Changed = [this] { ShowModel(); };
  ShowModel();
}

// Can run at any time after construction, also in the middle of a keystroke. It writes only to
// controls, never to the model.
void BokMrkEdtFrm::ShowModel() {
  SetCaption(Q(model_.Caption));
  picColor->setStyleSheet(QString("background: %1; border: 1px solid rgb(20, 20, 20);").arg(FromVbColor(model_.Color).name()));
  for (int i = 1; i <= 2; ++i) {
    for (QLineEdit* box : {EnterSamplesTxt[static_cast<size_t>(i)], EnterTimeTxt[static_cast<size_t>(i)]}) {
      const std::string& text = box == EnterSamplesTxt[static_cast<size_t>(i)] ? model_.EnterSamplesTxt[static_cast<size_t>(i)]
                                                                               : model_.EnterTimeTxt[static_cast<size_t>(i)];
      // Equal text is not set again, because setText would move the cursor to the end and drop the
      // selection. The box being typed in keeps its text but still follows BoxEnabled below.
      if (box != typing_ && box->text() != Q(text)) box->setText(Q(text));
      box->setEnabled(model_.BoxEnabled[static_cast<size_t>(i)]);
    }
  }
  ShowOptions();
}

// Marks at most one option in each group, the one whose number the model holds; a number outside
// the group leaves all its options unmarked. The flags are set before Update, which gets the
// caption the option already has, so the wording stays the same.
void BokMrkEdtFrm::ShowOptions() {
  for (int i = 1; i <= 2; ++i) {
    optType[static_cast<size_t>(i)]->checked = model_.Type == i;
    optType[static_cast<size_t>(i)]->Update(optType[static_cast<size_t>(i)]->Caption());
    optPos[static_cast<size_t>(i)]->checked = model_.Positioning == i;
    optPos[static_cast<size_t>(i)]->Update(optPos[static_cast<size_t>(i)]->Caption());
  }
  for (int i = 1; i <= 4; ++i) {
    OptionBtn* o = optSrc[static_cast<size_t>(i)];
    o->checked = model_.Source == i;
    o->Enabled = model_.SourceEnabled[static_cast<size_t>(i)];
    o->Update(o->Caption());
  }
}

void BokMrkEdtFrm::Activate() {
  // Emptied first, so that a further activation does not add the ten rows twice. Row 3, for
  // example, reads "30%".
  cmbHeight->Clear();
  for (int r = 1; r <= 10; ++r) cmbHeight->Add(QStringLiteral("%1%").arg(r * 10));
  cmbHeight->SelectedIndex = static_cast<int16_t>(model_.HeightRow);
  cmbHeight->updateCombo();
  ShowModel();
}

bool BokMrkEdtFrm::eventFilter(QObject* watched, QEvent* event) {
  // The colour swatch is a plain label without a click signal, so its mouse release is caught here
  // and goes no further. Other events take the base dialog's way.
  if (watched == picColor && event->type() == QEvent::MouseButtonRelease) {
    model_.ChooseColor();
    return true;
  }
  return SkinnedDialog::eventFilter(watched, event);
}

namespace {
class Presenter : public platform::ui::ModalPresenter<BokMrkEdtModel> {
 public:
  void Show(BokMrkEdtModel& model) override {
    BokMrkEdtFrm form(model);
    platform::ui::RunModal(form);
    // The callback still points at the form, which is destroyed when this method returns; a later
    // change to the model would otherwise call into a dead window.
    model.Changed = nullptr;
  }
};
}  // namespace

void InstallBokMrkEdtDialog() {
  platform::ui::ModalPresenters<BokMrkEdtModel>::Install(std::make_unique<Presenter>());
}

}  // namespace editor::bookmarks::ui
