// The skinned push buttons: face tiling, hover tracking by capture, clicks, keys and focus.
#include <gtest/gtest.h>

#include "ControlFakes.h"
#include "editor/controls/PushButtonLogic.h"

namespace {

using editor::controls::MouseButton;
using editor::controls::PaintOp;
using editor::controls::PushButtonKind;
using editor::controls::PushButtonLogic;
using editor::controls::ResourceFrmEntry;

// Drives the button logic directly with pointer, key and focus calls, without a real window, and
// checks what it leaves behind: paint operations in a log, capture state in a fake host, and two
// event counters. The fixture builds a Text button, and tests or derived fixtures call Make again
// for another kind. Lengths are in twips, 15 to the pixel, so the 1275 × 375 button is 85 × 25
// pixels. Because construction and layout also paint, a test that needs a clean log has to clear
// it before the step it examines.
class PushButtonTest : public ::testing::Test {
 protected:
  PushButtonTest() { Make(PushButtonKind::Text); }
  // Replaces the current button with one that reports to the same log, host and counters. The
  // counters are not reset here, so a test that clicks before calling Make carries its count over.
  void Make(PushButtonKind kind) {
    log.Forget();
    button = std::make_unique<PushButtonLogic>(kind, log, host);
    button->Click = [this] { ++clicks; };
    button->MouseHover = [this] { ++hovers; };
    button->Resize(1275, 375);
    // Creating and resizing a button both paint, so the log is emptied here and a test starts with
    // only its own operations.
    log.Forget();
  }
  // The face's centre tiles drawn since the last Forget, by picture.
  size_t Drawn(const std::string& name) const { return log.Of(PaintOp::Kind::Draw, name).size(); }

  // The log and host are declared before the button because the button works on them: members are
  // destroyed in reverse order, so the button goes first.
  editor::controls::PaintLog log;
  qvtest::FakeControlHost host;
  std::unique_ptr<PushButtonLogic> button;
  int clicks = 0;
  int hovers = 0;
};

// The tiles cover the full width instead of stopping at the cap: the 29th starts at 28 × 45 =
// 1260, beyond the cap's left edge at 1275 - 45 = 1230. Resizing to the unchanged size still
// paints a complete face.
TEST_F(PushButtonTest, TheFaceIsTiledEvery45TwipsWithTheRightCapAt1230) {
  button->Resize(1275, 375);
  const auto tiles = log.Of(PaintOp::Kind::Draw, "picButtonCenter");
  ASSERT_EQ(tiles.size(), 29u);
  for (size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_EQ(tiles[i].rect.x, 45.0 * i);
    EXPECT_EQ(tiles[i].rect.w, 45);
    EXPECT_EQ(tiles[i].rect.h, 375);  // scaled to the face height
  }
  EXPECT_EQ(log.Of(PaintOp::Kind::Draw, "picButtonLeft").at(0).rect.x, 0);
  EXPECT_EQ(log.Of(PaintOp::Kind::Draw, "picButtonRight").at(0).rect.x, 1230);
  EXPECT_EQ(button->PaintState(), 0);  // a layout paints the normal face without a look
}

// Update centres the box: (1275 - 210) / 2 = 532.5 across and (375 - 225) / 2 = 75 down. Writing
// Caption changes only text and width, so the longer word grows to the right until the next Update
// centres it at (1275 - 630) / 2 = 322.5.
TEST_F(PushButtonTest, TheCaptionIsCentredAndKeepsItsLeftEdgeWhenWritten) {
  button->Update("OK");  // 14 × 15 pixels: 210 × 225 twips
  EXPECT_EQ(button->CaptionBox(), (editor::controls::Rect{532.5, 75, 210, 225}));
  button->Caption("Cancel");
  EXPECT_EQ(button->CaptionBox().x, 532.5);
  EXPECT_EQ(button->CaptionBox().w, 630);
  EXPECT_EQ(log.Of(PaintOp::Kind::Label, "lblCaption").back().text, "Cancel");
  button->Update("Cancel");
  EXPECT_EQ(button->CaptionBox().x, 322.5);
}

// Hover needs the capture first, so that the button also hears of the pointer leaving. The event
// and the look are separate: a further move inside raises MouseHover again, but the face is
// painted only when the look changes.
TEST_F(PushButtonTest, TheFirstMoveOnlyCapturesAndTheSecondShowsHover) {
  button->MouseMove(100, 100);
  EXPECT_TRUE(host.holdsCapture);
  EXPECT_TRUE(log.ops.empty());
  EXPECT_EQ(hovers, 0);
  button->MouseMove(110, 100);
  EXPECT_EQ(hovers, 1);
  EXPECT_EQ(button->PaintState(), PushButtonLogic::kHover);
  EXPECT_EQ(Drawn("picButtonUpCenter"), 29u);
  log.Forget();
  button->MouseMove(120, 100);  // hover again: event raised, nothing repainted
  EXPECT_EQ(hovers, 2);
  EXPECT_TRUE(log.ops.empty());
}

// A move inside replaces the pressed look with hover although the button is still down, and the
// release must click all the same. The release also ends tracking and gives the capture back.
TEST_F(PushButtonTest, PressMoveInsideReleaseClicksOnceAndEndsNormal) {
  button->MouseMove(100, 100);
  button->MouseDown(MouseButton::Left, 100, 100);
  EXPECT_EQ(button->PaintState(), PushButtonLogic::kPressed);
  button->MouseMove(105, 100);
  EXPECT_EQ(button->PaintState(), PushButtonLogic::kHover);
  button->MouseUp(MouseButton::Left, 105, 100);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->PaintState(), PushButtonLogic::kNormal);
  EXPECT_FALSE(button->IsTracking());
  EXPECT_FALSE(host.holdsCapture);
}

// The second move is there to get past the capturing one into hover. No MouseUp follows the move
// to x = -15, because without the capture the button would not receive it.
TEST_F(PushButtonTest, PressMoveOutsideReleaseElsewhereRaisesNoClick) {
  button->MouseMove(100, 100);
  button->MouseMove(100, 100);
  button->MouseDown(MouseButton::Left, 100, 100);
  button->MouseMove(-15, 100);  // the capture is released: the release goes elsewhere
  EXPECT_EQ(button->PaintState(), PushButtonLogic::kNormal);
  EXPECT_FALSE(host.holdsCapture);
  EXPECT_EQ(clicks, 0);
}

// The point (10, 10) lies on the face, left of the caption box that starts at 532.5, and a release
// there ends normal. The same release inside the caption box ends in hover, so the two areas must
// stay distinct. No move precedes these presses, which shows that a click does not depend on an
// earlier capture.
TEST_F(PushButtonTest, EveryMouseButtonClicksAndAReleaseOverTheCaptionLeavesHover) {
  button->Update("OK");
  for (MouseButton b : {MouseButton::Right, MouseButton::Middle}) {
    button->MouseDown(b, 10, 10);
    button->MouseUp(b, 10, 10);
  }
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(button->PaintState(), PushButtonLogic::kNormal);
  const auto c = button->CaptionBox();
  // One twip inward from the corner keeps the point clearly inside the box and off its border.
  button->MouseDown(MouseButton::Left, c.x + 1, c.y + 1);
  button->MouseUp(MouseButton::Left, c.x + 1, c.y + 1);
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(button->PaintState(), PushButtonLogic::kHover);
}

// Layout repaints the face but leaves the remembered look alone. The move to 101 therefore finds
// hover already current and draws nothing, and only leaving and returning brings the hover tiles
// back.
TEST_F(PushButtonTest, UpdateWhileHoveredShowsTheNormalFaceUntilAnotherLookIsPainted) {
  button->MouseMove(100, 100);
  button->MouseMove(100, 100);
  log.Forget();
  button->Update("OK");
  // Update lays the button out again: the caption centred and the whole normal face.
  EXPECT_EQ(Drawn("picButtonCenter"), 29u);
  EXPECT_EQ(Drawn("picButtonUpCenter"), 0u);
  EXPECT_EQ(log.Of(PaintOp::Kind::Draw, "picButtonLeft").size(), 1u);
  EXPECT_EQ(log.Of(PaintOp::Kind::Draw, "picButtonRight").at(0).rect.x, 1230);
  const auto caption = log.Of(PaintOp::Kind::Label, "lblCaption");
  ASSERT_EQ(caption.size(), 1u);
  EXPECT_EQ(caption[0].text, "OK");
  EXPECT_EQ(caption[0].rect, (editor::controls::Rect{532.5, 75, 210, 225}));
  log.Forget();
  button->MouseMove(101, 100);
  EXPECT_EQ(Drawn("picButtonUpCenter"), 0u);
  button->MouseMove(2000, 100);  // leaving paints normal …
  button->MouseMove(100, 100);   // … coming back captures …
  button->MouseMove(100, 100);   // … and hover shows again
  EXPECT_EQ(Drawn("picButtonUpCenter"), 29u);
}

// Key codes 13 and 32 are Enter and Space. The empty log shows that a click by key does not flash
// the pressed look.
TEST_F(PushButtonTest, EnterClicksAndSpaceDoesNot) {
  button->KeyDown(13);
  button->KeyDown(32);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.ops.empty());
}

TEST_F(PushButtonTest, FocusShowsHoverAndLosingItShowsNormal) {
  button->FocusIn();
  EXPECT_EQ(button->PaintState(), PushButtonLogic::kHover);
  button->FocusOut();
  EXPECT_EQ(button->PaintState(), PushButtonLogic::kNormal);
}

// The close box changes its picture for the middle button too, but clicks for left and right only.
// It also ignores Enter and raises no MouseHover, unlike the Text kind.
TEST_F(PushButtonTest, CloseBoxClicksOnLeftOrRightAndShowsHoverAfter) {
  Make(PushButtonKind::Close);
  for (MouseButton b : {MouseButton::Left, MouseButton::Right}) {
    button->MouseDown(b, 100, 100);
    EXPECT_EQ(log.Of(PaintOp::Kind::Show, "picWinClose").back().entry, "picCloseDown");
    button->MouseUp(b, 100, 100);
    EXPECT_EQ(log.Of(PaintOp::Kind::Show, "picWinClose").back().entry, "picCloseUp");
  }
  EXPECT_EQ(clicks, 2);
  button->MouseDown(MouseButton::Middle, 100, 100);
  EXPECT_EQ(log.Of(PaintOp::Kind::Show, "picWinClose").back().entry, "picCloseDown");
  button->MouseUp(MouseButton::Middle, 100, 100);
  EXPECT_EQ(log.Of(PaintOp::Kind::Show, "picWinClose").back().entry, "picCloseUp");
  EXPECT_EQ(clicks, 2);
  button->MouseMove(100, 100);
  button->MouseMove(100, 100);
  button->KeyDown(13);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(hovers, 0);
}

// Uses a second button on the fixture's log, since Make would have discarded the operation under
// test. The picture's 27 × 20 pixels give the 405 × 300 rectangle.
TEST_F(PushButtonTest, CloseBoxShowsItsNormalPictureWhenCreated) {
  log.Forget();
  PushButtonLogic close(PushButtonKind::Close, log, host);
  ASSERT_EQ(log.ops.size(), 1u);
  EXPECT_EQ(log.ops[0].entry, "picClose");
  EXPECT_EQ(log.ops[0].rect, (editor::controls::Rect{0, 0, 405, 300}));
  EXPECT_EQ(close.PaintState(), 0);
}

class ImageButtonTest : public PushButtonTest {
 protected:
  // The base constructor has already built a Text button, which Make replaces. The log is not
  // cleared after Update, so a test can still read the icon's first painting from it.
  ImageButtonTest() {
    Make(PushButtonKind::Image);
    button->Update("Add", &ResourceFrmEntry("picAddFile"), &ResourceFrmEntry("picAddFileUp"),
                   &ResourceFrmEntry("picAddFileDown"));
  }
};

// The caption's left edge is counted from the icon's width, not from its right edge: 525 + 75 =
// 600, which leaves 60 twips after the icon ends at 540.
TEST_F(ImageButtonTest, TheIconSitsAt15TwipsAndTheCaptionAfterIt) {
  const auto icon = log.Of(PaintOp::Kind::Show, "picImg").back();
  EXPECT_EQ(icon.entry, "picAddFile");
  EXPECT_EQ(icon.rect, (editor::controls::Rect{15, 15, 525, 360}));
  EXPECT_EQ(button->CaptionBox().x, 525 + 75);
}

// The icon covers x from 15 to 540, so x = 100 is on it and x = 900 is on the bare face. Until the
// face has captured, moves on the icon only raise the event; afterwards the same point gets the
// full hover, pressed and normal sequence.
TEST_F(ImageButtonTest, MovesOverTheIconBeforeTheFaceRaiseHoverWithoutTheLook) {
  log.Forget();
  button->MouseMove(100, 100);
  button->MouseMove(120, 100);
  EXPECT_EQ(hovers, 2);
  EXPECT_FALSE(host.holdsCapture);
  EXPECT_TRUE(log.ops.empty());
  button->MouseMove(900, 100);  // over the face: captures
  button->MouseMove(100, 100);  // the face holds the capture now: hover look with its icon
  EXPECT_EQ(button->PaintState(), PushButtonLogic::kHover);
  EXPECT_EQ(log.Of(PaintOp::Kind::Show, "picImg").back().entry, "picAddFileUp");
  button->MouseDown(MouseButton::Left, 100, 100);
  EXPECT_EQ(log.Of(PaintOp::Kind::Show, "picImg").back().entry, "picAddFileDown");
  button->MouseUp(MouseButton::Left, 100, 100);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(log.Of(PaintOp::Kind::Show, "picImg").back().entry, "picAddFile");
}

// Enter is sent after the focus has gone, so the click depends on the key call alone and not on a
// remembered focus state.
TEST_F(ImageButtonTest, LosingTheFocusShowsTheNormalLook) {
  button->FocusIn();
  button->FocusOut();
  EXPECT_EQ(button->PaintState(), PushButtonLogic::kNormal);
  button->KeyDown(13);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
