#include <algorithm>
#include <memory>

#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/Progress.h"
#include "editor/core/base/TempFolders.h"
#include "editor/files/CodecLstFrm.h"
#include "editor/files/FormatRoutines.h"
#include "editor/files/OpenSaveAcmClass.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/files/WriterFrame.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/system/File.h"
#include "platform/ui/Messages.h"

namespace editor::files {
using platform::system::RegularFileExists;
namespace {

using platform::ui::MsgBox;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;

int32_t ReadI32(const InFile& f, int64_t pos1) {
  uint8_t b[4];
  f.ReadExactly(pos1 - 1, b, 4);
  return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (b[1] << 8) | (b[2] << 16) |
                              (static_cast<uint32_t>(b[3]) << 24));
}

int16_t ReadI16(const InFile& f, int64_t pos1) {
  uint8_t b[2];
  f.ReadExactly(pos1 - 1, b, 2);
  return static_cast<int16_t>(b[0] | (b[1] << 8));
}

bool IdIs(const InFile& f, int64_t offset, const char* want) {
  char id[4];
  if (!f.ReadAt(offset, id, 4)) return false;
  for (int i = 0; i < 4; ++i) {
    if (std::tolower(static_cast<unsigned char>(id[i])) != want[i]) return false;
  }
  return true;
}

void ShowCodecFailure(int16_t tag) {
  std::string hex, name, company, desc;
  CodecLstFrm::GetCodedInfo(tag, hex, name, company, desc);
  MsgBox("Failed to decode the compressed wave file.\r\n"
         "You need to install the codec needed to open this file.\r\n"
         "Contact us if you need help and write us the format tag number.\r\n"
         "\r\n"
         "Format Tag No = " + std::to_string(tag) + "\r\n"
         "Format Tag Hex No = " + hex + "\r\n"
         "Format Name = " + name + "\r\n"
         "Format's Company Name = " + company + "\r\n"
         "Codec Description = " + desc);
}

}  // namespace

bool OpenSaveClass::FileLoadWave(FileMemoClass& doc, const std::string& fileName1) {
  using editor::core::ProgressBase;
  using editor::core::ProgressShare;
  editor::store::BlockStore& store = editor::store::Store();
  const std::string titled = LoadErrorTitle(fileName1);
  std::unique_ptr<InFile> file;
  std::string decodedPath;  // the decoder's output until the store owns it
  auto progress = editor::core::ProgressDisplay::At(ProgressShare);
  auto failureEnding = [&] {
    file.reset();
    if (!decodedPath.empty()) editor::core::DeleteFileSafe(decodedPath);
    progress.Hide();
    MsgBox("Wave file loading failed");
    return false;
  };
  try {
    ProgressBase = 1 - ProgressShare;

    std::string trimmed = fileName1;
    trimmed.erase(0, trimmed.find_first_not_of(" \t"));
    if (trimmed.empty() || !RegularFileExists(fileName1)) return failureEnding();
    file = std::make_unique<InFile>(fileName1);
    int64_t length = file->Length();
    if (length < 45) RefuseLoad("No wave Data found in file", titled);
    if (!IdIs(*file, 0, "riff")) RefuseLoad("\"RIFF\" chunk is not found in this file", titled);

    const int32_t riffSize = ReadI32(*file, 5);
    int64_t regionLength;  // the chunk region starts at position 13
    if (riffSize <= 12) {
      regionLength = 2147483647 - 13 + 1;
    } else {
      regionLength = int64_t{riffSize} - 4;
      if (riffSize > length) {
        MsgBox("\"RIFF\" chunk is shown as bigger then the file size.\r\n"
               "If loading this file failes you can try renaming it to .raw file",
               MsgButtons::Ok, MsgIcon::None, titled);
      }
    }
    if (!IdIs(*file, 8, "wave")) RefuseLoad("\"RIFF\" chunk is not starting with \"WAVE\" in this file", titled);

    ChunkPlace fmt = FindRiffChunk("fmt ", *file, 13, regionLength);
    if (fmt.dataPos == 0) RefuseLoad("Format chunk is not found in this file", titled);
    if (fmt.dataLength < 16) RefuseLoad("Format chunk is smaller then required in this file", titled);

    std::string sourcePath = fileName1;
    const int16_t tag = ReadI16(*file, fmt.dataPos);
    if (tag != 1) {
      // Decode to a PCM WAV file in the instance temp folder, then read that in place.
      file.reset();
      store.DetachSourceFileByName(fileName1);
      const std::string temp = editor::core::MakeTempFileName();
      auto acm = std::make_unique<OpenSaveAcmClass>();
      if (!acm->HandleReady) return false;
      auto codecFailure = [&] {
        acm.reset();
        editor::core::DeleteFileSafe(temp);
        progress.Hide();
        ShowCodecFailure(tag);
        return false;
      };
      if (!acm->AcmDecodeFile(fileName1, temp, 0.8f)) return codecFailure();
      if (!RegularFileExists(temp)) {
        MsgBox("There was some problem opening this compressed wave file.\r\n"
               "The decodeing was started but could not continue.\r\n"
               "If the free space in the disk is low, you can try again by freeing up the space.");
        return codecFailure();
      }
      decodedPath = temp;
      sourcePath = temp;
      file = std::make_unique<InFile>(temp);
      length = file->Length();
      if (length < 45) RefuseLoad("No wave Data found in file", titled);
      if (length > kLoadLimitBytes) {
        ShowTooLargeNotice();
        length = kLoadLimitBytes;
      }
      editor::core::CheckFreeDisk(2 * length);
      regionLength = int64_t{ReadI32(*file, 5)} - 4;
      fmt = FindRiffChunk("fmt ", *file, 13, regionLength);
      if (fmt.dataPos == 0) RefuseLoad("Format chunk is not found in the decoded file", "Error Loading ");
      if (fmt.dataLength < 16) RefuseLoad("Format chunk is smaller then required in the decoded file", "Error Loading ");
      acm.reset();
    } else {
      if (length > kLoadLimitBytes) {
        ShowTooLargeNotice();
        length = kLoadLimitBytes;
      }
      editor::core::CheckFreeDisk(2 * length);
    }

    const ChunkPlace data = FindRiffChunk("data", *file, 13, regionLength);
    if (data.dataPos == 0) RefuseLoad("Data chunk is not found in this file", titled);

    const int32_t rate = ReadI32(*file, fmt.dataPos + 4);
    if (rate < 1000 || rate > 200000) {
      RefuseLoad("Sampling rate " + std::to_string(rate) + " Hz is not supported", "");
    }
    doc.StorageReset();
    doc.WavFmtFreq = rate;

    const std::string readTitle = LoadErrorTitle(sourcePath);
    uint8_t channelByte = 0;
    file->ReadExactly(fmt.dataPos + 1, &channelByte, 1);
    const int32_t channels = channelByte;
    if (channels != 1 && channels != 2) RefuseLoad("Channel info invalid at byte location 23", readTitle);
    doc.WavFmtChannel = channels;
    const int32_t bits = ReadI16(*file, fmt.dataPos + 14);
    if (bits != 8 && bits != 16) {
      RefuseLoad("Bits per sample " + std::to_string(bits) +
                 " is invalid or not supported (at byte location 35)",
             readTitle);
    }
    const int32_t align = bits / 8 * channels;
    if (data.dataLength < align) RefuseLoad("Data chunk is too small in this file", titled);

    const int64_t headerFrames = data.dataLength / align;
    const int64_t fileFrames = std::max<int64_t>(0, (length - data.dataPos + 1) / align);
    int64_t frames = headerFrames;
    if (headerFrames > fileFrames) {
      ShowSizeMismatchNotice(headerFrames, fileFrames, rate);
      frames = fileFrames;
    }
    AuSaveEncoding = 0;

    const int32_t source = store.RegisterSourceFile(sourcePath, channels, bits);
    doc.OrgRoFileInUse = source;
    doc.WavFmtBits = bits;

    // Blocks read in place: made as silence (no storage), then given the file region.
    LoadedBlocks blocks;
    // pos stays below 2^31: the data is cut at kLoadLimitBytes.
    auto inPlace = [&](int32_t n, int64_t pos, int64_t f) {
      return store.BlockNewInSource(source, pos, n, static_cast<int32_t>(f + 1));
    };
    const int32_t perBlock = FramesPerBlock(blockSize_, align);
    for (int64_t f = 0; f < frames;) {
      progress.Set(ProgressShare + ProgressBase * static_cast<float>(f) / static_cast<float>(frames));
      const auto n = static_cast<int32_t>(std::min<int64_t>(perBlock, frames - f));
      const int64_t pos = data.dataPos + f * align;
      const int32_t l = inPlace(n, pos, f);
      blocks.left.push_back(l);
      if (channels == 2) {
        const int32_t r = inPlace(n, pos + bits / 8, f);
        blocks.right.push_back(r);
        store.RegisterStereoPair(l, r);
      }
      f += n;
    }
    file.reset();
    blocks.HandTo(doc);
    decodedPath.clear();  // the document's source now: the store deletes it once nothing reads it
    return true;
  } catch (const LoadRefused&) {
    return failureEnding();
  } catch (const std::exception& e) {
    file.reset();
    if (!decodedPath.empty()) editor::core::DeleteFileSafe(decodedPath);
    progress.Hide();
    MsgBox(e.what(), MsgButtons::Ok, MsgIcon::None, "Wave file load error");
    return false;
  }
}

}  // namespace editor::files
