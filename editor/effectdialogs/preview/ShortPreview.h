#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace editor::store {
class BlkCarrBuffClass;
}

namespace editor::effectdialogs::preview {

using editor::store::BlkCarrBuffClass;

// One channel of an effect over a piece: Result gets a new carrier. Rate in Hz, Bits 8 or 16,
// Share the part of the progress bar the call advances. Failures throw.
using PreviewSampleFunction = std::function<void(BlkCarrBuffClass& piece, int32_t rate, int32_t bits,
                                                 std::unique_ptr<BlkCarrBuffClass>& result, float share)>;

// What the previews of the effect dialogs share: the piece (at most the first 3 seconds of the
// current file's selection, sharing the document's blocks), the channel rule, the hand-over to
// the player. A dialog owns one for the time it is loaded; the piece, once collected, stays
// until Forget. User-interface thread only.
class ShortPreview {
 public:
  // OperationName: what the selection confirmation names ("Echo preview").
  explicit ShortPreview(std::string operationName);
  ~ShortPreview();
  ShortPreview(const ShortPreview&) = delete;
  ShortPreview& operator=(const ShortPreview&) = delete;

  bool IsPreviewCollected = false;
  std::unique_ptr<BlkCarrBuffClass> PreviewPieceL;  // the first channel for codes 0 and 1
  std::unique_ptr<BlkCarrBuffClass> PreviewPieceR;  // the second channel for codes 0 and 2
  int32_t ChannelCode = 0;                          // 0 both, 1 left (always for mono), 2 right
  int32_t Rate = 0, Bits = 0;                       // of the document when the piece was taken

  bool PreviewsLeft() const { return ChannelCode != 2; }
  bool PreviewsRight() const { return ChannelCode != 1; }

  // Stops the player and, unless collected already, asks for a range of the current file and
  // collects its first 3 × rate samples (the whole range when shorter), then writes PlayContext.
  // A cancelled confirmation or an empty file collects nothing; any failure hides the progress
  // bar and collects nothing, without a message.
  void Collect();
  // Runs Effect on each previewed channel (share 1 for one, 0.5 each for two) into ResultL and
  // ResultR, the bar set to 0 first; the other channel's result is left as it is. Failures reach
  // the caller (the pointer is normal again then).
  void Compute(const PreviewSampleFunction& effect, std::unique_ptr<BlkCarrBuffClass>& resultL,
               std::unique_ptr<BlkCarrBuffClass>& resultR);
  // Replaces the player's buffers with duplicates of the previewed results (the right one as the
  // only channel when only the right channel is previewed) and plays them (PlayCommand 5). Every
  // handed block is backed by a file or is silence: a result's blocks that live only in memory
  // are written to swap files once, so an unchanged result replays without writing again.
  void HandPreviewToPlayer(BlkCarrBuffClass* resultL, BlkCarrBuffClass* resultR);
  // Drops the piece: the next Collect asks again.
  void Forget();

 private:
  std::string operation_;
};

// The longest piece, in seconds.
inline constexpr int32_t kPreviewSeconds = 3;

}  // namespace editor::effectdialogs::preview
