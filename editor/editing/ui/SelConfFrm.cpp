/*
 * Builds the confirmation window once, with every option panel hidden, and then works on whichever
 * model was bound last. Bind and each showing copy the model onto the widgets; clicks, mouse moves
 * and answers travel the other way, as calls on the model. After an option click the group is
 * copied back, so the model decides which options end up set. The presenter at the end keeps one
 * window and binds, centres and runs it for each question.
 */
#include "editor/editing/ui/SelConfFrm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"
#include "platform/ui/widgets/KeptWindow.h"

namespace editor::editing {
namespace {

using editor::controls::FontSpec;
using editor::controls::skins::SkinFont;
using editor::controls::skins::StoreNamed;

// A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel and the window is 450 x 310 pixels.
constexpr int kWidthTwips = 6750, kHeightTwips = 4650;
constexpr int kPanelLeft = 300, kPanelWidth = 6150, kPanelHeight = 1950, kOptionHeight = 375;

struct OptionPlace {
  int left, top, width;
};
// The picture name serves twice, as the key into the skin and as the panel's object name, from
// which the option names are built.
struct PanelPlace {
  const char* picture;
  int top;
  std::vector<OptionPlace> options;
};

// Where each situation's panel sits and where its options sit inside it (twips).
const std::array<PanelPlace, SelConfModel::kGroupCount>& PanelPlaces() {
  // The position in this table is the group number used for Panels, Options and the model's
  // Groups, so the rows must keep the model's group order. Option places count from the panel's
  // corner: the lowest one, at 1560, ends at 1560 + 375 = 1935 and just fits the panel height of
  // 1950.
  static const std::array<PanelPlace, SelConfModel::kGroupCount> places = {{
      {"picOneZero", 1560, {{495, 405, 3840}, {495, 1035, 3840}}},
      {"picOneTwo", 1560, {{360, 395, 3975}, {360, 1080, 3975}}},
      {"picTwoZero", 1605, {{360, 600, 5205}}},
      {"picTwoOne", 1440, {{360, 240, 4605}, {360, 690, 4365}, {360, 1125, 5230}, {360, 1560, 4365}}},
      {"picThreeZero", 1500, {{360, 330, 3495}, {360, 840, 3495}, {360, 1440, 5295}}},
  }};
  return places;
}

// A panel drawn from its skin picture.
class PanelPicture : public QWidget {
 public:
  // Only the pointer is kept, so the name must outlive the widget; the literals of PanelPlaces do.
  PanelPicture(const char* picture, QWidget* parent) : QWidget(parent), picture_(picture) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, StoreNamed("SelConfFrm").Picture(picture_));
  }

 private:
  const char* picture_;
};

}  // namespace

SelConfFrm::SelConfFrm(QWidget* parent) : SkinnedDialog(frameOk_, "SelConfFrm", kWidthTwips, kHeightTwips, parent) {
  setWindowTitle(" Confirm Selection");

  const QString grey = "rgb(192, 192, 192)";
  // The title is the frame's own caption label under a second name, so it is only renamed, filled
  // and moved here.
  TitleLbl = lblCaption;
  TitleLbl->setObjectName("TitleLbl");
  TitleLbl->setText(SelConfModel::kTitle);
  Place(TitleLbl, 180, 60);
  NeedLbl = NewLabel("", 240, 480, SkinFont(FontSpec{"Arial", 9, false}), grey);
  NeedLbl->setObjectName("NeedLbl");
  AvailLbl = NewLabel("", 240, 840, SkinFont(FontSpec{"Arial", 9, false}), grey);
  AvailLbl->setObjectName("AvailLbl");
  HintLbl = NewLabel(SelConfModel::kHint, 240, 3720, SkinFont(FontSpec{"Arial", 9, false}), grey);
  HintLbl->setObjectName("HintLbl");
  QFont link = SkinFont(FontSpec{"Tahoma", 8.25, false});
  link.setUnderline(true);
  // A plain label that only looks like a link: the underline and hand cursor are set here, and
  // eventFilter supplies the click.
  HowToSelLbl = NewLabel(SelConfModel::kHowToSelect, 240, 4155, link, "rgb(255, 204, 0)");
  HowToSelLbl->setObjectName("HowToSelLbl");
  HowToSelLbl->setCursor(Qt::PointingHandCursor);

  const auto& places = PanelPlaces();
  for (int g = 0; g < SelConfModel::kGroupCount; ++g) {
    const PanelPlace& place = places[static_cast<size_t>(g)];
    auto* panel = new PanelPicture(place.picture, this);
    panel->setObjectName(place.picture);
    Place(panel, kPanelLeft, place.top, kPanelWidth, kPanelHeight);
    // Panels start hidden because they share the same area; ShowModel reveals what the model marks
    // visible.
    panel->hide();
    Panels[static_cast<size_t>(g)] = panel;
    for (size_t k = 0; k < place.options.size(); ++k) {
      auto* option = new OptionBtn(panel);
      option->setObjectName(QString("%1_%2").arg(place.picture).arg(k));
      const OptionPlace& o = place.options[k];
      option->move(platform::ui::TwipsToPixelsX(o.left, this), platform::ui::TwipsToPixelsY(o.top, this));
      option->resize(platform::ui::TwipsToPixelsX(o.width, this), platform::ui::TwipsToPixelsY(kOptionHeight, this));
      option->installEventFilter(this);
      // The group and option numbers are captured by value, since the loop variables are gone by
      // the time a click arrives.
      connect(option, &OptionBtn::Toggled, this, [this, g, k] { OptionClicked(g, static_cast<int>(k)); });
      Options[static_cast<size_t>(g)].push_back(option);
    }
  }

  btnOK = AddOkButton(1920, 4080);
  btnOK->setObjectName("btnOK");
  AddCancelButton(3360, 4080);
  AddHelpButton(4800, 4080);
  Place(lbldrag, 0, 0, 6255, 375);  // the drag strip stops short of the close box

  for (QLabel* l : {NeedLbl, AvailLbl, HintLbl, HowToSelLbl}) l->installEventFilter(this);
  // Called once all the children exist, because Qt stacks a new child above its older siblings.
  RaiseFrame();
}

void SelConfFrm::HelpBtnClick() {
  if (model_) model_->HelpBtnClick();
}

QLabel* SelConfFrm::NewLabel(const QString& text, int leftTwips, int topTwips, const QFont& font,
                             const QString& colour) {
  auto* l = new QLabel(text, this);
  l->setFont(font);
  l->setStyleSheet("color: " + colour + "; background: transparent;");
  l->setAttribute(Qt::WA_TranslucentBackground);
  // Without tracking Qt reports moves over the label only while a button is held, and the hover
  // calls in eventFilter would miss them.
  l->setMouseTracking(true);
  Place(l, leftTwips, topTwips);
  return l;
}

void SelConfFrm::Place(QWidget* w, int leftTwips, int topTwips, int widthTwips, int heightTwips) {
  platform::ui::PlaceTwips(w, leftTwips, topTwips, widthTwips, heightTwips);
}

void SelConfFrm::Bind(SelConfModel& model) {
  // Only the address is kept, so the model must stay alive until another one is bound.
  model_ = &model;
  ShowModel();
}

void SelConfFrm::ShowModel() {
  if (!model_) return;
  setWindowTitle(QString::fromStdString(model_->Caption));
  NeedLbl->setText(QString::fromStdString(model_->NeedLbl));
  // The label was created with an empty text and does not grow by itself; without this a longer
  // text would be cut off.
  NeedLbl->adjustSize();
  AvailLbl->setText(QString::fromStdString(model_->AvailLbl));
  AvailLbl->adjustSize();
  for (int g = 0; g < SelConfModel::kGroupCount; ++g) {
    Panels[static_cast<size_t>(g)]->setVisible(model_->Groups[static_cast<size_t>(g)].Visible);
    ShowGroup(g);
  }
  btnOK->Update("OK");
  btnCancel->Update("Cancel");
  btnHelp->Update("Help");
}

void SelConfFrm::ShowGroup(int group) {
  const auto& g = model_->Groups[static_cast<size_t>(group)];
  auto& options = Options[static_cast<size_t>(group)];
  // Stops at the shorter of the two lists, so a group may have fewer values than buttons. Captions
  // is read with the same index and must be at least as long as Values.
  for (size_t k = 0; k < options.size() && k < g.Values.size(); ++k) {
    options[k]->checked = g.Values[k];
    options[k]->Update(QString::fromStdString(g.Captions[k]));
    options[k]->show();
  }
}

void SelConfFrm::OptionClicked(int group, int index) {
  if (!model_) return;
  model_->OptionClick(group, index);
  // The whole group is shown again, not just the clicked button, because the model may have
  // changed its neighbours too.
  ShowGroup(group);
}

void SelConfFrm::OkClicked() {
  // The model gets the answer before the window disappears, so it is complete when the modal run
  // ends.
  if (model_) model_->OkBtnClick();
  hide();
}

void SelConfFrm::CancelClicked() {
  if (model_) model_->CancelBtnClick();
  hide();
}

void SelConfFrm::showEvent(QShowEvent* event) {
  SkinnedDialog::showEvent(event);
  ShowModel();
  // The window is reused, so focus is put back on OK instead of staying where the last answer left
  // it.
  btnOK->setFocus();
}

// Return, Enter and Escape as the frame has them; F1 is no key of this dialog (its link and its
// Help button open the help page).
void SelConfFrm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    // Calls QDialog's handler directly, which passes over the frame's own key handling.
    QDialog::keyPressEvent(event);
    return;
  }
  SkinnedDialog::keyPressEvent(event);
}

void SelConfFrm::mouseMoveEvent(QMouseEvent* event) {
  if (model_) model_->MouseOverBackground();
  SkinnedDialog::mouseMoveEvent(event);
}

void SelConfFrm::closeEvent(QCloseEvent* event) {
  // Closing through the window system counts as Cancel, like the button.
  if (model_) model_->CancelBtnClick();
  SkinnedDialog::closeEvent(event);
}

bool SelConfFrm::eventFilter(QObject* watched, QEvent* event) {
  // Hover events are only observed here: they still go on to the base filter below. The press on
  // the link is the one event this method consumes.
  if (model_ && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
    if (watched == HowToSelLbl) {
      model_->MouseOverLink();
    } else if (qobject_cast<OptionBtn*>(watched)) {
      model_->MouseOverOption();
    } else {
      model_->MouseOverBackground();
    }
  }
  if (watched == HowToSelLbl && event->type() == QEvent::MouseButtonPress && model_) {
    model_->HelpBtnClick();
    return true;
  }
  return SkinnedDialog::eventFilter(watched, event);
}

namespace {

class QtSelConfPresenter final : public editor::core::SelConfPresenter {
 public:
  void ShowModal(SelConfModel& model) override {
    SelConfFrm& dialog = dialog_.Get(platform::ui::OwnerWindow());
    dialog.Bind(model);
    if (QWidget* owner = dialog.parentWidget()) {
      // Centres the dialog on its owner, frame included. An owner of 1000 x 700 at the screen's
      // origin has its centre at (499, 349), so a 450 x 310 dialog goes to (274, 194). Without an
      // owner the position is left alone.
      const QRect o = owner->frameGeometry();
      dialog.move(o.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    }
    platform::ui::RunModal(dialog);
  }

 private:
  platform::ui::KeptWindow<SelConfFrm> dialog_;
};

}  // namespace

void InstallSelConfDialog() {
  editor::core::SelConfPresenters::Install(std::make_unique<QtSelConfPresenter>());
}

}  // namespace editor::editing
