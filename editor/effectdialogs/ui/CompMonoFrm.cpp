/*
 * Shows three options in a fixed-size dialog and records the choice in the model. Switching an
 * option writes it to the model at once; Ok and Cancel then mark the model before they end the
 * dialog. An event filter on the dialog and its controls watches mouse moves without consuming
 * them.
 */
#include "editor/effectdialogs/ui/CompMonoFrm.h"

#include <QKeyEvent>

#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/core/Guides.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::effectdialogs::ui {

using platform::ui::PlaceTwips;

CompMonoFrm::CompMonoFrm(CompMonoModel& model, QWidget* parent)
    : QDialog(parent ? parent : platform::ui::OwnerWindow()), model_(model) {
  setObjectName("CompMonoFrm");
  setWindowTitle(QStringLiteral("Convert to Mono"));
  // A title bar without close, minimize or maximize boxes.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  editor::controls::ui::ApplySkinPalette(*this);
  setFixedSize(platform::ui::TwipsToPixelsX(2850, this), platform::ui::TwipsToPixelsY(2280, this));
  // Without tracking, Qt reports moves only while a mouse button is held, and the guide line would
  // not clear on a plain move.
  setMouseTracking(true);

  StereoLbl = new QLabel(QStringLiteral("Choose your option:"), this);
  StereoLbl->setObjectName("StereoLbl");
  PlaceTwips(StereoLbl, 360, 180);
  StereoLbl->adjustSize();  // the caption's own width: the font's metrics, not the designed twips
  for (int i = 0; i < 3; ++i) {
    MonoOpn[static_cast<size_t>(i)] =
        new QRadioButton(QString::fromUtf8(CompMonoModel::MonoOpnCaptions[static_cast<size_t>(i)]), this);
    MonoOpn[static_cast<size_t>(i)]->setObjectName(QStringLiteral("MonoOpn%1").arg(i));
    // The options stand 360 twips apart, at 540, 900 and 1260.
    PlaceTwips(MonoOpn[static_cast<size_t>(i)], 360, 540 + 360 * i);
    MonoOpn[static_cast<size_t>(i)]->adjustSize();
    // The group id equals the option's index, which is the value the toggle handler stores.
    group_.addButton(MonoOpn[static_cast<size_t>(i)], i);
  }
  // An index outside 0..2 falls back to the first option, which also keeps the array access in
  // bounds.
  MonoOpn[static_cast<size_t>(model_.MonoOpn >= 0 && model_.MonoOpn < 3 ? model_.MonoOpn : 0)]->setChecked(true);
  connect(&group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    // A change signals twice, once for the button switched off; only the one switched on is
    // stored.
    if (on) model_.MonoOpn = id;
  });
  OkBtn = new QPushButton(QStringLiteral("Ok"), this);
  OkBtn->setObjectName("OkBtn");
  PlaceTwips(OkBtn, 780, 1740, 855, 315);
  OkBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  CancelBtn->setObjectName("CancelBtn");
  PlaceTwips(CancelBtn, 1800, 1740, 855, 315);
  connect(OkBtn, &QPushButton::clicked, this, [this] {
    // The model is marked before done(), which emits finished() and lets a waiting exec() return
    // to the caller.
    model_.Ok();
    hide();
    done(QDialog::Accepted);
  });
  connect(CancelBtn, &QPushButton::clicked, this, &CompMonoFrm::reject);
  for (QWidget* w : std::initializer_list<QWidget*>{StereoLbl, MonoOpn[0], MonoOpn[1], MonoOpn[2], OkBtn, CancelBtn}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  installEventFilter(this);
}

// QDialog calls this for Escape too, so the key and the Cancel button mark the model in the same
// way.
void CompMonoFrm::reject() {
  model_.Cancel();
  hide();
  done(QDialog::Rejected);
}

void CompMonoFrm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    platform::help::ShowHelpTopic(platform::help::kTopicCompMonoFrm);
    return;
  }
  // The base class handles Escape and lets Enter press the default button.
  QDialog::keyPressEvent(event);
}

bool CompMonoFrm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) editor::core::ShowStatusGuide("");
  return QDialog::eventFilter(watched, event);
}

}  // namespace editor::effectdialogs::ui
