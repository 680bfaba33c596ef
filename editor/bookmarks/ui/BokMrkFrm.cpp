/*
 * Builds the bookmark manager and chooser window over a BokMrkModel, and installs it together with
 * the two other bookmark dialogs. User input goes straight to the model, and the model's Changed
 * callback makes ShowModel copy its state back into the widgets. The window holds no bookmark data
 * of its own, just the showing_ flag that tells its own writes from typing. DowhatMode 1 gives the
 * manager with editable fields and image buttons; other values give the read-only chooser. Changed
 * holds the window's address, so the presenter drops it while the window still exists.
 */
#include "editor/bookmarks/ui/BokMrkFrm.h"

#include <QPainter>
#include <memory>

#include "editor/bookmarks/ui/BokMrkEdtFrm.h"
#include "editor/bookmarks/ui/BokMrkSavFrm.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/ModalPresenter.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::bookmarks::ui {

using platform::ui::PlaceTwips;

namespace {

const QColor kText(192, 192, 192);
const QColor kHint(150, 150, 150);
const QColor kValue(230, 230, 230);

// Reads the string as UTF-8; toStdString in the edit handlers writes UTF-8 back, so names survive
// the round trip.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The colour carries red in its lowest byte, then green, then blue: 0x0080FF becomes red 255,
// green 128, blue 0.
void BookmarkShape::Set(bool shown, int32_t color, int32_t u) {
  shown_ = shown;
  colour_ = QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  u_ = u;
  update();
}

// The ellipse is 2 * u_ high and centred on the lower edge, where the widget clips it: in a
// picture 75 pixels high with u_ at 20 it spans 55 to 95, and 55 to 75 is visible.
void BookmarkShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(65, 65, 65));
  if (!shown_) return;
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(colour_);
  // The oval's upper half shows above the picture's lower edge.
  p.drawEllipse(QRectF(2, height() - u_, width() - 4, 2.0 * u_));
}

// Widgets are created first and connected next, and the model is asked for its properties last, so
// a Changed call made from there finds the widget pointers set. The model is held by reference and
// must outlive the window.
BokMrkFrm::BokMrkFrm(BokMrkModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, "BokMrkFrm", 8700, 5850, parent), model_(model) {
  HelpContextID = platform::help::kTopicBokMrkFrm;
  SetCaption(Q(model_.Caption));
  ListBox1 = new ListBox(this);
  ListBox1->setObjectName("ListBox1");
  PlaceTwips(ListBox1, 240, 540, 2760, 3900);
  connect(ListBox1, &ListBox::MouseClick, this, [this] { model_.SelectRow(ListBox1->SelectIndex); });
  AddLabel("Click on a bookmark name on the left hand side list to see its properties on the right hand side.", 240,
           4560, kHint, 8, 2760);

  AddLabel("Properties:", 3240, 480, kText);
  NameLbl = AddLabel("Name:", 3360, 840, kText);
  NameTxt = AddValueBox(4560, 800, 2400, 315);
  NameTxt->setObjectName("NameTxt");
  RemarkLbl = AddLabel("Remark:", 3360, 1260, kText);
  RemarkTxt = NewRemarkBox(this);
  PlaceTwips(RemarkTxt, 4560, 1220, 2400, 700);
  // Texts widen as they change: each label keeps room for its longest text.
  for (QLabel* l : {NameLbl, RemarkLbl}) l->setFixedWidth(platform::ui::TwipsToPixelsX(3300, this));
  // The widened label reaches from 3360 to 6660 and so overlaps the remark box, which starts at
  // 4560. The box was created later and would cover the end of a long text.
  RemarkLbl->raise();

  picShape = new BookmarkShape(this);
  picShape->setObjectName("picShape");
  PlaceTwips(picShape, 7200, 800, 1260, 1125);
  AddLabel("Color and height of bookmark can be seen in the small picture shown here.", 7200, 2000, kHint, 7, 1320);

  // Slots 1 and 2 are used, matching the model's numbering; slot 0 stays null and must not be
  // dereferenced.
  FromToLbl[1] = AddLabel("", 3360, 2160, kText);
  FromToLbl[2] = AddLabel("", 5280, 2160, kText);
  // Labels 0 to 3 form two columns of two, filled downwards, and label 4 has a wide line of its
  // own below. For example, i = 3 lands at 5280, 2730.
  for (int i = 0; i < 5; ++i) {
    PosiLbl[static_cast<size_t>(i)] =
        AddLabel("", i == 4 ? 3360 : (i < 2 ? 3360 : 5280), i == 4 ? 3060 : (i % 2 == 0 ? 2460 : 2730), kValue);
    PosiLbl[static_cast<size_t>(i)]->setObjectName(QStringLiteral("PosiLbl%1").arg(i));
    PosiLbl[static_cast<size_t>(i)]->setFixedWidth(platform::ui::TwipsToPixelsX(i == 4 ? 3600 : 1800, this));
  }
  for (QLabel* l : {FromToLbl[1], FromToLbl[2]}) l->setFixedWidth(platform::ui::TwipsToPixelsX(1200, this));
  AddLabel("Bookmark position and size is shown here.", 3360, 3360, kHint, 8);

  ManageRemLbl[0] = AddLabel("You can use \"Save\" button to save all bookmarks to a file and use \"Load\" button to load "
                             "in another file.", 3360, 3720, kHint, 8, 5100);
  ManageRemLbl[1] = AddLabel("You can change the \"Name\" and \"Remark\" of a bookmark with in this window. You can use "
                             "\"Edit\" to change other properties.", 3360, 4140, kHint, 8, 5100);
  // These two hints lie exactly where the two manager hints do; ShowModel shows one pair and hides
  // the other.
  SelectRemLbl[0] = AddLabel("You can see the \"Name\" and \"Remark\" of a bookmark here, use \"Manage Bookmark\" "
                             "(menu command) to edit this.", 3360, 3720, kHint, 8, 5100);
  SelectRemLbl[1] = AddLabel("Choose a bookmark from the list and click OK to continue.", 3360, 4140, kHint, 8, 5100);
  for (QLabel* l : {ManageRemLbl[0], ManageRemLbl[1], SelectRemLbl[0], SelectRemLbl[1]}) ClearGuideLineOver(l);

  // The reference to the member pointer lets the loop below fill btnAdd and the others directly.
  // The caption also forms the object name, as in btnAdd.
  struct Image {
    UserImgButton*& button;
    const char* caption;
    const char* icon;
  };
  const std::array<Image, 5> images = {{{btnAdd, "Add", "picAddBookmrk"},
                                        {btnEdit, "Edit", "picEditBookMrk"},
                                        {btnDelete, "Delete", "picDelBookMrk"},
                                        {btnSave, "Save", "picSaveBookMrk"},
                                        {btnLoad, "Load", "picLoadBookMrk"}}};
  // The button members have no value before this loop, so the connections must come after it. The
  // fifth button starts at 240 + 4 * 1140 = 4800 and ends at 5880, just left of OK at 6000.
  for (size_t i = 0; i < images.size(); ++i) {
    images[i].button = new UserImgButton(this);
    images[i].button->setObjectName(QStringLiteral("btn%1").arg(images[i].caption));
    PlaceTwips(images[i].button, 240 + static_cast<int>(i) * 1140, 5160, 1080, 450);
    images[i].button->Update(images[i].caption, images[i].icon);
  }
  connect(btnAdd, &UserImgButton::Click, this, [this] { model_.Add(); });
  connect(btnEdit, &UserImgButton::Click, this, [this] { model_.Edit(); });
  connect(btnDelete, &UserImgButton::Click, this, [this] { model_.Delete(); });
  connect(btnSave, &UserImgButton::Click, this, [this] { model_.Save(); });
  connect(btnLoad, &UserImgButton::Click, this, [this] { model_.Load(); });

  AddOkButton(6000, 5220, 810);
  AddCancelButton(6870, 5220, 810);
  AddHelpButton(7740, 5220, 810);
  RaiseFrame();

  // textEdited reports typing but not setText, so ShowModel can write the name without the change
  // coming back to the model.
  connect(NameTxt, &QLineEdit::textEdited, this, [this](const QString& t) { model_.NameChanged(t.toStdString()); });
  connect(RemarkTxt, &QPlainTextEdit::textChanged, this, [this] {
    // textChanged also fires for setPlainText, so without this test ShowModel's own write would be
    // reported as a user edit.
    if (showing_) return;
    QString t = RemarkTxt->toPlainText();
    // The model keeps CR LF line ends while the text box uses a bare LF; ShowModel converts the
    // other way.
    t.replace("\n", "\r\n");
    model_.RemarkChanged(t.toStdString());
  });
  // An inch has 1440 twips, so a 96 DPI screen gives 15. The value is in place before the model
  // first works out the properties.
  model_.TwipsPerPixel = 1440.0 / logicalDpiX();
  model_.Changed = [this] { ShowModel(); };
  model_.ShowBookmarkProperties();
}

// Brings the whole window in line with the model, whichever part changed. showing_ stays set for
// the duration, so the remark handler ignores the writes made here.
void BokMrkFrm::ShowModel() {
  showing_ = true;
  const bool manage = model_.DowhatMode == 1;
  SetCaption(Q(model_.Caption));
  for (UserImgButton* b : {btnAdd, btnEdit, btnDelete, btnSave, btnLoad}) b->setVisible(manage);
  for (QLabel* l : ManageRemLbl) l->setVisible(manage);
  for (QLabel* l : SelectRemLbl) l->setVisible(!manage);
  NameTxt->setReadOnly(!manage);
  RemarkTxt->setReadOnly(!manage);
  NameTxt->setEnabled(manage);
  RemarkTxt->setEnabled(manage);
  NameLbl->setText(Q(model_.NameLbl));
  RemarkLbl->setText(Q(model_.RemarkLbl));
  // Setting a text moves the cursor, so the name and the remark are written just when they differ.
  // Otherwise typing in the middle of a text would throw the cursor out of place whenever the
  // model answers.
  if (NameTxt->text() != Q(model_.NameTxt)) NameTxt->setText(Q(model_.NameTxt));
  QString remark = Q(model_.RemarkTxt);
  remark.replace("\r\n", "\n");
  if (RemarkTxt->toPlainText() != remark) RemarkTxt->setPlainText(remark);
  NameTxt->setVisible(model_.PropertiesShown);
  RemarkTxt->setVisible(model_.PropertiesShown);
  for (int i = 1; i <= 2; ++i) FromToLbl[static_cast<size_t>(i)]->setText(Q(model_.FromToLbl[static_cast<size_t>(i)]));
  for (int i = 0; i < 5; ++i) PosiLbl[static_cast<size_t>(i)]->setText(Q(model_.PosiLbl[static_cast<size_t>(i)]));
  picShape->Set(model_.PropertiesShown, model_.ShapeColor, model_.ShapeU);
  // The rows are rebuilt from the model, and the selection is applied after them because it is an
  // index into the new rows.
  ListBox1->Clear();
  for (const std::string& row : model_.Rows) ListBox1->Add(Q(row));
  ListBox1->SelectIndex = static_cast<int16_t>(model_.SelectedRow);
  ListBox1->Update();
  showing_ = false;
}

void BokMrkFrm::Activate() { ShowModel(); }

// The model acts first, by mode, and the window is hidden afterwards whatever the outcome.
void BokMrkFrm::OkBtnClick() {
  if (model_.DowhatMode == 1)
    model_.ManageOk();
  else
    model_.ChooseOk();
  hide();
}

void BokMrkFrm::CancelBtnClick() {
  model_.CloseBox();
  hide();
}

namespace {
class Presenter : public platform::ui::ModalPresenter<BokMrkModel> {
 public:
  void Show(BokMrkModel& model) override {
    BokMrkFrm form(model);
    platform::ui::RunModal(form);
    // The callback captured the form's address. It is cleared here, before the form goes out of
    // scope, so that a later change in the model cannot call into a destroyed window.
    model.Changed = nullptr;
  }
};
}  // namespace

// Each presenter is handed over by unique_ptr, so its ownership passes to the registry for its
// model type.
void InstallBookmarkWindows() {
  platform::ui::ModalPresenters<BokMrkModel>::Install(std::make_unique<Presenter>());
  InstallBokMrkEdtDialog();
  InstallBokMrkSavDialog();
}

}  // namespace editor::bookmarks::ui
