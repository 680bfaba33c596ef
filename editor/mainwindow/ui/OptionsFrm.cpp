/*
 * Builds the options dialog in one constructor pass and ties its controls to an OptionsModel. The
 * model's values are copied into the controls once, at the end of construction; after that each
 * control writes straight back to the model as the user changes it. Only the OK handler calls the
 * model's UpdateEditings, so edits stay in the model until then. The model therefore has to be
 * loaded before the window is built and must outlive it.
 */
#include "editor/mainwindow/ui/OptionsFrm.h"

#include <QMouseEvent>
#include <QPixmap>

#include "editor/controls/skins/SkinStore.h"
#include "editor/core/Guides.h"
#include "editor/controls/SkinCatalog.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/Twips.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::mainwindow::ui {

using editor::controls::ui::CheckBox;
using editor::controls::ui::OptionBtn;
using platform::ui::PlaceTwips;

namespace {

// Sizes are in twips at 15 to the pixel, so the dialog is 7215 by 5145 twips.
constexpr int kWidthTwips = 481 * 15, kHeightTwips = 343 * 15;
// The two panels share one place under the tabs; the second lies one twip lower.
constexpr int kPanelLeft = 240, kPanelTop = 1020, kPanelWidth = 6735, kPanelHeight = 3195;
const QColor kText(204, 204, 204);
const QColor kHint(150, 150, 150);

QWidget* Panel(QWidget* parent, const char* name, int top) {
  auto* p = new QWidget(parent);
  p->setObjectName(name);
  p->setAttribute(Qt::WA_TranslucentBackground);
  PlaceTwips(p, kPanelLeft, top, kPanelWidth, kPanelHeight);
  return p;
}

// A label of the dialog moved onto Panel at the same place.
QLabel* OnPanel(QLabel* label, QWidget* panel, const char* name) {
  // The position is read first because setParent moves a widget to the new parent's origin and
  // hides it; the move and the show below undo both.
  const QPoint at = label->pos();
  label->setParent(panel);
  label->move(at);
  label->setObjectName(name);
  label->show();
  return label;
}

}  // namespace

OptionsFrm::OptionsFrm(OptionsModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, "OptionsFrm", kWidthTwips, kHeightTwips, parent), model_(model) {
  setWindowTitle(" Options");
  HelpContextID = platform::help::kTopicOptionsFrm;
  ClearsGuideLine = true;
  SetCaption("Options");

  Tab1 = new editor::controls::ui::Tab(this);
  Tab1->setObjectName("Tab1");
  PlaceTwips(Tab1, kPanelLeft, 540, 4200, 435);
  Tab1->Add("Play Sound");
  Tab1->Add("User Guide");
  connect(Tab1, &editor::controls::ui::Tab::SelectionChanged, this, [this] { TabChanged(Tab1->SelectedIndex); });

  picTabPanel1 = Panel(this, "picTabPanel1", kPanelTop);
  OnPanel(AddLabel("Path for temporary files:", 120, 150, kText), picTabPanel1, "Label1(4)");
  TempPathTxt = AddValueBox(120, 480, 6300, 330);
  TempPathTxt->setObjectName("TempPathTxt");
  TempPathTxt->setParent(picTabPanel1);
  // Placed a second time because the change of parent put the box back at the panel's origin.
  PlaceTwips(TempPathTxt, 120, 480, 6300, 330);
  OnPanel(AddLabel("(If you have multiple hard disks, choose a path in a fastest hard disk that has largest free space)",
                   120, 900, kHint, 8, 6300),
          picTabPanel1, "Label1(8)");
  ChkQuickPlay = new CheckBox(picTabPanel1);
  ChkQuickPlay->setObjectName("ChkQuickPlay");
  PlaceTwips(ChkQuickPlay, 120, 1680, 5400, 330);
  ChkRecHidMain = new CheckBox(picTabPanel1);
  ChkRecHidMain->setObjectName("ChkRecHidMain");
  PlaceTwips(ChkRecHidMain, 120, 2160, 5400, 330);

  picTabPanel2 = Panel(this, "picTabPanel2", kPanelTop + 1);
  const char* guides[3] = {"I am experienced / dont like that (Don't show me any guide)",
                           "I am normal (Show me only that i don't know)",
                           "I am new user / learning (Show me all guides once again)"};
  // The three choices stand 420 twips apart, with tops at 120, 540 and 960. Their captions and
  // checked states follow in the load below.
  for (int i = 0; i < 3; ++i) {
    optGuide[static_cast<size_t>(i)] = new OptionBtn(picTabPanel2);
    optGuide[static_cast<size_t>(i)]->setObjectName(QString("optGuide(%1)").arg(i));
    PlaceTwips(optGuide[static_cast<size_t>(i)], 120, 120 + 420 * i, 6300, 330);
    connect(optGuide[static_cast<size_t>(i)], &OptionBtn::Toggled, this, [this, i] { ChooseGuide(i); });
  }
  GuideImg = new QLabel(picTabPanel2);
  GuideImg->setObjectName("GuideImg");
  GuideImg->setPixmap(
      QPixmap::fromImage(editor::controls::skins::SkinPicture(editor::controls::FindSkin("OptionsFrm", "GuideImg"))));
  GuideImg->adjustSize();
  PlaceTwips(GuideImg, 1800, 1500);
  GuideImg->setCursor(Qt::PointingHandCursor);
  GuideImg->setToolTip("Click to see a sample guide");
  // A QLabel has no click signal, so eventFilter picks the click out of the label's mouse events.
  GuideImg->installEventFilter(this);

  AddOkButton(1680, 4500);
  AddCancelButton(3060, 4500);
  AddHelpButton(4440, 4500);
  RaiseFrame();

  // The load: the model's values into the controls, the first tab shown.
  TempPathTxt->setText(QString::fromStdString(model_.TempPathTxt));
  // textEdited fires for the user's typing and not for setText, so filling the box from code does
  // not write back to the model.
  connect(TempPathTxt, &QLineEdit::textEdited, this,
          [this](const QString& t) { model_.SetTempPath(t.toStdString()); });
  ChkQuickPlay->checked = model_.QuickPlay;
  ChkQuickPlay->Update("Quick play on clicking or selecting on scale");
  connect(ChkQuickPlay, &CheckBox::Toggled, this, [this] { model_.QuickPlay = ChkQuickPlay->checked; });
  ChkRecHidMain->checked = model_.RecHidMain;
  ChkRecHidMain->Update("Hide Main window while recording");
  connect(ChkRecHidMain, &CheckBox::Toggled, this, [this] { model_.RecHidMain = ChkRecHidMain->checked; });
  for (int i = 0; i < 3; ++i) {
    // At most one button starts checked; a level outside 0 to 2 leaves all three clear.
    optGuide[static_cast<size_t>(i)]->checked = model_.GuideLevel == i;
    optGuide[static_cast<size_t>(i)]->Update(guides[i]);
  }
  Tab1->Update();
  // Called directly so that panel 2 is hidden from the start; it also sets the model's TabIndex to
  // 0, whatever was there before.
  TabChanged(0);
}

void OptionsFrm::TabChanged(int index) {
  // Without this check an unexpected index would hide both panels.
  if (index != 0 && index != 1) return;
  model_.TabIndex = index;
  picTabPanel1->setVisible(index == 0);
  picTabPanel2->setVisible(index == 1);
}

void OptionsFrm::ChooseGuide(int index) {
  // The button's index is itself the stored level, the same number the constructor compares when
  // it loads.
  model_.GuideLevel = index;
  SelectOnly(optGuide.data(), 3, index);
}

void OptionsFrm::OkBtnClick() {
  // The settings are applied before the base class goes on with its own OK handling.
  model_.UpdateEditings();
  SkinnedDialog::OkBtnClick();
}

bool OptionsFrm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == GuideImg && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    model_.GuideImgClick();
    // Returning true ends the event here, so the label does not get the release; everything else
    // goes on to the base class.
    return true;
  }
  return SkinnedDialog::eventFilter(watched, event);
}

void ShowOptionsDialog() {
  // Declared before the window so that it is destroyed after it, as the window keeps a reference
  // to the model.
  OptionsModel model;
  model.Load();
  OptionsFrm window(model);
  platform::ui::RunModal(window);
}

}  // namespace editor::mainwindow::ui
