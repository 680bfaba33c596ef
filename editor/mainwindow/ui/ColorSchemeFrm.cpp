/*
 * Shows the nine colour schemes as small pictures and records the user's choice in a
 * ColorSchemeModel. The constructor lays out grey placeholders and starts a timer; each tick asks
 * the model for the next preview, paints it into its placeholder and starts the timer again until
 * the ninth is done. Clicks can choose a scheme at once, before its picture is painted. The
 * start-up chooser at the end runs the same window on a model of its own.
 */
#include "editor/mainwindow/ui/ColorSchemeFrm.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "editor/controls/skins/SkinStore.h"
#include "editor/core/base/DisplaySettings.h"
#include "editor/mainwindow/ui/ToolBarPictures.h"
#include "platform/ui/Twips.h"
#include "platform/ui/widgets/ModalDialog.h"

namespace editor::mainwindow::ui {

namespace {

constexpr int kWidthTwips = 616 * 15, kHeightTwips = 530 * 15;
constexpr int kPreviewMs = 300;
// The previews, pixels: 184 × 124 each, 200 apart across and 140 down from (16, 46); the frame
// behind the chosen one reaches 7 pixels past it on every side.
constexpr int kPicW = 184, kPicH = 124, kLeft = 16, kTop = 46, kStepX = 200, kStepY = 140, kFrame = 7;
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kChooseBlue(0, 0, 255);

// Maps 1 to 9 onto the grid row by row. For n = 5 the column is 4 % 3 = 1 and the row 4 / 3 = 1,
// which gives (216, 186).
QPoint PreviewAt(int n) { return {kLeft + kStepX * ((n - 1) % 3), kTop + kStepY * ((n - 1) / 3)}; }

}  // namespace

ColorSchemeFrm::ColorSchemeFrm(ColorSchemeModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, "ColorSchemeFrm", kWidthTwips, kHeightTwips, parent), model_(model) {
  master_ = ToPixels(editor::controls::skins::StoreNamed("ColorSchemeFrm").Picture("MasterPic"));
  ChooseLbl = new QLabel(this);
  ChooseLbl->setObjectName("ChooseLbl");
  ChooseLbl->setAutoFillBackground(true);
  QPalette blue = ChooseLbl->palette();
  blue.setColor(QPalette::Window, kChooseBlue);
  ChooseLbl->setPalette(blue);
  ChooseLbl->resize(kPicW + 2 * kFrame, kPicH + 2 * kFrame);
  for (int n = 1; n <= 9; ++n) {
    auto* pic = new QLabel(this);
    pic->setObjectName(QString("SchemePic(%1)").arg(n));
    pic->setGeometry(QRect(PreviewAt(n), QSize(kPicW, kPicH)));
    pic->setAutoFillBackground(true);
    QPalette grey = pic->palette();
    grey.setColor(QPalette::Window, kGrey);
    pic->setPalette(grey);
    pic->setCursor(Qt::PointingHandCursor);
    pic->installEventFilter(this);
    SchemePic[static_cast<size_t>(n)] = pic;
  }
  HintLbl = AddLabel("Click on a picture to choose a color scheme.", 240, 466 * 15, QColor(230, 230, 230));
  // Loading: the first-run look, scheme 1 chosen, the texts parsed, the previews started.
  AddOkButton(model_.FirstTime ? 248 * 15 : 190 * 15, 490 * 15);
  AddCancelButton(340 * 15, 490 * 15)->setVisible(!model_.FirstTime);
  SetCaption(QString::fromStdString(model_.Caption()));
  model_.Load();
  // Needs the model loaded, because it reads the chosen scheme's number.
  PlaceChooseLbl();
  RaiseFrame();
  timer_ = platform::ui::NewTimer(kPreviewMs, [this] { MakPicTimerTick(); });
  timer_->SetEnabled(true);
}

ColorSchemeFrm::~ColorSchemeFrm() = default;

void ColorSchemeFrm::PlaceChooseLbl() {
  ChooseLbl->move(PreviewAt(model_.Chosen) - QPoint(kFrame, kFrame));
  // Keeps the blue label under the previews, so that only its 7-pixel rim is seen.
  ChooseLbl->lower();
}

void ColorSchemeFrm::SchemePicClick(int n) {
  model_.Choose(n);
  PlaceChooseLbl();
}

void ColorSchemeFrm::MakPicTimerTick() {
  // The timer rests while a preview is painted, so a slow picture cannot pile up ticks. When the
  // model answers 0 it simply stays off.
  timer_->SetEnabled(false);
  const int n = model_.NextPreview();
  if (n == 0) return;
  const auto preview = PaintSchemePicture(master_, model_.Schemes[0], model_.Schemes[static_cast<size_t>(n)]);
  QPixmap face(kPicW, kPicH);
  face.fill(kGrey);
  QPainter p(&face);
  p.drawImage(QPoint((kPicW - preview.width) / 2, (kPicH - preview.height) / 2), FromPixels(preview));
  // The painter has to let go of the pixmap before the label takes it.
  p.end();
  SchemePic[static_cast<size_t>(n)]->setPixmap(face);
  if (n < 9) {
    timer_->SetEnabled(true);
  } else if (isVisible()) {
    // Stay above the other windows where it is, without taking the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Qt hides a window when its flags change, so it must be shown again.
    show();
  }
}

bool ColorSchemeFrm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress)
    for (int n = 1; n <= 9; ++n)
      if (watched == SchemePic[static_cast<size_t>(n)]) {
        SchemePicClick(n);
        return true;
      }
  return SkinnedDialog::eventFilter(watched, event);
}

void InstallColorSchemeChooser() {
  editor::core::SetColorSchemeChooser([]() -> std::optional<std::array<int32_t, 16>> {
    ColorSchemeModel model;
    model.OkClicked = false;
    // Set before the window is made, because its constructor reads it for the caption and the
    // buttons.
    model.FirstTime = true;
    ColorSchemeFrm window(model);
    platform::ui::RunModal(window);
    if (!model.OkClicked) return std::nullopt;
    ColorScheme chosen{};
    model.GetColorSchemeChosn(chosen);
    return chosen;
  });
}

}  // namespace editor::mainwindow::ui
