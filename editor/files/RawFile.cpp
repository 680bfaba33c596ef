/*
 * Loads headerless sample data into a document and writes documents back in that form. As the file
 * does not describe itself, loading takes rate, channels, bits and offset from a modal form, then
 * decodes block by block into left and right samples. Writing goes the other way through the
 * shared range writer, and a whole-file save is just the full range with all channels.
 */
#include <memory>

#include "editor/core/base/TempFolders.h"
#include "editor/core/base/Progress.h"
#include "editor/files/FormatRoutines.h"
#include "editor/files/LoadRawModel.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/files/WriterFrame.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/system/File.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pointer.h"

namespace editor::files {
using platform::system::RegularFileExists;

using platform::ui::MsgBox;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;

bool OpenSaveClass::FileLoadRaw(FileMemoClass& doc, const std::string& fileName1) {
  editor::core::ProgressDisplay progress;  // shown once the format is chosen
  // For the failures found before the form opens: a blank name, a missing file or one that is too
  // small.
  auto failureEnding = [&] {
    progress.Hide();
    MsgBox("Raw file loading failed");
    return false;
  };
  try {
    if (fileName1.find_first_not_of(" \t") == std::string::npos || !RegularFileExists(fileName1)) {
      return failureEnding();
    }
    std::unique_ptr<InFile> file = std::make_unique<InFile>(fileName1);
    int64_t length = file->Length();
    if (length <= 7) {
      MsgBox("File size is too small to load", MsgButtons::Ok, MsgIcon::None,
             LoadErrorTitle(fileName1));
      return failureEnding();
    }
    auto& pointers = platform::ui::Pointers::Get();
    // The form is used with the arrow pointer; the remembered pointer comes back before the answer
    // is looked at, so cancelling restores it too.
    pointers.Remember();
    pointers.Set(platform::ui::PointerShape::Arrow);
    LoadRawModel& form = LoadRawModel::Instance();
    RawFormatDialogs::Get().ShowModal(form);
    pointers.Restore();
    // The close box unloads the form; its last answer is still the one given.
    const bool ok = form.OkClicked;
    // Cancelling is not an error, so it returns without a message and before the document is
    // touched.
    if (!ok) return false;
    const int32_t rate = form.Rate();
    const int32_t channels = form.Channels();
    const int32_t bits = form.Bits();
    const int32_t offset = form.offset;
    progress = editor::core::ProgressDisplay::At(0);
    // Uses the full length, before the cut below. The factor 2 matches 8-bit samples, which take
    // one byte in the file and two as int16_t.
    editor::core::CheckFreeDisk(2 * length);
    if (length > kLoadLimitBytes) {
      ShowTooLargeNotice();
      length = kLoadLimitBytes;
    }
    const int32_t align = bits / 8 * channels;
    // Division drops an incomplete last frame: 1003 bytes with offset 2 and 16-bit stereo give
    // 1001 / 4 = 250 frames, and one byte is left over.
    const int64_t frames = (length - offset) / align;
    // Back to asking at the next AU save. This happens before the copy, so it holds even if the
    // copy then fails.
    AuSaveEncoding = 0;
    // The form's offset counts from 0 but the start position passed here counts from 1, hence the
    // + 1.
    CopyBlocksIntoDocument(doc, *file, offset + 1, frames, rate, channels, bits, align, blockSize_,
                           [&](const uint8_t* b, int32_t n, std::vector<int16_t>& l,
                               std::vector<int16_t>& r) {
                             // The pointer b runs through the interleaved samples without a gap,
                             // so each pass must consume exactly bits / 8 bytes. For mono, r is
                             // left untouched.
                             for (int32_t i = 0; i < n; ++i) {
                               for (int32_t c = 0; c < channels; ++c) {
                                 int16_t v;
                                 if (bits == 8) {
                                   // 8-bit samples are unsigned with silence at 128: 0 becomes
                                   // -128 and 255 becomes 127.
                                   v = static_cast<int16_t>(*b++ - 128);
                                 } else {
                                   // Low byte first: FE FF makes 65534, which the cast turns into
                                   // -2.
                                   v = static_cast<int16_t>(b[0] | (b[1] << 8));
                                   b += 2;
                                 }
                                 (c == 0 ? l : r)[static_cast<size_t>(i)] = v;
                               }
                             }
                           },
                           progress);
    return true;
  } catch (const std::exception& e) {
    progress.Hide();
    MsgBox(e.what(), MsgButtons::Ok, MsgIcon::None, "Raw file load error");
    return false;
  }
}

bool OpenSaveClass::FileWriteRaw(FileMemoClass& doc, const std::string& path) {
  return FileWriteRawPart(doc, 1, doc.WavWaveINos, 0, path);
}

bool OpenSaveClass::FileWriteRawPart(FileMemoClass& doc, int32_t from, int32_t to,
                                     int32_t workChn, const std::string& path) {
  auto plan = PlanRange(doc, from, to, workChn, path, false);
  // Without a plan nothing has been written, and the save counts as failed.
  if (!plan) return false;
  // Any depth other than 8 is written as 16 bits. The same value must go into both bytesPerFrame
  // and PcmLayout, or the frame size and the bytes produced would disagree; 16-bit stereo makes 4.
  const int32_t bits = doc.WavFmtBits == 8 ? 8 : 16;
  RangeWrite spec;
  spec.bytesPerFrame = bits / 8 * plan->fileChannels;
  spec.errorTitle = "Wave file write error";
  return WriteRange(doc, from, *plan, path, blockSize_, spec, PcmLayout(bits, plan->fileChannels));
}

}  // namespace editor::files
