#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "editor/effectdialogs/preview/ShortPreview.h"

namespace editor::effectdialogs {
struct EchoParams;
}

namespace editor::effectdialogs::preview {

// The echo's sample function: Out gets the echoes of In alone, as long as In plus the longest
// delay (the echo command's EchoBuffer). The start-up sets it; without one the preview fails
// with a message.
using EchoSampleFunction = std::function<void(BlkCarrBuffClass& in, int32_t rate, int32_t bits, const EchoParams&,
                                              std::unique_ptr<BlkCarrBuffClass>& out, float share)>;
void SetEchoSampleFunction(EchoSampleFunction function);
const EchoSampleFunction& EchoSample();

// "Short Preview" of the echo dialog: the piece with its echo (the shared EchoParams) on each
// previewed channel, kept until a change of a value makes it stale.
class EchoPreview {
 public:
  EchoPreview();
  ~EchoPreview();

  ShortPreview Piece;
  bool IsPreviewComputed = false;
  std::unique_ptr<BlkCarrBuffClass> PreviewEchoL, PreviewEchoR;

  // A click of "Short Preview": stops the player, collects the piece and computes the echo when
  // needed, then plays the result. A failed computation says so under "Echo Preview Error" and
  // plays nothing; the next click tries again.
  void PlayEchoPreview();
  void CollectEchoPreview() { Piece.Collect(); }
  // The echo of the collected piece: each previewed channel's echoes plus the piece, clipped to
  // the sample range; past the piece's end the echo alone. Failures reach the caller.
  void ComputeEchoPreview();
  // A value changed: the next click computes again.
  void Stale() { IsPreviewComputed = false; }
  // The dialog is about to close: the next opening collects a new piece.
  void Forget();
};

inline constexpr const char* kEchoPreviewErrorTitle = "Echo Preview Error";

}  // namespace editor::effectdialogs::preview
