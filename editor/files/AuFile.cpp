/*
 * Loads and writes Sound Clip (.au) files, whose header fields are big-endian. Loading checks the
 * header, works out how many frames the file really holds and decodes them block by block into the
 * document; refusals and errors end with a message and false. Writing plans the range, builds a
 * 24-byte header and hands header and sample layout to WriteRange. AuSaveEncoding links the two: a
 * load stores the file's encoding there, and a later write uses it instead of asking.
 */
#include <algorithm>
#include <memory>

#include "editor/core/base/TempFolders.h"
#include "editor/files/FormatRoutines.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/files/WriterFrame.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/system/File.h"
#include "platform/ui/Messages.h"

namespace editor::files {
using platform::system::RegularFileExists;
namespace {

using platform::ui::MsgAnswer;
using platform::ui::MsgBox;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;

int32_t ReadBe32(const InFile& f, int64_t offset) {
  // The four bytes land in v in the machine's order; the swap gives the right value on a
  // little-endian machine.
  int32_t v;
  f.ReadExactly(offset, &v, 4);
  return SwapLongBytes(v);
}

// The compression question; Yes = μ-law (1), No = 16-bit linear (3).
int32_t AskAuCompression(const char* secondLine) {
  const MsgAnswer a = MsgBox(std::string("Do you wish compress the 16-bit data to 8-bit uLaw?\r\n") +
                                 secondLine + "\r\nClick 'No' - retain quality",
                             MsgButtons::YesNo, MsgIcon::Question, "Choose .au file compress option");
  return a == MsgAnswer::Yes ? 1 : 3;
}

void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
  // Highest byte first: 24 is written as 00 00 00 18 in hexadecimal.
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

bool OpenSaveClass::FileLoadAuSnd(FileMemoClass& doc, const std::string& fileName1) {
  const std::string titled = LoadErrorTitle(fileName1);
  std::unique_ptr<InFile> file;
  auto progress = editor::core::ProgressDisplay::At(0);
  // Closes the file and hides the progress before the message box, which waits for the user.
  auto failureEnding = [&] {
    file.reset();
    progress.Hide();
    MsgBox("Sound Clip (Au) file loading failed");
    return false;
  };
  try {
    if (fileName1.find_first_not_of(" \t") == std::string::npos || !RegularFileExists(fileName1)) {
      return failureEnding();
    }
    file = std::make_unique<InFile>(fileName1);
    int64_t length = file->Length();
    if (length <= 44) RefuseLoad("No audio Data found in file", titled);
    editor::core::CheckFreeDisk(2 * length);
    char magic[4];
    file->ReadExactly(0, magic, 4);
    // The dot must match exactly; the letters may be in either case.
    if (!(magic[0] == '.' && std::tolower(static_cast<unsigned char>(magic[1])) == 's' &&
          std::tolower(static_cast<unsigned char>(magic[2])) == 'n' &&
          std::tolower(static_cast<unsigned char>(magic[3])) == 'd')) {
      RefuseLoad("This is not a Sound Clip (au) file", titled);
    }
    const int32_t offset = ReadBe32(*file, 4);
    const int32_t size = ReadBe32(*file, 8);
    const int32_t encoding = ReadBe32(*file, 12);
    const int32_t rate = ReadBe32(*file, 16);
    const int32_t channels = ReadBe32(*file, 20);
    if (rate < 1000 || rate > 200000) {
      RefuseLoad("Sampling rate " + std::to_string(rate) + " Hz is not supported", "");
    }
    if (channels != 1 && channels != 2) RefuseLoad("Channel info invalid", titled);
    int32_t bits;
    switch (encoding) {
      // μ-law and 8-bit linear both take one byte per sample in the file, although μ-law is loaded
      // as 16-bit.
      case 1: case 2: bits = 8; break;
      case 3: bits = 16; break;
      default: {
        std::string text = "Could not open this format .au file";
        switch (encoding) {
          case 4: text += "\r\n24-bit linear PCM"; break;
          case 5: text += "\r\n32-bit linear PCM"; break;
          case 6: text += "\r\n32-bit IEEE floating point"; break;
          case 7: text += "\r\n64-bit IEEE floating point"; break;
          case 23: text += "\r\n8-bit ISDN u-law compressed (CCITT)"; break;
          default: break;
        }
        // RefuseLoad has to leave by an exception here, since bits has no value on this path.
        RefuseLoad(text, "");
      }
    }
    if (length > kLoadLimitBytes) {
      ShowTooLargeNotice();
      length = kLoadLimitBytes;
    }
    const int32_t align = bits / 8 * channels;
    // dataPos counts from 1, so length - dataPos + 1 is the number of bytes from offset to the
    // end. With length 1024, offset 24 and 16-bit stereo, align is 4 and (1024 - 25 + 1) / 4 gives
    // 250 frames. An offset past the end gives no frames and is refused below.
    const int64_t dataPos = int64_t{offset} + 1;
    const int64_t fileFrames = offset < 0 ? 0 : (length - dataPos + 1) / align;
    if (fileFrames < 1) RefuseLoad("No audio Data found in file", titled);
    int64_t frames = fileFrames;
    if (size >= 1) {  // below 1 the size is unknown: the file's frames are loaded
      // The division drops an incomplete last frame. A header that promises more than the file
      // holds brings a notice, and the file's own count is loaded.
      const int64_t headerFrames = size / align;
      if (headerFrames > fileFrames) {
        ShowSizeMismatchNotice(headerFrames, fileFrames, rate);
      } else {
        frames = headerFrames;
      }
    }
    // A data size below one frame leaves nothing to load: a file without audio, not an empty one.
    if (frames < 1) RefuseLoad("No audio Data found in file", titled);
    // Set once the header and size checks have passed, so a refused file leaves the remembered
    // encoding alone.
    AuSaveEncoding = encoding;
    const auto& mu = BuildMuLawTable();
    CopyBlocksIntoDocument(
        doc, *file, dataPos, frames, rate, channels, encoding == 2 ? 8 : 16, align, blockSize_,
        [&](const uint8_t* b, int32_t n, std::vector<int16_t>& l, std::vector<int16_t>& r) {
          for (int32_t i = 0; i < n; ++i) {
            for (int32_t c = 0; c < channels; ++c) {
              int16_t v;
              if (encoding == 1) {
                v = mu[*b++];
              } else if (encoding == 2) {  // 8-bit linear is two's complement
                v = static_cast<int8_t>(*b++);
              } else {
                // High byte first, and the cast restores the sign: FF FE becomes -2.
                v = static_cast<int16_t>((b[0] << 8) | b[1]);
                b += 2;
              }
              (c == 0 ? l : r)[static_cast<size_t>(i)] = v;
            }
          }
        },
        progress);
    return true;
  } catch (const LoadRefused&) {
    return failureEnding();
  } catch (const std::exception& e) {
    file.reset();
    progress.Hide();
    MsgBox(e.what(), MsgButtons::Ok, MsgIcon::None, "Sound Clip (Au) file load error");
    return false;
  }
}

bool OpenSaveClass::FileWriteAuSnd(FileMemoClass& doc, const std::string& path) {
  // The answer is remembered here, so later writes do not ask again; FileWriteAuSndPart, called
  // directly, asks without storing the answer.
  if (AuSaveEncoding == 0) {
    AuSaveEncoding = doc.WavFmtBits == 8 ? 2 : AskAuCompression("Click 'Yes' - save space & loose quality");
  }
  return FileWriteAuSndPart(doc, 1, doc.WavWaveINos, 0, path);
}

bool OpenSaveClass::FileWriteAuSndPart(FileMemoClass& doc, int32_t from, int32_t to,
                                       int32_t workChn, const std::string& path) {
  auto plan = PlanRange(doc, from, to, workChn, path, true);
  if (!plan) return false;
  const int32_t docBits = doc.WavFmtBits;
  int32_t encoding = AuSaveEncoding;
  if (encoding == 0) {
    encoding = docBits == 8 ? 2 : AskAuCompression("Click 'Yes' - save space loose quality");
  }
  const int32_t bytesPerSample = encoding == 3 ? 2 : 1;
  // The first factor is 64-bit, so a long range does not overflow. One second of 16-bit stereo at
  // 44100 Hz is 2 × 2 × 44100 = 176400 bytes.
  const int64_t dataBytes = int64_t{bytesPerSample} * plan->fileChannels * plan->frames;
  if (dataBytes >= kMaxDataBytes) {
    plan->progress.Hide();
    MsgBox("The audio to write is too large for a sound clip", MsgButtons::Ok, MsgIcon::None,
           "Sound Clip (.au) file write error");
    return false;
  }
  RangeWrite spec;
  spec.header = {'.', 's', 'n', 'd'};
  // The data starts at byte 24, after the four letters and five fields of four bytes each.
  PutBe32(spec.header, 24);
  PutBe32(spec.header, static_cast<uint32_t>(dataBytes));
  PutBe32(spec.header, static_cast<uint32_t>(encoding));
  PutBe32(spec.header, static_cast<uint32_t>(doc.WavFmtFreq));
  PutBe32(spec.header, static_cast<uint32_t>(plan->fileChannels));
  spec.bytesPerFrame = bytesPerSample * plan->fileChannels;
  spec.errorTitle = "Sound Clip (.au) file write error";
  // A remembered encoding that does not fit the document's bits is converted: 8-bit values to
  // 16 bits (× 256), 16 to 8 (shift right).
  SampleLayout layout;
  layout.channels = plan->fileChannels;
  layout.coding = encoding == 3   ? SampleCoding::Big16
                  : encoding == 2 ? SampleCoding::Signed8
                                  : SampleCoding::MuLaw;
  // 8-bit values need this for μ-law too: 5 becomes 1280. In the other direction 1280 becomes 5.
  if (docBits == 8 && encoding != 2) layout.shift = 8;
  if (docBits == 16 && encoding == 2) layout.shift = -8;
  return WriteRange(doc, from, *plan, path, blockSize_, spec, layout);
}

}  // namespace editor::files
