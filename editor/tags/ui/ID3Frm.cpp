#include "editor/tags/ui/ID3Frm.h"

#include <algorithm>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

#include "editor/controls/skins/SkinFont.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::tags {
namespace {

using editor::controls::FontSpec;
using editor::controls::skins::SkinFont;

constexpr int kWidthTwips = 7800, kHeightTwips = 10800;
constexpr int kFieldLeft = 1500, kLabelLeft = 225, kLabelWidth = 1125, kLabelHeight = 225;
constexpr int kGenreListHeight = 5000;  // twips an opened genre list may take

struct Place {
  int top, width, height, labelTop;
};

// Where each text box and its label sit (twips), in ID3Model::Box order.
constexpr std::array<Place, ID3Model::kBoxCount> kBoxPlaces = {{
    {990, 5835, 330, 1080},   // txtArtist
    {1410, 5835, 330, 1500},  // txtTitle
    {1830, 5835, 330, 1920},  // txtAlbum
    {2700, 1815, 330, 2775},  // txtYear
    {3120, 5835, 330, 3195},  // txtComment
    {4170, 5835, 330, 4200},  // txtArtistV2
    {4590, 5835, 330, 4620},  // txtTitleV2
    {5010, 5835, 330, 5040},  // txtAlbumV2
    {5910, 1815, 330, 5940},  // txtYearV2
    {6360, 5835, 855, 6390},  // txtCommentV2
    {7350, 1875, 330, 7380},  // txtTrack
    {7800, 5835, 330, 7830},  // txtOriginalArtist
    {8250, 5835, 330, 8280},  // txtComposer
    {8700, 5835, 330, 8730},  // txtCopyright
    {9150, 5835, 330, 9180},  // txtEncodedBy
    {9600, 5835, 330, 9630},  // txtLinkTo
}};
constexpr Place kGenre1Place{2280, 1815, 300, 2340};
constexpr Place kGenre2Place{5460, 1815, 300, 5490};

// A box of a group that is switched off keeps its colours but dims its text.
const char* const kBoxStyle =
    "QLineEdit, QPlainTextEdit { background: rgb(97, 97, 97); color: rgb(204, 204, 204);"
    " border: 1px solid rgb(60, 60, 62); selection-background-color: rgb(150, 120, 40); }"
    " QLineEdit:disabled, QPlainTextEdit:disabled { color: rgb(140, 140, 140); }"
    " QScrollBar:vertical { background: rgb(72, 72, 72); width: 12px; margin: 0; }"
    " QScrollBar::handle:vertical { background: rgb(128, 128, 128); min-height: 18px; border-radius: 3px; }"
    " QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
    " QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

// The typing limit of a box: typing may not make the text longer than Limit characters, yet a
// longer text the window put into the box stays whole and may still be shortened.
class TypingLimit : public QValidator {
 public:
  TypingLimit(QLineEdit* box, int limit) : QValidator(box), limit_(limit), allowed_(limit) {
    // Checked before the change, so allowed_ still follows the text as it was.
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { allowed_ = std::max(limit_, int(text.size())); });
  }
  State validate(QString& input, int&) const override { return input.size() <= allowed_ ? Acceptable : Invalid; }
  // Before the window puts Text into the box, so the box takes it as valid.
  void Expect(const QString& text) const { allowed_ = std::max(limit_, int(text.size())); }

 private:
  int limit_;
  mutable int allowed_;
};

}  // namespace

ID3Frm::ID3Frm(QWidget* parent) : SkinnedDialog(frameOk_, "ID3Frm", kWidthTwips, kHeightTwips, parent) {
  EnterAnswersOk = false;
  F1OpensHelp = false;

  const QFont labelFont = SkinFont(FontSpec{"Arial", 9, false});
  auto newLabel = [&](const QString& text, int top, const char* name) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setFont(labelFont);
    l->setStyleSheet("color: rgb(192, 192, 192); background: transparent;");
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
    platform::ui::PlaceTwips(l, kLabelLeft, top, kLabelWidth, kLabelHeight);
    return l;
  };

  SetCaption(ID3Model::kCaption);
  platform::ui::PlaceTwips(lblCaption, 120, 60);
  platform::ui::PlaceTwips(lbldrag, 0, 0, 7335, 375);

  CheckBox1 = new CheckBox(this);
  CheckBox1->setObjectName("CheckBox1");
  platform::ui::PlaceTwips(CheckBox1, 240, 525, 2775, 255);
  CheckBox2 = new CheckBox(this);
  CheckBox2->setObjectName("CheckBox2");
  platform::ui::PlaceTwips(CheckBox2, 240, 3720, 2775, 255);
  connect(CheckBox1, &CheckBox::Toggled, this, [this] {
    if (!model_) return;
    model_->Check1 = CheckBox1->checked ? 1 : 0;
    EnableFields();
  });
  connect(CheckBox2, &CheckBox::Toggled, this, [this] {
    if (!model_) return;
    model_->Check2 = CheckBox2->checked ? 1 : 0;
    EnableFields();
  });

  const QFont boxFont = SkinFont(FontSpec{"Arial", 9, false});
  for (int b = 0; b < ID3Model::kBoxCount; ++b) {
    const auto box = static_cast<ID3Model::Box>(b);
    const ID3Model::BoxInfo& info = ID3Model::Info(box);
    const Place& place = kBoxPlaces[static_cast<size_t>(b)];
    QWidget* w = nullptr;
    if (box == ID3Model::txtCommentV2) {
      auto* edit = new QPlainTextEdit(this);
      edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, box] {
        if (model_) model_->Texts[box] = edit->toPlainText().toStdString();
      });
      w = edit;
    } else {
      auto* edit = new QLineEdit(this);
      if (info.MaxLength > 0) edit->setValidator(new TypingLimit(edit, info.MaxLength));
      connect(edit, &QLineEdit::textEdited, this, [this, box](const QString& text) {
        if (model_) model_->Texts[box] = text.toStdString();
      });
      w = edit;
    }
    w->setObjectName(info.Name);
    w->setFont(boxFont);
    platform::ui::PlaceTwips(w, kFieldLeft, place.top, place.width, place.height);
    Boxes[static_cast<size_t>(b)] = w;
    Labels[static_cast<size_t>(b)] = newLabel(info.Label, place.labelTop, (std::string("lbl") + (info.Name + 3)).c_str());
  }
  Labels[ID3Model::kBoxCount] = newLabel("Genre:", kGenre1Place.labelTop, "lblGenre");
  Labels[ID3Model::kBoxCount + 1] = newLabel("Genre:", kGenre2Place.labelTop, "lblGenreV2");

  // The genre boxes come after the text boxes so an opened list lies over the boxes below.
  cmbGenre = new ComboBox(this);
  cmbGenre->setObjectName("cmbGenre");
  platform::ui::PlaceTwips(cmbGenre, kFieldLeft, kGenre1Place.top, kGenre1Place.width, kGenre1Place.height);
  cmbGenre2 = new ComboBox(this);
  cmbGenre2->setObjectName("cmbGenre2");
  platform::ui::PlaceTwips(cmbGenre2, kFieldLeft, kGenre2Place.top, kGenre2Place.width, kGenre2Place.height);
  connect(cmbGenre, &ComboBox::ItemChosen, this, [this] {
    if (model_) model_->ChooseGenre(model_->cboGenre, cmbGenre->SelectedIndex);
  });
  connect(cmbGenre2, &ComboBox::ItemChosen, this, [this] {
    if (model_) model_->ChooseGenre(model_->cboGenreV2, cmbGenre2->SelectedIndex);
  });

  AddOkButton(2520, 10170);
  AddCancelButton(4200, 10170);
  RaiseFrame();
}

bool ID3Frm::Bind(ID3Model& model) {
  model_ = &model;
  if (!model.Open()) return false;
  for (int b = 0; b < ID3Model::kBoxCount; ++b) {
    const QString text = QString::fromStdString(model.Texts[static_cast<size_t>(b)]);
    QWidget* w = Boxes[static_cast<size_t>(b)];
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
      if (auto* limit = dynamic_cast<const TypingLimit*>(line->validator())) limit->Expect(text);
      line->setText(text);  // not cut to the box's typing limit
      line->setCursorPosition(0);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
      const QSignalBlocker quiet(plain);  // the model keeps its text exactly, NUL included
      plain->setPlainText(text);
    }
  }
  EnableFields();
  btnOk->Update("OK");
  btnCancel->Update("Cancel");
  Activate();
  return true;
}

QString ID3Frm::BoxText(ID3Model::Box box) const {
  QWidget* w = Boxes[static_cast<size_t>(box)];
  if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
  return static_cast<QPlainTextEdit*>(w)->toPlainText();
}

void ID3Frm::FillCombo(ComboBox* box, const GenreList& list) {
  box->Clear();
  for (const GenreList::Entry& e : list.Entries()) box->Add(QString::fromStdString(e.Text));
  box->SelectedIndex = static_cast<int16_t>(list.Selected());
  box->updateCombo();
}

void ID3Frm::Activate() {
  if (!model_) return;
  for (ComboBox* box : {cmbGenre, cmbGenre2}) {
    box->IsFixedHeight = true;
    box->HeightFix = kGenreListHeight;
  }
  FillCombo(cmbGenre, model_->cboGenre);
  FillCombo(cmbGenre2, model_->cboGenreV2);
  CheckBox1->checked = model_->Check1 == 1;
  CheckBox2->checked = model_->Check2 == 1;
  CheckBox1->Update(ID3Model::kUseV1);
  CheckBox2->Update(ID3Model::kUseV2);
  for (QWidget* w : Boxes) w->setStyleSheet(kBoxStyle);
}

void ID3Frm::EnableFields() {
  if (!model_) return;
  for (int b = 0; b < ID3Model::kBoxCount; ++b)
    Boxes[static_cast<size_t>(b)]->setEnabled(model_->Enabled(static_cast<ID3Model::Box>(b)));
  // The genre boxes stay usable in a group that is off, but look like the boxes beside them.
  cmbGenre->SetDimmedLook(model_->Check1 == 0);
  cmbGenre2->SetDimmedLook(model_->Check2 == 0);
}

void ID3Frm::OkBtnClick() {
  if (!model_) return;
  if (model_->Ok()) accept();
}

// Every activation, the first after showing included, refreshes the window from the model (the
// frame's own rule, only after another window was active, is not used here).
void ID3Frm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
}

void ID3Frm::showEvent(QShowEvent* event) {
  SkinnedDialog::showEvent(event);
  btnOk->setFocus();
}

namespace {

class QtTagEditorPresenter final : public TagEditorPresenter {
 public:
  void ShowModal(ID3Model& model) override {
    ID3Frm dialog(platform::ui::OwnerWindow());
    if (!dialog.Bind(model)) return;
    if (QWidget* owner = dialog.parentWidget()) {
      const QRect o = owner->frameGeometry();
      dialog.move(o.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    }
    platform::ui::RunModal(dialog);
  }
};

}  // namespace

void InstallTagEditorDialog() { TagEditorPresenters::Install(std::make_unique<QtTagEditorPresenter>()); }

}  // namespace editor::tags
