// The bookmark load question, clicked for real (offscreen) over a slot's list.
#include <QApplication>
#include <QtTest>

#include "editor/bookmarks/BokMrkChosModel.h"
#include "editor/bookmarks/BookmarkListOps.h"
#include "editor/bookmarks/OpenSaveBookClass.h"
#include "editor/bookmarks/ui/BokMrkChosFrm.h"
#include "editor/controls/ui/SkinLook.h"
#include "editor/core/base/TempFolders.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "fakes/UiFakes.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTempFolder.h"
#include "support/Screenshot.h"

using namespace editor::core;
using namespace editor::bookmarks;

namespace {

// From and To share one position, so this is a point bookmark of type 1; a range would need type
// 2.
BookmarkRec Point(const std::string& name, int32_t at) {
  BookmarkRec b;
  b.Name = name;
  b.Type = 1;
  b.PositionFrom = b.PositionTo = at;
  b.Height = 80;
  return b;
}

// Slot No of Length silent samples holding Count bookmarks inside it.
void MakeSlot(int32_t no, int32_t length, int32_t count) {
  // Slots are indexed by their own number, so slot 2 needs three entries. The vector grows only
  // when No is above the count, so rebuilding slot 1 later keeps slot 2 and its bookmarks.
  if (MonkSlotCount < no) {
    MonkSlots.resize(static_cast<size_t>(no) + 1);
    MonkSlotCount = no;
  }
  auto doc = std::make_shared<editor::store::FileMemoClass>();
  doc->ThisMonkNo = no;
  doc->WavFmtChannel = 1;
  doc->WavFmtBits = 16;
  doc->WavFmtFreq = 8000;
  editor::store::BlkCarrBuffClass left;
  left.ReDimSize(length);
  doc->SwitchUndoOff = true;
  doc->WaveDataInsert(1, 1, &left, nullptr, "", false);
  doc->SwitchUndoOff = false;
  MonkSlot& s = MonkSlots[static_cast<size_t>(no)];
  // Wiping the slot first drops the bookmarks and flags an earlier test left; the file and the new
  // list must come after it.
  s = MonkSlot{};
  s.FileMemo = doc;
  // Count 3 gives points at 10, 20 and 30, well inside the 1000 samples of slot 1.
  for (int32_t k = 1; k <= count; ++k) AppendBookmark(s, Point("b" + std::to_string(k), k * 10));
}

}  // namespace

class BokMrkChosFrmTest : public QObject {
  Q_OBJECT
  std::unique_ptr<qvtest::UiFakes> ui_;
  std::string file_;

  // Loads the five-bookmark file into slot 1 (three bookmarks), the question answered by Act.
  void LoadWith(const std::function<void(BokMrkChosFrm&)>& act) {
    // The runner stands in for the dialog's modal loop, so Act has to press a button or close the
    // window itself. A failed QVERIFY here leaves only this lambda, and the load then carries on.
    platform::ui::SetModalRunner([&](QDialog& d) {
      auto& frm = dynamic_cast<BokMrkChosFrm&>(d);
      QVERIFY(frm.isVisible());
      act(frm);
    });
    OpenSaveBookClass().LoadTimeLine(file_, 1);
    // The runner holds Act by reference, so it is taken out before Act goes out of scope.
    platform::ui::SetModalRunner({});
  }

 private slots:
  void initTestCase() {
    editor::controls::ui::ApplySkinLook();  // the look the start-up gives every window
    ui_ = std::make_unique<qvtest::UiFakes>();
    InstanceTempFolder = qvtest::NewQtTestFolder("instance");
    MemoryBudget = 10'000'000;
    editor::store::InstallStore(std::make_unique<editor::store::BlockStore>(InstanceTempFolder, MemoryBudget));
    InstallBokMrkChosDialog();
    // Five bookmarks, two of them past the end of a 1000-sample file.
    ResetMonkSlots();
    // Slot 2 is long enough for all five positions. Slot 1 has 1000 samples, so on loading there
    // 5000 and 6000 fall past its end.
    MakeSlot(2, 100000, 0);
    MonkSlot& src = MonkSlots[2];
    for (int32_t at : {100, 200, 300, 5000, 6000}) AppendBookmark(src, Point("n" + std::to_string(at), at));
    file_ = qvtest::NewQtTestFolder("files") + "/five.QvBok";
    QVERIFY(OpenSaveBookClass().SaveTimeLine(file_, 2));
  }
  // Qt Test calls this before each test function, so every test starts from three bookmarks. The
  // current bookmark 2 and the set flag differ from what replacing leaves, 0 and false, so both
  // outcomes can be told apart.
  void init() {
    MakeSlot(1, 1000, 3);
    MonkSlots[1].CurrentBookmark = 2;
    MonkSlots[1].BookmarksChanged = true;
  }
  void cleanupTestCase() {
    BokMrkChosPresenters::Install(nullptr);
    // The slots let go of their files while the store is still installed.
    ResetMonkSlots();
    editor::store::InstallStore(nullptr);
    ui_.reset();
  }

  void showsTheMessageAndOkAdds() {
    LoadWith([](BokMrkChosFrm& f) {
      QCOMPARE(f.windowTitle(), QString(" Adding New Bookmarks:"));
      QCOMPARE(f.MsgLbl->text(), QString("Currently 3 bookmarks exists. 5 new  bookmarks being loaded "
                                         "out of which 2 are out of limit or invalid."));
      QVERIFY(f.AddOpn1->isChecked());
      // The layout's size, wider only by what the second option's caption needs to show whole
      // with the left margin on its right.
      QCOMPARE(f.height(), 128);
      QVERIFY(f.width() >= 274);
      for (QRadioButton* o : {f.AddOpn1, f.AddOpn2}) {
        QVERIFY(o->width() >= o->sizeHint().width());
        QVERIFY(o->geometry().right() + f.AddOpn1->x() <= f.width());
      }
      QVERIFY(f.CancelBtn->geometry().right() < f.width() - 4);
      QVERIFY(!qvtest::SaveScreenshot(&f, "BokMrkChosFrm").isEmpty());
      QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    });
    // 3 + 5 = 8: the two bookmarks past the end are counted in the message but are added all the
    // same.
    QCOMPARE(MonkSlots[1].BookmarkCount, 8);
    QCOMPARE(MonkSlots[1].CurrentBookmark, 2);
    QVERIFY(MonkSlots[1].BookmarksChanged);
  }

  void theSecondOptionReplaces() {
    LoadWith([](BokMrkChosFrm& f) {
      QTest::mouseClick(f.AddOpn2, Qt::LeftButton);
      QVERIFY(f.AddOpn2->isChecked() && !f.AddOpn1->isChecked());
      QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    });
    QCOMPARE(MonkSlots[1].BookmarkCount, 5);
    QCOMPARE(MonkSlots[1].CurrentBookmark, 0);
    QVERIFY(!MonkSlots[1].BookmarksChanged);
  }

  // The second option is ticked before Cancel, so a load that went ahead would show as 5
  // bookmarks. The slot isn't rebuilt between the three ways out, so each one relies on the one
  // before having changed nothing.
  void cancelAndTheCloseBoxLeaveTheList() {
    LoadWith([](BokMrkChosFrm& f) {
      QTest::mouseClick(f.AddOpn2, Qt::LeftButton);
      QTest::mouseClick(f.CancelBtn, Qt::LeftButton);
    });
    QCOMPARE(MonkSlots[1].BookmarkCount, 3);
    LoadWith([](BokMrkChosFrm& f) { f.close(); });
    QCOMPARE(MonkSlots[1].BookmarkCount, 3);
    LoadWith([](BokMrkChosFrm& f) { QTest::keyClick(&f, Qt::Key_Escape); });
    QCOMPARE(MonkSlots[1].BookmarkCount, 3);
    QCOMPARE(MonkSlots[1].CurrentBookmark, 2);
  }
};

QTEST_MAIN(BokMrkChosFrmTest)
#include "BokMrkChosFrmTest.moc"
