#include <algorithm>
#include <memory>
#include <optional>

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

// Where a RIFF file's chunks are: the region the chunk walk covers (from position 13) and the
// format chunk; Length is the file's length as far as it is loaded.
struct RiffPlan {
  int64_t length = 0;
  int64_t regionLength = 0;
  ChunkPlace fmt;
};

// The samples a checked file holds, read in place from Path.
struct SamplePlan {
  std::string path;
  int64_t dataPos = 0;  // 1-based position of the first sample byte
  int64_t frames = 0;
  int32_t rate = 0, channels = 0, bits = 0;
};

// The length to load: past kLoadLimitBytes with its notice; refused without twice its size free.
int64_t LoadableLength(int64_t length) {
  if (length > kLoadLimitBytes) {
    ShowTooLargeNotice();
    length = kLoadLimitBytes;
  }
  editor::core::CheckFreeDisk(2 * length);
  return length;
}

// The checks of the file the user named, up to its format chunk.
RiffPlan PlanRiff(const InFile& file, const std::string& titled) {
  RiffPlan plan;
  plan.length = file.Length();
  if (plan.length < 45) RefuseLoad("No wave Data found in file", titled);
  if (!IdIs(file, 0, "riff")) RefuseLoad("\"RIFF\" chunk is not found in this file", titled);
  const int32_t riffSize = ReadI32(file, 5);
  if (riffSize <= 12) {
    plan.regionLength = 2147483647 - 13 + 1;
  } else {
    plan.regionLength = int64_t{riffSize} - 4;
    if (riffSize > plan.length) {
      MsgBox("\"RIFF\" chunk is shown as bigger then the file size.\r\n"
             "If loading this file failes you can try renaming it to .raw file",
             MsgButtons::Ok, MsgIcon::None, titled);
    }
  }
  if (!IdIs(file, 8, "wave")) RefuseLoad("\"RIFF\" chunk is not starting with \"WAVE\" in this file", titled);
  plan.fmt = FindRiffChunk("fmt ", file, 13, plan.regionLength);
  if (plan.fmt.dataPos == 0) RefuseLoad("Format chunk is not found in this file", titled);
  if (plan.fmt.dataLength < 16) RefuseLoad("Format chunk is smaller then required in this file", titled);
  return plan;
}

// The checks of the decoder's PCM copy, up to its format chunk.
RiffPlan PlanDecodedRiff(const InFile& file, const std::string& titled) {
  RiffPlan plan;
  plan.length = file.Length();
  if (plan.length < 45) RefuseLoad("No wave Data found in file", titled);
  plan.length = LoadableLength(plan.length);
  plan.regionLength = int64_t{ReadI32(file, 5)} - 4;
  plan.fmt = FindRiffChunk("fmt ", file, 13, plan.regionLength);
  if (plan.fmt.dataPos == 0) RefuseLoad("Format chunk is not found in the decoded file", "Error Loading ");
  if (plan.fmt.dataLength < 16) RefuseLoad("Format chunk is smaller then required in the decoded file", "Error Loading ");
  return plan;
}

// The checks of the PCM data: the data chunk, rate, channels, bits and the frames present.
SamplePlan PlanSamples(const InFile& file, const RiffPlan& riff, const std::string& path,
                       const std::string& titled) {
  const ChunkPlace data = FindRiffChunk("data", file, 13, riff.regionLength);
  if (data.dataPos == 0) RefuseLoad("Data chunk is not found in this file", titled);
  SamplePlan plan;
  plan.path = path;
  plan.dataPos = data.dataPos;
  plan.rate = ReadI32(file, riff.fmt.dataPos + 4);
  if (plan.rate < 1000 || plan.rate > 200000) {
    RefuseLoad("Sampling rate " + std::to_string(plan.rate) + " Hz is not supported", "");
  }
  // Titled with the opened file even when a decoded temp file is read: the user never opened that.
  uint8_t channelByte = 0;
  file.ReadExactly(riff.fmt.dataPos + 1, &channelByte, 1);
  plan.channels = channelByte;
  if (plan.channels != 1 && plan.channels != 2) RefuseLoad("Channel info invalid at byte location 23", titled);
  plan.bits = ReadI16(file, riff.fmt.dataPos + 14);
  if (plan.bits != 8 && plan.bits != 16) {
    RefuseLoad("Bits per sample " + std::to_string(plan.bits) +
                   " is invalid or not supported (at byte location 35)",
               titled);
  }
  const int32_t align = plan.bits / 8 * plan.channels;
  if (data.dataLength < align) RefuseLoad("Data chunk is too small in this file", titled);
  const int64_t headerFrames = data.dataLength / align;
  const int64_t fileFrames = std::max<int64_t>(0, (riff.length - data.dataPos + 1) / align);
  plan.frames = headerFrames;
  if (headerFrames > fileFrames) {
    ShowSizeMismatchNotice(headerFrames, fileFrames, plan.rate);
    plan.frames = fileFrames;
  }
  return plan;
}

// Decodes a compressed file into a PCM WAV file of the instance temp folder: its name, or nothing
// when the decoding failed (its message shown, the bar hidden, no file left).
std::optional<std::string> DecodeToTempWave(const std::string& fileName1, int16_t tag,
                                            editor::core::ProgressDisplay& progress) {
  editor::store::Store().DetachSourceFileByName(fileName1);
  const std::string temp = editor::core::MakeTempFileName();
  auto acm = std::make_unique<OpenSaveAcmClass>();
  if (!acm->HandleReady) return std::nullopt;
  auto codecFailure = [&] {
    acm.reset();
    editor::core::DeleteFileSafe(temp);
    progress.Hide();
    ShowCodecFailure(tag);
    return std::nullopt;
  };
  if (!acm->AcmDecodeFile(fileName1, temp, 0.8f)) return codecFailure();
  if (!RegularFileExists(temp)) {
    MsgBox("There was some problem opening this compressed wave file.\r\n"
           "The decodeing was started but could not continue.\r\n"
           "If the free space in the disk is low, you can try again by freeing up the space.");
    return codecFailure();
  }
  return temp;
}

// The blocks of the samples read in place from Source, each channel's list in Blocks; the bar
// goes from ProgressShare to 1. A stereo file's blocks are registered as pairs.
void MakeInPlaceBlocks(int32_t source, const SamplePlan& plan, int32_t blockSize,
                       editor::core::ProgressDisplay& progress, LoadedBlocks& blocks) {
  using editor::core::ProgressBase;
  using editor::core::ProgressShare;
  editor::store::BlockStore& store = editor::store::Store();
  const int32_t align = plan.bits / 8 * plan.channels;
  const int32_t perBlock = FramesPerBlock(blockSize, align);
  // Positions stay below 2^31: the data is cut at kLoadLimitBytes.
  for (int64_t f = 0; f < plan.frames;) {
    progress.Set(ProgressShare + ProgressBase * static_cast<float>(f) / static_cast<float>(plan.frames));
    const auto n = static_cast<int32_t>(std::min<int64_t>(perBlock, plan.frames - f));
    const int64_t pos = plan.dataPos + f * align;
    const auto start = static_cast<int32_t>(f + 1);
    const int32_t l = store.BlockNewInSource(source, pos, n, start);
    blocks.left.push_back(l);
    if (plan.channels == 2) {
      const int32_t r = store.BlockNewInSource(source, pos + plan.bits / 8, n, start);
      blocks.right.push_back(r);
      store.RegisterStereoPair(l, r);
    }
    f += n;
  }
}

}  // namespace

bool OpenSaveClass::FileLoadWave(FileMemoClass& doc, const std::string& fileName1) {
  editor::core::ProgressBase = 1 - editor::core::ProgressShare;
  const std::string titled = LoadErrorTitle(fileName1);
  std::unique_ptr<InFile> file;
  std::string decodedPath;  // the decoder's output until the store owns it
  auto progress = editor::core::ProgressDisplay::At(editor::core::ProgressShare);
  auto endWith = [&](const std::string& text, const std::string& title) {
    file.reset();
    if (!decodedPath.empty()) editor::core::DeleteFileSafe(decodedPath);
    progress.Hide();
    MsgBox(text, MsgButtons::Ok, MsgIcon::None, title);
    return false;
  };
  try {
    if (fileName1.find_first_not_of(" \t") == std::string::npos || !RegularFileExists(fileName1)) {
      return endWith("Wave file loading failed", "");
    }
    file = std::make_unique<InFile>(fileName1);
    RiffPlan riff = PlanRiff(*file, titled);
    std::string sourcePath = fileName1;
    const int16_t tag = ReadI16(*file, riff.fmt.dataPos);
    if (tag != 1) {
      file.reset();
      const auto decoded = DecodeToTempWave(fileName1, tag, progress);
      if (!decoded) return false;
      decodedPath = sourcePath = *decoded;
      file = std::make_unique<InFile>(sourcePath);
      riff = PlanDecodedRiff(*file, titled);
    } else {
      riff.length = LoadableLength(riff.length);
    }
    const SamplePlan plan = PlanSamples(*file, riff, sourcePath, titled);
    file.reset();

    // Every check has passed: the blocks are made, then the document takes them.
    editor::store::BlockStore& store = editor::store::Store();
    const int32_t source = store.RegisterSourceFile(plan.path, plan.channels, plan.bits);
    LoadedBlocks blocks;
    MakeInPlaceBlocks(source, plan, blockSize_, progress, blocks);
    AuSaveEncoding = 0;
    doc.StorageReset();
    doc.WavFmtFreq = plan.rate;
    doc.WavFmtChannel = plan.channels;
    doc.WavFmtBits = plan.bits;
    doc.OrgRoFileInUse = source;
    blocks.HandTo(doc);
    decodedPath.clear();  // the document's source now: the store deletes it once nothing reads it
    return true;
  } catch (const LoadRefused&) {
    return endWith("Wave file loading failed", "");
  } catch (const std::exception& e) {
    return endWith(e.what(), "Wave file load error");
  }
}

}  // namespace editor::files
