// The application's palette set by the start-up main runs: message boxes, the file dialogs and the
// plain-style dialogs take the skinned dialogs' colours.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QRegion>
#include <QMessageBox>
#include <QTimer>

#include "EditorStart.h"
#include "editor/controls/SkinCatalog.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/core/CheckDx7Model.h"
#include "editor/core/Neighbours.h"
#include "editor/core/SaveDialogModel.h"
#include "editor/bookmarks/BokMrkChosModel.h"
#include "editor/controls/TextQuestion.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/core/Guides.h"
#include "editor/core/SelConfModel.h"
#include "editor/core/base/Settings.h"
#include "editor/files/commands/BatchModels.h"
#include "editor/files/FileNewModel.h"
#include "editor/files/LoadRawModel.h"
#include "editor/files/Mp3ParamModel.h"
#include "editor/files/WmaModels.h"
#include "editor/mainwindow/AboutModel.h"
#include "editor/store/document/UndoClearModel.h"
#include "editor/tabmenu/ui/UserGuideFrm.h"
#include "editor/tags/ID3Model.h"
#include "platform/ui/ModalPresenter.h"
#include "editor/files/EncChoseAppModel.h"
#include "editor/store/ChkDskSpcModel.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/files/ui/WmaFrms.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ModalPresenter.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Notices.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

using namespace editor::core;

// The window's colour: the mean of the red, green and blue levels over the pixels of Window's grab
// Picture, leaving out its texts and pictures (the labels) and its standard buttons and option
// buttons with their captions, which are not the window's colour.
double MeanLevel(const QWidget& window, const QImage& picture) {
  const QImage img = picture.convertToFormat(QImage::Format_RGB32);
  QRegion texts;
  for (const QLabel* l : window.findChildren<QLabel*>())
    if (l->isVisible()) texts += QRect(l->mapTo(&window, QPoint(0, 0)), l->size());
  for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
    if (b->isVisible()) texts += QRect(b->mapTo(&window, QPoint(0, 0)), b->size());
  double sum = 0;
  int count = 0;
  for (int y = 0; y < img.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      if (texts.contains(QPoint(x, y))) continue;
      sum += qRed(line[x]) + qGreen(line[x]) + qBlue(line[x]);
      ++count;
    }
  }
  return count == 0 ? -1 : sum / (3.0 * count);
}

// The body colour of the skinned dialogs, read from a generated dialog background.
double SkinnedBackground() {
  const QImage& back = editor::controls::skins::SkinPicture(editor::controls::FindSkin("BatchConvFrm", "Picture"));
  const QColor body = back.pixelColor(back.width() / 2, back.height() / 2);
  return (body.red() + body.green() + body.blue()) / 3.0;
}

class SkinLook : public qvtest::EditorStartTest {
 protected:
  // Grabs the modal widget the next event loop shows to the screenshot Name, measures it and
  // closes it.
  void GrabNextModal(const std::string& name) {
    QTimer::singleShot(0, [this, name] {
      QWidget* shown = QApplication::activeModalWidget();
      ASSERT_NE(shown, nullptr) << name;
      shown->ensurePolished();
      const QImage picture = shown->grab().toImage();
      EXPECT_FALSE(qvtest::SaveScreenshot(picture, name).isEmpty());
      means[name] = MeanLevel(*shown, picture);
      if (auto* dialog = qobject_cast<QDialog*>(shown)) dialog->reject();
    });
  }
  // The grab of a dialog the modal runner is handed, measured under Name.
  void MeasureModal(const std::string& name) {
    platform::ui::SetModalRunner([this, name](QDialog& shown) {
      // Its colours come from the application, not from a palette of its own.
      EXPECT_FALSE(shown.testAttribute(Qt::WA_SetPalette)) << name;
      shown.show();
      means[name] = MeanLevel(shown, shown.grab().toImage());
      shown.hide();
    });
  }
  std::map<std::string, double> means;
};

TEST_F(SkinLook, StandardWindowsTakeTheSkinnedDialogsColours) {
  ASSERT_TRUE(Start());
  const QPalette pal = QApplication::palette();
  EXPECT_EQ(pal.color(QPalette::Window), QColor(65, 65, 65));
  EXPECT_EQ(pal.color(QPalette::WindowText), QColor(204, 204, 204));
  EXPECT_EQ(pal.color(QPalette::Base), QColor(97, 97, 97));
  EXPECT_EQ(pal.color(QPalette::Text), QColor(204, 204, 204));
  EXPECT_EQ(pal.color(QPalette::Highlight), QColor(255, 153, 51));
  EXPECT_NE(pal.color(QPalette::Disabled, QPalette::WindowText), pal.color(QPalette::WindowText));

  // The real message box and save dialog, as the program shows them.
  auto fakeMessages = platform::ui::Messages::Install(nullptr);
  auto fakeNotices = platform::ui::Notices::Install(nullptr);
  auto fakeDialogs = platform::ui::CommonDialogs::Install(nullptr);
  auto fakeMenus = platform::ui::PopupMenus::Install(nullptr);
  auto fakePointer = platform::ui::Pointers::Install(nullptr);
  auto fakeClipboard = platform::ui::Clipboards::Install(nullptr);
  platform::ui::InstallWidgetServices();
  GrabNextModal("MsgBox-Exclamation");
  platform::ui::Messages::Get().Show("The file could not be saved.\nThe disk is full.", "Quilvatone Audio Editor",
                                     platform::ui::MsgButtons::OkCancel, platform::ui::MsgIcon::Exclamation);
  GrabNextModal("SaveFileDialog");
  platform::ui::FileDialogOptions save;
  save.title = "Save As";
  save.initialDir = dir;
  save.filter = "Wave files (*.wav)|*.wav|All files (*.*)|*.*";
  save.filterIndex = 1;
  save.fileName = "song.wav";
  EXPECT_FALSE(platform::ui::CommonDialogs::Get().SaveFile(save, nullptr).has_value());
  platform::ui::Messages::Install(std::move(fakeMessages));
  platform::ui::Notices::Install(std::move(fakeNotices));
  platform::ui::CommonDialogs::Install(std::move(fakeDialogs));
  platform::ui::PopupMenus::Install(std::move(fakeMenus));
  platform::ui::Pointers::Install(std::move(fakePointer));
  platform::ui::Clipboards::Install(std::move(fakeClipboard));

  // The plain-style dialogs the start-up installed.
  MeasureModal("CheckDx7Frm");
  CheckDx7Model dx;
  dx.Load(8);
  platform::ui::ShowModal(dx);
  MeasureModal("SaveDialogFrm");
  SaveDialogPresenters::Get().Ask(SaveDialogModel::Question("song.wav"));
  MeasureModal("WmaParamFrm");
  int32_t bitRate = 0;
  editor::files::OpenSaveClass().AskWmaParams(44100, 2, bitRate);
  platform::ui::SetModalRunner({});

  const double skinned = SkinnedBackground();
  EXPECT_NEAR(skinned, 65, 3);
  for (const char* name : {"MsgBox-Exclamation", "SaveFileDialog", "CheckDx7Frm", "SaveDialogFrm", "WmaParamFrm"}) {
    ASSERT_TRUE(means.count(name)) << name << " was not shown";
    EXPECT_NEAR(means[name], skinned, 10) << name;
  }
}

// The other plain-style dialogs (a title bar and standard controls, no skin) shown through their
// presenters in the real start-up: the disk-space question, the bookmark load choice and the
// encoder location.
TEST_F(SkinLook, PlainStyleDialogsTakeThePaletteOfTheStartUp) {
  ASSERT_TRUE(Start());
  MeasureModal("ChkDskSpcFrm");
  {
    editor::store::ChkDskSpcModel space(4 << 20, 8 << 20, 10 << 20);
    editor::store::DiskSpaceDialogs::Get().ShowModal(space);
  }
  MeasureModal("BokMrkChosFrm");
  editor::bookmarks::BokMrkChosModel choice;
  choice.MsgLbl = editor::bookmarks::BokMrkChosModel::LoadMessage(3, 5, 0);
  editor::bookmarks::BokMrkChosPresenters::Get().ShowModal(choice);
  MeasureModal("EncChoseAppFrm");
  editor::files::EncChoseAppModel encoder;
  encoder.InitilizeForm();
  editor::files::EncChoseAppDialogs::Get().ShowModal(encoder);
  platform::ui::SetModalRunner({});

  const double skinned = SkinnedBackground();
  for (const char* name : {"ChkDskSpcFrm", "BokMrkChosFrm", "EncChoseAppFrm"}) {
    ASSERT_TRUE(means.count(name)) << name << " was not shown";
    EXPECT_NEAR(means[name], skinned, 10) << name;
  }
}

// The dialogs the editor had built with their own title strips, drag handles and close boxes, each
// shown through its presenter in the real start-up: a skinned one is now the shared frame, one
// drawn by the window system (title bar, standard controls) has the start-up's window colour, and
// none is a frameless window of its own making.
TEST_F(SkinLook, EachFormerlyHandBuiltDialogIsTheSharedFrameOrPlainInTheStartUpColours) {
  ASSERT_TRUE(Start());
  std::map<std::string, std::string> kinds;  // class name: "frame", "plain" or "own"
  platform::ui::SetModalRunner([&](QDialog& shown) {
    const bool frame = qobject_cast<editor::controls::ui::SkinnedDialog*>(&shown) != nullptr;
    const bool plain = !(shown.windowFlags() & Qt::FramelessWindowHint) &&
                       shown.palette().color(QPalette::Window) == QApplication::palette().color(QPalette::Window);
    kinds[shown.metaObject()->className()] = frame ? "frame" : plain ? "plain" : "own";
    shown.hide();
  });

  editor::files::FileNewModel fileNew;
  editor::files::FileNewDialogs::Get().ShowModal(fileNew);
  const std::string tagged = Path("tagged.mp3");
  qvtest::WriteFile(tagged, std::string(1000, '\x55'));
  editor::tags::ID3Model tags;
  tags.LoadFile(tagged);
  editor::tags::TagEditorPresenters::Get().ShowModal(tags);
  editor::store::UndoClearModel undoClear;
  editor::store::UndoClearDialogs::Get().ShowModal(undoClear);
  SelConfModel selConf;
  SelConfPresenters::Get().ShowModal(selConf);
  editor::mainwindow::AboutModel about;
  editor::mainwindow::AboutPresenters::Get().ShowModal(about);
  editor::files::Mp3ParamModel mp3;
  editor::files::Mp3ParamDialogs::Get().ShowModal(mp3);
  editor::files::WmaParamModel wmaParam;
  editor::files::WmaParamDialogs::Get().ShowModal(wmaParam);
  editor::files::WmaProfileDialogs::Get().ShowModal(editor::files::WmaProfileModel::Instance());
  editor::files::commands::BatchFileListModel batchList;
  batchList.Load();
  platform::ui::ModalPresenters<editor::files::commands::BatchFileListModel>::Get().Show(batchList);
  editor::files::commands::BatchConvModel batchConv;
  batchConv.FileTypCmb = 2;
  batchConv.FileTypFromLbl = "wav";
  platform::ui::ModalPresenters<editor::files::commands::BatchConvModel>::Get().Show(batchConv);
  editor::controls::AskText("Rename", "New name:", "song");
  editor::controls::AskText("Change Volume", "Volume in percent:", "100", editor::controls::QuestionSlider{0, 200, 100});
  editor::files::LoadRawModel raw;
  editor::files::RawFormatDialogs::Get().ShowModal(raw);
  editor::files::EncChoseAppModel encoder;
  encoder.InitilizeForm();
  editor::files::EncChoseAppDialogs::Get().ShowModal(encoder);
  {
    editor::store::ChkDskSpcModel space(4 << 20, 8 << 20, 10 << 20);
    editor::store::DiskSpaceDialogs::Get().ShowModal(space);
  }
  editor::bookmarks::BokMrkChosModel choice;
  editor::bookmarks::BokMrkChosPresenters::Get().ShowModal(choice);
  // The tip windows, the real ones in place of the start-up test's scripted tips.
  auto scripted = editor::core::UserGuidePresenters::Install(nullptr);
  editor::tabmenu::InstallUserGuideWindows();
  Settings().ShowNewUserGuide = true;
  ShowUserGuide("A tip shown as text.", "", true, false);
  ShowUserGuide("Recording Done", "", true, true);
  editor::core::UserGuidePresenters::Install(std::move(scripted));
  CheckDx7Model dx;
  dx.Load(8);
  platform::ui::ShowModal(dx);
  SaveDialogPresenters::Get().Ask(SaveDialogModel::Question("song.wav"));
  platform::ui::SetModalRunner({});

  std::map<std::string, std::string> expected;
  for (const char* name : {
           "editor::files::ui::FileNewFrm",
           "editor::tags::ID3Frm",
           "editor::store::UndoClearFrm",
           "editor::editing::SelConfFrm",
           "editor::mainwindow::ui::About_Frm",
           "editor::files::ui::Mp3ParamFrm",
           "editor::files::ui::WmaProfileFrm",
           "editor::files::commands::ui::BatchFileListFrm",
           "editor::files::commands::ui::BatchConvFrm",
           "editor::controls::ui::InputBoxFrm",
           "editor::controls::ui::InputBoxSliderFrm",
           "editor::tabmenu::UserGuideFrm",
           "editor::tabmenu::UserGuideFrmImg"})
    expected[name] = "frame";
  for (const char* name : {
           "editor::files::ui::WmaParamFrm",
           "editor::files::ui::LoadRawFrm",
           "editor::files::ui::EncChoseAppFrm",
           "editor::store::ChkDskSpcFrm",
           "editor::bookmarks::BokMrkChosFrm",
           "editor::core::ui::CheckDx7Frm",
           "editor::editwindow::ui::SaveDialogFrm"})
    expected[name] = "plain";
  EXPECT_EQ(kinds, expected);
}

}  // namespace
