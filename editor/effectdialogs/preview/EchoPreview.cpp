/*
 * Plays a short piece of the current file with echo. A click stops the player, collects the piece
 * if there is none, computes the echoes, mixes the piece back into them and hands the results to
 * the player. Two flags steer this: a stale echo is computed again from the same piece, while
 * Forget drops the piece as well. The sample function has to be set before the first computation.
 */
#include "editor/effectdialogs/preview/EchoPreview.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "editor/core/Transport.h"
#include "editor/effectdialogs/EchoParams.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pointer.h"

namespace editor::effectdialogs::preview {

namespace {

EchoSampleFunction& Function() {
  static EchoSampleFunction function;
  return function;
}

// Out = Piece + Out over the piece's length, clipped; Out is lengthened with silence first when
// it is shorter than the piece.
void AddPieceBack(BlkCarrBuffClass& piece, BlkCarrBuffClass& out, int32_t bits) {
  const int32_t n = piece.WaveINos;
  if (n < 1) return;
  if (out.WaveINos < n) out.ReDimSize(n);
  const int32_t hi = bits == 8 ? 127 : 32767, lo = bits == 8 ? -128 : -32768;
  std::vector<int16_t> dry;
  for (int32_t at = 1; at <= n;) {
    int32_t first = 0, length = 0;
    int16_t* run = out.WritableRun(at, first, length);
    if (!run) break;
    // At may lie inside the run: with first 1001, length 500 and At 1201, 300 samples are left in
    // it, or fewer if the piece ends sooner.
    const int32_t count = std::min(length - (at - first), n - at + 1);
    dry.resize(static_cast<size_t>(count));
    piece.QuickBuffGet(at, dry.data(), count);
    int16_t* wet = run + (at - first);
    // Adds in 32 bits so the sum can pass the sample range before it is clipped: 30000 + 10000
    // gives 32767 at 16 bits.
    for (int32_t i = 0; i < count; ++i)
      wet[i] = static_cast<int16_t>(std::clamp<int32_t>(int32_t{wet[i]} + dry[static_cast<size_t>(i)], lo, hi));
    at += count;
  }
}

}  // namespace

void SetEchoSampleFunction(EchoSampleFunction function) { Function() = std::move(function); }
const EchoSampleFunction& EchoSample() { return Function(); }

EchoPreview::EchoPreview() : Piece("Echo preview") {}
EchoPreview::~EchoPreview() = default;

void EchoPreview::ComputeEchoPreview() {
  const EchoSampleFunction& echo = EchoSample();
  if (!echo) throw qv::ProjectError("The echo is not available");
  // One copy of the parameters serves both channels.
  const EchoParams params = SharedEchoParams();
  Piece.Compute(
      [&](BlkCarrBuffClass& piece, int32_t rate, int32_t bits, std::unique_ptr<BlkCarrBuffClass>& result,
          float share) { echo(piece, rate, bits, params, result, share); },
      PreviewEchoL, PreviewEchoR);
  // The sample function delivers the echoes alone, so the piece is added here, once to each new
  // result.
  if (Piece.PreviewsLeft()) AddPieceBack(*Piece.PreviewPieceL, *PreviewEchoL, Piece.Bits);
  if (Piece.PreviewsRight()) AddPieceBack(*Piece.PreviewPieceR, *PreviewEchoR, Piece.Bits);
  IsPreviewComputed = true;
}

void EchoPreview::PlayEchoPreview() {
  editor::core::PlayCommand(2);
  if (!IsPreviewComputed) {
    if (!Piece.IsPreviewCollected) CollectEchoPreview();
    // Collect reports a cancel or a failed collection only through this flag.
    if (!Piece.IsPreviewCollected) return;
    try {
      ComputeEchoPreview();
    } catch (const std::exception& e) {
      IsPreviewComputed = false;
      platform::ui::Pointers::Get().Set(platform::ui::PointerShape::Default);
      platform::ui::MsgBox(e.what(), platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None,
                           kEchoPreviewErrorTitle);
      return;
    }
  }
  Piece.HandPreviewToPlayer(PreviewEchoL.get(), PreviewEchoR.get());
}

void EchoPreview::Forget() {
  // With this flag still set, the next click would skip collecting and play the old echo.
  IsPreviewComputed = false;
  Piece.Forget();
}

}  // namespace editor::effectdialogs::preview
