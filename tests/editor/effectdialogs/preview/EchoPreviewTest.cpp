// The short preview of the echo dialog on a real document over the real block store, the player
// a recording component (and once the real playback component).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PreviewFixture.h"
#include "editor/core/PlayDllClassProxy.h"
#include "editor/core/Transport.h"
#include "editor/effectdialogs/EchoModel.h"
#include "editor/effectdialogs/EchoParams.h"
#include "editor/effectdialogs/preview/EchoPreview.h"
#include "editor/effects/algorithms/EchoBuffer.h"
#include "fakes/FakePlayDll.h"
#include "platform/error/ProjectError.h"
#include "support/QtApp.h"

namespace {

using namespace editor::core;
using namespace editor::effectdialogs;
using editor::effectdialogs::preview::EchoPreview;
using editor::store::BlkCarrBuffClass;
using platform::rpc::Value;
using qvtest::FakePlayDll;
using qvtest::ScriptedSelConf;

// std::get throws when the value holds another type, so an argument of the wrong type fails the
// test instead of being converted.
int32_t Int(const Value& v) { return std::get<int32_t>(v); }
std::vector<int32_t> List(const Value& v) { return std::get<std::vector<int32_t>>(v); }

// Counts the regular files directly in the folder, without going into subfolders. Taken before and
// after a replay, the two counts show whether a swap file was added.
int FilesIn(const std::string& folder) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) n += e.is_regular_file() ? 1 : 0;
  return n;
}

// The fixture puts a counting wrapper around the real EchoBuffer. The preview calls it once for
// each channel it plays, so echoes rises by 2 for a stereo click and by 1 for a single channel,
// and stays the same when a click reuses the earlier result. With failEcho set, the wrapper throws
// instead of computing.
class EchoPreviewTest : public qvtest::PreviewTest {
 protected:
  EchoPreviewTest() {
    // The lambda captures this, so it may not stay installed after the fixture is gone; the
    // destructor replaces it with an empty function.
    editor::effectdialogs::preview::SetEchoSampleFunction(
        [this](BlkCarrBuffClass& in, int32_t rate, int32_t bits, const EchoParams& p,
               std::unique_ptr<BlkCarrBuffClass>& out, float share) {
          // Counted before the possible throw, so a failed attempt counts too.
          ++echoes;
          if (failEcho) throw qv::ProjectError("Out of memory");
          editor::effects::EchoBuffer(in, rate, bits, p, out, share);
        });
    // The echo parameters are shared by the whole program and some tests change them, so each test
    // starts again from the defaults.
    SharedEchoParams() = EchoParams{};
  }
  ~EchoPreviewTest() override { editor::effectdialogs::preview::SetEchoSampleFunction({}); }

  // The arguments of the last WriteWaveMemo.
  std::vector<Value> LastMemo() const {
    // Searches from the newest call backwards, so the first match is the latest one. With no such
    // call the result is empty, and a caller must check the size before it indexes.
    for (auto it = dll->Calls.rbegin(); it != dll->Calls.rend(); ++it)
      if (it->Member == "WriteWaveMemo") return it->Args;
    return {};
  }
  // Gives the kind number of each block in the buffer's list. The loop starts at 1, so entry 0 is
  // never looked up in the store.
  static std::vector<int32_t> Kinds(const BlkCarrBuffClass& c) {
    std::vector<int32_t> ids, kinds;
    c.BuffBlocksGet(ids);
    for (size_t i = 1; i < ids.size(); ++i)
      kinds.push_back(editor::store::KindNumber(editor::store::Store().Block(ids[i]).Kind));
    return kinds;
  }
  // Positions count from 1: position 10 of a piece that starts at document sample s is document
  // sample s + 9.
  static int16_t At(BlkCarrBuffClass& c, int32_t pos) { return c.WaveLR(pos); }

  int echoes = 0;
  bool failEcho = false;
};

TEST_F(EchoPreviewTest, TheFirstThreeSecondsOfAStereoSelectionPlayWithTheirEchoAndReplayWithoutRecomputing) {
  Record();
  // Starting well inside the file shows that the piece is taken from the selection and not from
  // the start of the document.
  const int32_t s = 20001;
  TenSeconds(s);
  EchoPreview preview;
  preview.PlayEchoPreview();
  ASSERT_TRUE(preview.IsPreviewComputed);
  EXPECT_EQ(echoes, 2);
  EXPECT_EQ(PlayContext.PlayStart, s);
  // Both ends belong to the piece: three seconds at 44100 Hz are 132300 samples, so the last one
  // is s + 132299.
  EXPECT_EQ(PlayContext.PlayEnd, s + 132299);
  EXPECT_EQ(PlayContext.PlayLength, 132300);
  EXPECT_EQ(PlayContext.PlayChannels, 2);
  EXPECT_EQ(PlayContext.PlayChannelCode, 0);
  EXPECT_EQ(preview.Piece.PreviewPieceL->WaveINos, 132300);
  // The echoes follow the piece; over it each sample is the piece's plus the echoes'.
  auto& doc = *Slot(CurrentMonkNo).FileMemo;
  // 0.08 s at 44100 Hz is 3528 samples. Position 10 lies before that and must equal the document;
  // position 3628 lies after it and must differ, because an echo has been added there.
  const int32_t first = static_cast<int32_t>(std::lround(0.08 * 44100));
  EXPECT_GT(PlayBufferL->WaveINos, 132300);
  EXPECT_EQ(At(*PlayBufferL, 10), doc.WaveL(s + 9));
  EXPECT_EQ(At(*PlayBufferR, 10), doc.WaveR(s + 9));
  EXPECT_NE(At(*PlayBufferL, first + 100), doc.WaveL(s + first + 99));
  const auto memo = LastMemo();
  // An assertion that ends the test, because the lines below index the arguments up to 5 and
  // LastMemo returns an empty list when nothing was handed over.
  ASSERT_EQ(memo.size(), 6u);
  EXPECT_EQ(Int(memo[1]), 2);
  // The player is given the length of the piece, although the buffers are longer by the echoes
  // that follow it.
  EXPECT_EQ(Int(memo[3]), 132300);
  // Kind 1 is accepted in the play buffers but not in the block lists handed to the player, where
  // only kinds 3 to 5 pass.
  for (const auto* buffer : {PlayBufferL.get(), PlayBufferR.get()})
    for (int32_t kind : Kinds(*buffer)) EXPECT_TRUE(kind == 1 || kind == 3 || kind == 4 || kind == 5) << kind;
  for (size_t i : {4u, 5u})
    for (int32_t kind : qvtest::ListKinds(List(memo[i]))) EXPECT_TRUE(kind >= 3 && kind <= 5) << kind;

  // A second click: stop, the same result handed over again, no computing and no new swap file.
  const int files = FilesIn(instance);
  // Empties the record of calls, so the counts below belong to the second click alone.
  dll->Take();
  preview.PlayEchoPreview();
  EXPECT_EQ(echoes, 2);
  EXPECT_EQ(FilesIn(instance), files);
  EXPECT_EQ(Count("StopPlay"), 1);
  EXPECT_EQ(Count("WriteWaveMemo"), 1);
  EXPECT_EQ(At(*PlayBufferL, first + 100), At(*preview.PreviewEchoL, first + 100));

  // An accepted change makes the echo stale; the same piece is used again.
  EchoModel model;
  // The model works on the same shared parameters as the preview, so a text it accepts changes
  // what the next computation uses.
  model.Load();
  // SetText tells whether the value changed, not whether the text did: 0.080 is the same number as
  // the stored 0.08.
  EXPECT_FALSE(model.SetText(0, "0.080"));
  EXPECT_TRUE(model.SetText(3, "50"));
  // The preview is told explicitly that its echo is out of date; the next click then computes both
  // channels again, which brings the count from 2 to 4.
  preview.Stale();
  preview.PlayEchoPreview();
  EXPECT_EQ(echoes, 4);
  EXPECT_EQ(PlayContext.PlayLength, 132300);
  // Stale gives up the echo alone, while Forget gives up the collected piece as well.
  preview.Forget();
  EXPECT_FALSE(preview.Piece.IsPreviewCollected);
  EXPECT_FALSE(preview.IsPreviewComputed);
}

TEST_F(EchoPreviewTest, OnlyTheRightChannelPlaysAsTheOnlyChannelAndAShortSelectionWhole) {
  Record();
  // The second argument limits the selection to the right channel, which the play context reports
  // as channel code 2.
  const int32_t no = TenSeconds(1, 2);
  EchoPreview preview;
  preview.PlayEchoPreview();
  ASSERT_TRUE(preview.IsPreviewComputed);
  EXPECT_EQ(echoes, 1);
  EXPECT_EQ(PlayContext.PlayChannels, 1);
  EXPECT_EQ(PlayContext.PlayChannelCode, 2);
  // A single channel is played from the left play buffer whichever side it comes from, so the
  // right channel's samples are expected there and PlayBufferR stays empty.
  EXPECT_EQ(At(*PlayBufferL, 5), Slot(no).FileMemo->WaveR(5));
  EXPECT_EQ(PlayBufferL->WaveINos, preview.PreviewEchoR->WaveINos);
  EXPECT_FALSE(PlayBufferR);
  EXPECT_EQ(Int(LastMemo()[1]), 1);

  // Two seconds of a one-channel file are previewed whole, left only.
  const int32_t mono = Document(3 * 8000, 1, Wave(3 * 8000, 3), {}, 8000);
  // Samples 101 to 16100, both included, are 16000 samples or two seconds at 8000 Hz. That is
  // under the three-second limit, so nothing is cut off.
  Slot(mono).SelectionStart = 101;
  Slot(mono).SelectionEnd = 100 + 2 * 8000;
  // A new preview has no collected piece, so it reads the current selection. Its one channel
  // brings the count to 2.
  EchoPreview second;
  second.PlayEchoPreview();
  EXPECT_EQ(PlayContext.PlayLength, 16000);
  EXPECT_EQ(PlayContext.PlayChannels, 1);
  EXPECT_EQ(PlayContext.PlayChannelCode, 1);
  EXPECT_EQ(echoes, 2);
}

TEST_F(EchoPreviewTest, ACancelledConfirmationPlaysNothingAndTheNextClickAsksAgain) {
  Record();
  const int32_t no = TenSeconds(1);
  Slot(no).SelectionEnd = 1;  // a point: the confirmation asks
  // The answers are scripted before the click, because the confirmation is asked while
  // PlayEchoPreview runs.
  core.selConf->script.push_back(ScriptedSelConf::Cancel());
  EchoPreview preview;
  preview.PlayEchoPreview();
  EXPECT_FALSE(preview.Piece.IsPreviewCollected);
  EXPECT_EQ(echoes, 0);
  EXPECT_EQ(Count("WriteWaveMemo"), 0);
  core.selConf->script.push_back(ScriptedSelConf::Choose(0));  // from the point to the end
  preview.PlayEchoPreview();
  // Both clicks asked: the cancelled one left no piece behind that could have been reused.
  EXPECT_EQ(core.selConf->shown.size(), 2u);
  EXPECT_TRUE(preview.IsPreviewComputed);
  // From the point to the end there are ten seconds, of which the first three are played.
  EXPECT_EQ(PlayContext.PlayLength, 132300);
  EXPECT_EQ(Count("WriteWaveMemo"), 1);
}

TEST_F(EchoPreviewTest, AFailedEchoIsReportedAndTheNextClickTriesAgain) {
  Record();
  TenSeconds(1);
  failEcho = true;
  ui.messages.Allow();
  EchoPreview preview;
  preview.PlayEchoPreview();
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].text, "Out of memory");
  EXPECT_EQ(ui.messages.shown[0].title, "Echo Preview Error");
  EXPECT_FALSE(preview.IsPreviewComputed);
  // The piece was collected before the echo failed and is kept, although no result is marked as
  // computed.
  EXPECT_TRUE(preview.Piece.IsPreviewCollected);
  EXPECT_EQ(Count("WriteWaveMemo"), 0);
  // The pointer must be back to its normal shape on the failing path too.
  EXPECT_EQ(ui.pointer.shape, platform::ui::PointerShape::Default);
  failEcho = false;
  preview.PlayEchoPreview();
  EXPECT_TRUE(preview.IsPreviewComputed);
  EXPECT_EQ(Count("WriteWaveMemo"), 1);
}

TEST_F(EchoPreviewTest, WithTheSoundDriverOffEveryStopAndPlaySaysSoAndTheResultIsKept) {
  Record();
  // With the driver off, each stop and each play reports a message, so three are allowed before
  // the click.
  SoundDriverState = 0;
  TenSeconds(1);
  for (int i = 0; i < 3; ++i) ui.messages.Allow();
  EchoPreview preview;
  preview.PlayEchoPreview();
  ASSERT_EQ(ui.messages.shown.size(), 3u);  // the click's stop, the collection's stop, the play
  for (const auto& m : ui.messages.shown) {
    EXPECT_EQ(m.text, kSoundDriverOff);
    EXPECT_EQ(m.title, "Play failed");
  }
  // Computing does not depend on the driver: the echo is ready although nothing was handed to the
  // player.
  EXPECT_TRUE(preview.IsPreviewComputed);
  EXPECT_EQ(Count("WriteWaveMemo"), 0);
}

// The preview through the real playback component on SDL's disk driver: the device receives the
// piece with its echo.
TEST_F(EchoPreviewTest, TheRealPlayerPlaysThePreview) {
  // Declared outside the lambda, because the lambda returns plain pointers to buffers that the
  // preview owns and they must stay valid while the player is checked.
  EchoPreview preview;
  EXPECT_TRUE(RealPlayerPlays(44100, [&]() -> Played {
    // One repeat, 0.05 s or 2205 samples after the sound at 44100 Hz, with no variation of the
    // delay.
    SharedEchoParams().FirstDelay = 0.05f;
    SharedEchoParams().Repeats = 1;
    SharedEchoParams().DelayVariation = 0;
    preview.PlayEchoPreview();
    if (!preview.IsPreviewComputed) {
      // The ASSERT macros return without a value and cannot be used in a lambda that returns
      // Played, so the failure is added by hand.
      ADD_FAILURE() << "the echo was not computed";
      return {};
    }
    return {preview.PreviewEchoL.get(), preview.PreviewEchoR.get()};
  }));
}

}  // namespace
