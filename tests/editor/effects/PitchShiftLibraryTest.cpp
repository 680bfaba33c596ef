// Pitch shift over the real service library, copied into the program folder (a program of its
// own: the library a process opens first stays).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "PitchServiceFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/effectdialogs/EntPitchShiftModel.h"
#include "editor/effectdialogs/EntTimeStretchModel.h"
#include "editor/effects/EffectCommands.h"
#include "editor/effects/algorithms/PitchShift.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "fakes/ScriptedPresenter.h"
#include "support/Listening.h"
#include "support/ReferenceVocoder.h"

namespace {

namespace fs = std::filesystem;
using Vec = std::vector<int16_t>;

class PitchShiftLibraryTest : public qvtest::PitchServiceTest {
 protected:
  qvtest::ScriptedPresenter<editor::effectdialogs::EntPitchShiftModel> dialog;
};

// Position p holds in(p); the stream starts from the odd reflection of the input about a zero at
// position 0, and the first outputs carry it 512 samples late at 1.2 times its level.
TEST_F(PitchShiftLibraryTest, TheStartJoinsTheReflectedInputWithoutAJump) {
  const int32_t n = 3 * 8192;
  auto in = [](int64_t k) { return std::lround(16384 * std::sin(2 * M_PI * 1000 * static_cast<double>(k) / 44100)); };
  Vec samples(n);
  for (int32_t i = 0; i < n; ++i) samples[static_cast<size_t>(i)] = static_cast<int16_t>(in(i + 1));
  Vec out = samples;
  editor::effects::PitchShiftBuffer shifter(n, 16, 1.0f, 44100, [&](int64_t pos, int16_t* dest, int32_t count) {
    for (int32_t k = 0; k < count; ++k) dest[k] = samples[static_cast<size_t>(pos - 1 + k)];
  });
  shifter.Apply(out.data(), n, 0);
  for (int32_t i = 0; i < 1024; ++i) {
    const int64_t m = i + 1 - 512;  // position i + 1 carries the input 512 positions earlier
    const double expected = 1.2 * (m >= 0 ? in(m) : -in(-m));
    ASSERT_NEAR(out[static_cast<size_t>(i)], expected, 328) << i;
  }
}

// A short sequence of tones, left and right a fifth apart.
void Tones(Vec& l, Vec& r) {
  const double notes[] = {261.63, 329.63, 392.0, 523.25};
  l.resize(2 * 44100);
  r.resize(2 * 44100);
  for (size_t i = 0; i < l.size(); ++i) {
    const double t = static_cast<double>(i) / 44100;
    const double f = notes[i / 22050];
    l[i] = static_cast<int16_t>(std::lround(10000 * std::sin(2 * M_PI * f * t)));
    r[i] = static_cast<int16_t>(std::lround(8000 * std::sin(2 * M_PI * f * 1.5 * t)));
  }
}

// The tones shifted 7 keys up, for listening.
TEST_F(PitchShiftLibraryTest, ASequenceOfTonesShiftedUpSevenKeysForListening) {
  Vec l, r;
  Tones(l, r);
  FileOf(l, r);
  editor::files::OpenSaveClass saver;
  EXPECT_TRUE(saver.FileWriteWave(Doc(), qvtest::ListeningPath("pitch-shift-up-7-keys-in")));
  dialog.fake->steps = {[](editor::effectdialogs::EntPitchShiftModel& m) {
    m.ShiftTypeOpn = 0;
    m.KeyNosCmb = 6;
    m.KeySideCmb = 0;
    m.Ok();
  }};
  ASSERT_TRUE(editor::core::RunAction("EffectPitchMnu"));
  EXPECT_EQ(Doc().LeftLength(), static_cast<int32_t>(l.size()));
  EXPECT_TRUE(saver.FileWriteWave(Doc(), qvtest::ListeningPath("pitch-shift-up-7-keys")));
}

// The tones stretched to 150 % of their duration at the same pitch, for listening.
TEST_F(PitchShiftLibraryTest, ASequenceOfTonesStretchedTo150PercentForListening) {
  qvtest::ScriptedPresenter<editor::effectdialogs::EntTimeStretchModel> stretch;
  Vec l, r;
  Tones(l, r);
  FileOf(l, r);
  editor::files::OpenSaveClass saver;
  EXPECT_TRUE(saver.FileWriteWave(Doc(), qvtest::ListeningPath("time-stretch-150-in")));
  AnswerStretchTo150(stretch);
  ASSERT_TRUE(editor::core::RunAction("EffectTimeStretchMnu"));
  EXPECT_EQ(Doc().LeftLength(), 132299);
  EXPECT_TRUE(saver.FileWriteWave(Doc(), qvtest::ListeningPath("time-stretch-150")));
}

double Rms(const Vec& v, size_t from, size_t to) {
  double s = 0;
  for (size_t i = from; i < to; ++i) s += static_cast<double>(v[i]) * v[i];
  return std::sqrt(s / static_cast<double>(to - from));
}

// A steady tone stretched to 150 %, that is resampled to two thirds of its frequency and shifted
// back up by 1.5: its level is the one the vocoder's arithmetic gives the slower tone, within 2 %.
TEST_F(PitchShiftLibraryTest, AStretchedToneComesOutAtTheLevelOfTheVocodersArithmetic) {
  qvtest::ScriptedPresenter<editor::effectdialogs::EntTimeStretchModel> stretch;
  const size_t n = 88200;
  Vec l(n);
  for (size_t i = 0; i < n; ++i) l[i] = static_cast<int16_t>(std::lround(10000 * std::sin(2 * M_PI * 440 * static_cast<double>(i) / 44100)));
  FileOf(l);
  AnswerStretchTo150(stretch);
  ASSERT_TRUE(editor::core::RunAction("EffectTimeStretchMnu"));
  const Vec out = Read(1);
  ASSERT_NEAR(static_cast<double>(out.size()), n * 1.5, 1);
  qvtest::ReferenceVocoder reference(1.5, 44100, 512);
  Vec expected(out.size());
  for (size_t i = 0; i < expected.size(); ++i)
    expected[i] = static_cast<int16_t>(std::lround(reference.Next(10000 * std::sin(2 * M_PI * 440 / 1.5 * static_cast<double>(i) / 44100))));
  const size_t from = 16384, to = out.size() - 8192;
  EXPECT_NEAR(Rms(out, from, to) / Rms(expected, from, to), 1, 0.02);
}

// The stream is one for the process, so a stereo file goes through it a whole channel at a time:
// with a tone on the left and silence on the right, over more than three of the frame's
// 100,000-sample stretches, no piece of the tone reaches the right channel and the left keeps
// its tone throughout. One sample per channel stays as it is.
TEST_F(PitchShiftLibraryTest, AStereoFileShiftsEachChannelWholeWithoutLeaksOrDropouts) {
  auto twoKeysUp = [](editor::effectdialogs::EntPitchShiftModel& m) {
    m.ShiftTypeOpn = 0;
    m.KeyNosCmb = 1;
    m.KeySideCmb = 0;
    m.Ok();
  };
  const int32_t n = 330000;
  Vec l(n), r(n, 0);
  for (int32_t i = 0; i < n; ++i)
    l[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(10000 * std::sin(2 * M_PI * 440 * i / 44100.0)));
  FileOf(l, r);
  dialog.fake->steps = {twoKeysUp};
  ASSERT_TRUE(editor::core::RunAction("EffectPitchMnu"));
  const Vec left = Read(1), right = Read(2);
  ASSERT_EQ(left.size(), l.size());
  ASSERT_EQ(right.size(), r.size());
  int32_t leaked = 0;
  for (int16_t v : right) leaked += v != 0;
  EXPECT_EQ(leaked, 0);
  // Every 256 samples past the stream's start hold a good part of the tone's level.
  int32_t dropouts = 0;
  for (size_t from = 2048; from + 256 <= left.size(); from += 256) {
    int peak = 0;
    for (size_t i = from; i < from + 256; ++i) peak = std::max(peak, std::abs(static_cast<int>(left[i])));
    dropouts += peak < 4000;
  }
  EXPECT_EQ(dropouts, 0);

  FileOf({5}, {-7});
  dialog.fake->steps = {twoKeysUp};
  ASSERT_TRUE(editor::core::RunAction("EffectPitchMnu"));
  EXPECT_EQ(Read(1), Vec{5});
  EXPECT_EQ(Read(2), Vec{-7});
}

}  // namespace
