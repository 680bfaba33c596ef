#pragma once
#include <cstdint>
#include <memory>
#include <optional>

namespace editor::store {
class BlkCarrBuffClass;
}

namespace editor::core {

// Audio copied and pasted through the desktop's clipboard, within one editor and between editors.
// The clipboard holds only a short text naming the copy's format, a clip number and the copying
// editor's program folder; the block lists lie there in "InfoLeft.dat" and "InfoRight.dat", and
// the samples stay in that editor's swap files and opened audio files. Another editor that pastes
// reads the lists and takes its own copies of the blocks.

// The clip number of the clip whose blocks this editor holds in ClipBufferL/ClipBufferR (made
// here or taken over from another editor); 0 for none.
extern int32_t OwnClipPointer;
extern std::unique_ptr<editor::store::BlkCarrBuffClass> ClipBufferL;
extern std::unique_ptr<editor::store::BlkCarrBuffClass> ClipBufferR;

// The format a paste goes into: a rate that differs from the clip's is asked about, and 8-bit
// and 16-bit samples are converted to Bits.
struct ClipTarget {
  int32_t Rate = 0;
  int32_t Bits = 0;
};

// Puts the channels ChannelCode names (0 both, 1 Left, 2 Right) on the clipboard as a clip of
// Bits and Rate. False when the disk check refused (it asked the user) or the copy failed (said so,
// titled "Error Copying").
bool CopyToClipboard(int32_t ChannelCode, int32_t Bits, int32_t Rate, editor::store::BlkCarrBuffClass* Left,
                     editor::store::BlkCarrBuffClass* Right);
// Fills Left and Right with the clipboard's clip for a target of channel code ChannelCode (a
// one-channel clip goes to both channels for code 0; a two-channel clip fills both whatever the
// code). With a Target the clip's rate is checked and its samples converted; without, the clip's
// own format is kept. False, with a message of its own, for anything that is not a usable clip.
bool PasteFromClipboard(std::unique_ptr<editor::store::BlkCarrBuffClass>& Left,
                        std::unique_ptr<editor::store::BlkCarrBuffClass>& Right, int32_t ChannelCode,
                        std::optional<ClipTarget> Target = std::nullopt);
// The clipboard's clip format, for a new document. False (said so) when there is no usable clip.
bool PeekClipboard(int32_t& Rate, int32_t& Bits, int32_t& Channels, int32_t& Samples);
// At exit: withdraws this editor's clip from the clipboard when it is still there, and lets go
// of the clip's blocks.
void ReleaseClipboardClip();

inline constexpr const char* kClipTag = "QuilvatoneWaveEditorClip";
inline constexpr const char* kNoClipMessage = "No Waveform found (or invalid data) in Clipboard";

}  // namespace editor::core
