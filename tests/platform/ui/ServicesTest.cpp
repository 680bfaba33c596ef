/*
 * Checks the UI services that need no widgets: messages, clock, random numbers, timers, pointer
 * shapes and twips. Where a test creates a UiFakes, free functions such as MsgBox, Wait and
 * NewTimer reach the fakes, which the test scripts beforehand and inspects afterwards. The others
 * use the real random generator, a real timer on a Qt event loop, or plain arithmetic.
 */
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QCoreApplication>
#include <random>
#include <vector>

#include "fakes/UiFakes.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Timers.h"
#include "platform/ui/Twips.h"

namespace {

using namespace platform::ui;

TEST(Messages, EmptyTitleShowsTheProgramTitleAndAnswersComeFromTheScript) {
  qvtest::UiFakes f;
  f.messages.Allow();
  // Scripted answers are used in order, and the plain MsgBox takes none of them: No goes to
  // AskYesNo and Cancel to AskYesNoCancel.
  f.messages.Answer(MsgAnswer::No);
  f.messages.Answer(MsgAnswer::Cancel);
  EXPECT_EQ(MsgBox("Free disk space for this is low."), MsgAnswer::Ok);
  EXPECT_FALSE(AskYesNo("Save?", "Own title"));
  EXPECT_EQ(AskYesNoCancel("Line one\r\nLine two"), MsgAnswer::Cancel);
  ASSERT_EQ(f.messages.shown.size(), 3u);
  EXPECT_EQ(f.messages.shown[0].title, "Quilvatone Audio Editor");
  EXPECT_EQ(f.messages.shown[1].title, "Own title");
  EXPECT_EQ(f.messages.shown[1].buttons, MsgButtons::YesNo);
  EXPECT_EQ(f.messages.shown[2].text, "Line one\r\nLine two");
}

TEST(Messages, AnUnscriptedMessageFailsTheTestInsteadOfHanging) {
  // Passes only if the block gives exactly one failure whose text contains the message. The inner
  // comparison must therefore hold: an unscripted question still returns Cancel.
  EXPECT_NONFATAL_FAILURE(
      {
        qvtest::UiFakes f;
        EXPECT_EQ(AskYesNoCancel("Nobody expected me"), MsgAnswer::Cancel);
      },
      "Nobody expected me");
}

TEST(ClockAndRandom, FakesFixTimeAndNumbersAndSkipWaits) {
  qvtest::UiFakes f;
  f.clock.secondsSinceMidnight = 50000;
  f.random.values = {0.25f, 0.75f};
  // Moves the fake clock on by 200 ms, from 50000 to 50000.2 seconds, without waiting.
  Wait(200);
  EXPECT_DOUBLE_EQ(SecondsSinceMidnight(), 50000.2);
  EXPECT_EQ(f.clock.waitedMs, 200);
  EXPECT_FLOAT_EQ(Rnd(), 0.25f);
  EXPECT_FLOAT_EQ(Rnd(), 0.75f);
  // Once the list is used up, its last value repeats.
  EXPECT_FLOAT_EQ(Rnd(), 0.75f);
}

TEST(ClockAndRandom, RealRndStaysBelowOne) {
  auto r = Random::MakeDefault();
  r->Seed(7);
  for (int i = 0; i < 100000; ++i) {
    float x = r->Rnd();
    ASSERT_GE(x, 0.0f);
    ASSERT_LT(x, 1.0f);
  }
}

// The numbers are those of the standard 32-bit Mersenne Twister, its top 24 bits over 2^24,
// one at a time or in runs, from its first seed and after any other.
TEST(ClockAndRandom, RealRndDrawsTheMersenneTwistersNumbers) {
  auto r = Random::MakeDefault();
  std::mt19937 reference(12345u);
  // Dropping 8 bits leaves 24, which a float holds exactly. Nothing is rounded up to 1: the
  // largest result is 16777215 / 16777216.
  auto expected = [&reference] { return static_cast<float>(reference() >> 8) * (1.0f / 16777216.0f); };
  // The twister makes its numbers in blocks of 624, so 700 draws include a refill.
  for (int i = 0; i < 700; ++i) ASSERT_EQ(r->Rnd(), expected()) << i;
  for (uint32_t seed : {0u, 1u, 5489u, 4294967295u}) {
    r->Seed(seed);
    reference.seed(seed);
    std::vector<float> run(1500);
    // With the single draw after each run, the fills start 0, 2, 626 and 2127 numbers after the
    // seed. The run of 623 crosses the end of one block of 624 and that of 1500 crosses two.
    for (size_t size : {size_t{1}, size_t{623}, size_t{1500}, size_t{3}}) {
      r->Fill(run.data(), size);
      for (size_t i = 0; i < size; ++i) ASSERT_EQ(run[i], expected()) << seed << " " << size << " " << i;
      ASSERT_EQ(r->Rnd(), expected()) << seed;
    }
  }
}

TEST(Timers, FakeTimersTickOnCommandOnlyWhileEnabled) {
  qvtest::UiFakes f;
  int ticks = 0, once = 0;
  auto t = NewTimer(800, [&] { ++ticks; });
  // The last argument makes a timer that ticks once and then disables itself, so the second
  // FireAll leaves it at 1.
  auto s = NewTimer(10, [&] { ++once; }, true);
  // New timers start disabled, so nothing fires yet.
  EXPECT_EQ(f.timers.FireAll(), 0);
  t->SetEnabled(true);
  s->SetEnabled(true);
  EXPECT_EQ(f.timers.WithInterval(800), t.get());
  f.timers.FireAll();
  f.timers.FireAll();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(once, 1);
  EXPECT_FALSE(s->Enabled());
  s.reset();
  EXPECT_EQ(f.timers.Alive().size(), 1u);
}

TEST(Timers, RealTimerRunsOnTheEventLoop) {
  int argc = 0;
  QCoreApplication app(argc, nullptr);
  int ticks = 0;
  auto t = NewTimer(1, [&] {
    // Quitting inside the third tick ends exec before a fourth can come.
    if (++ticks == 3) QCoreApplication::quit();
  });
  t->SetEnabled(true);
  QCoreApplication::exec();
  EXPECT_EQ(ticks, 3);
}

TEST(Pointer, RememberAndRestoreNest) {
  qvtest::UiFakes f;
  auto& p = Pointers::Get();
  p.Set(PointerShape::Wait);
  // Remember stacks the current shape, first Wait and then Arrow. SizeWE is never remembered, so
  // the two restores bring back Arrow and then Wait.
  p.Remember();
  p.Set(PointerShape::Arrow);
  p.Remember();
  p.Set(PointerShape::SizeWE);
  p.Restore();
  EXPECT_EQ(p.Get(), PointerShape::Arrow);
  p.Restore();
  EXPECT_EQ(p.Get(), PointerShape::Wait);
}

TEST(Twips, ConvertsAtTheGivenDpiHalvesToEven) {
  // Without a dpi argument a pixel is 15 twips (1440 / 96), so 5430 gives 362. At 120 dpi it is 12
  // twips.
  EXPECT_EQ(TwipsToPixels(5430), 362);
  EXPECT_EQ(TwipsToPixels(3105), 207);
  EXPECT_EQ(TwipsToPixels(15), 1);
  EXPECT_EQ(TwipsToPixels(22.5), 2);  // 1.5 pixels rounds to even
  EXPECT_EQ(TwipsToPixels(37.5), 2);  // 2.5 pixels rounds to even
  EXPECT_EQ(TwipsToPixels(1440, 120), 120);
}

}  // namespace
