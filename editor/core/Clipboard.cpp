#include "editor/core/Clipboard.h"

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/Progress.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "platform/system/File.h"
#include "platform/system/System.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Messages.h"

namespace editor::core {

int32_t OwnClipPointer = 0;
std::unique_ptr<editor::store::BlkCarrBuffClass> ClipBufferL;
std::unique_ptr<editor::store::BlkCarrBuffClass> ClipBufferR;

namespace {

using editor::store::BlkCarrBuffClass;
using Buffer = std::unique_ptr<BlkCarrBuffClass>;

static_assert(std::endian::native == std::endian::little, "list files hold little-endian integers");

constexpr const char* kCopyTitle = "Error Copying";
constexpr const char* kRefusedTitle = "Get Wave Form from Clipboard Failed";
constexpr const char* kPasteErrorTitle = "Get Wave Form from ClipBoard Failed";
constexpr int32_t kProgressColor = 25600;
// A clip's list file never needs more integers than this; a larger count is damage or mischief.
constexpr int64_t kMaxListInts = int64_t{1} << 24;

// The clipboard text's fields when it is a clip: seven of them, the first the tag.
std::optional<std::vector<std::string>> ClipFields(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::vector<std::string> fields;
  size_t from = 0;
  for (;;) {
    const size_t comma = text.find(',', from);
    fields.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  if (fields.size() != 7 || fields[0] != kClipTag) return std::nullopt;
  return fields;
}

double Number(const std::string& field) { return LeadingNumber(field).value; }

// A field stored as a whole number: rounded halves to even; none when it lies outside 32 bits.
std::optional<int32_t> Whole(const std::string& field) {
  const double v = RoundHalfEven(Number(field));
  if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()))
    return std::nullopt;
  return static_cast<int32_t>(v);
}

// The clip number of field 5 ("ClipPointer:<n>"); 0 without a second part.
std::optional<int32_t> ClipNumber(const std::string& field) {
  const size_t colon = field.find(':');
  if (colon == std::string::npos) return 0;
  const size_t end = field.find(':', colon + 1);
  return Whole(field.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1));
}

std::string ListFile(const std::string& folder, const char* name) { return folder + "/" + name; }

void WriteList(const std::string& path, const std::vector<int32_t>& list) {
  platform::system::ReplacingWriter out(path);
  out.WriteAt(0, list.data(), list.size() * sizeof(int32_t));
  out.Commit();
}

// A list file another editor wrote (or anyone: its folder comes from the clipboard). Its count is
// checked against the file's size before anything is allocated; bytes after the list are ignored.
std::vector<int32_t> ReadList(const std::string& path) {
  platform::system::InFile in(path);
  const int64_t size = in.Length();
  int32_t n = 0;
  if (size < 4 || !in.ReadAt(0, &n, sizeof n))
    throw ProjectError("The clip's block list " + path + " is empty", 5);
  const int64_t count = int64_t{n} + 1;
  if (n < 1 || count > kMaxListInts || count * 4 > size)
    throw ProjectError("The clip's block list " + path + " is damaged", 5);
  std::vector<int32_t> list(static_cast<size_t>(count));
  in.ReadExactly(0, list.data(), list.size() * sizeof(int32_t));
  return list;
}

// Samples the entries of a list add up to; -1 when an entry does not fit the list. (The store
// checks every entry again, and the files they name, when it reads the list.)
int64_t ListSamples(const std::vector<int32_t>& list) {
  if (list.size() < 2 || list[1] < 0) return -1;
  int64_t total = 0;
  size_t at = 2;
  for (int32_t k = 0; k < list[1]; ++k) {
    if (at >= list.size() || list[at] < 0) return -1;
    const size_t tail = at + static_cast<size_t>(list[at]) + 1;
    if (tail + 6 > list.size() || list[tail] < 0) return -1;
    total += list[tail];
    at = tail + 6;
  }
  return total;
}

// A new buffer owning private copies of the blocks a list names. The list may not hold more
// samples than the clip's text announced (what the disk check was asked for).
Buffer Import(const std::vector<int32_t>& list, int32_t samples, const std::string& path) {
  const int64_t total = ListSamples(list);
  if (total < 0 || total > samples)
    throw ProjectError("The clip's block list " + path + " does not match the clip", 5);
  std::vector<int32_t> ids;
  editor::store::Store().BlocksDeserialize(list, ids, true);
  auto buffer = std::make_unique<BlkCarrBuffClass>();
  buffer->BuffBlocksPutFresh(ids);
  return buffer;
}

// A new buffer holding copy-on-write duplicates of Source's blocks.
Buffer Duplicate(const Buffer& source) {
  if (!source) throw ProjectError("The clip holds no audio for this channel", 91);
  std::vector<int32_t> ids;
  source->BuffBlocksGetCopy(ids);
  auto buffer = std::make_unique<BlkCarrBuffClass>();
  buffer->BuffBlocksPutFresh(ids);
  return buffer;
}

// Converts every sample of Buffer between 8-bit and 16-bit scale.
void ConvertWidth(BlkCarrBuffClass* buffer, int32_t fromBits, int32_t toBits) {
  if (!buffer) return;
  const int32_t n = buffer->WaveINos;
  if (fromBits == 8 && toBits == 16) {
    for (int32_t p = 1; p <= n; ++p) {
      const int32_t v = buffer->WaveLR(p) * 255;
      if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        throw ProjectError("Overflow", 6);
      buffer->WaveLR(p, static_cast<int16_t>(v));
    }
  } else if (fromBits == 16 && toBits == 8) {
    // s / 256 rounds to 128 from 32,640 up, one past the 8-bit range: such samples take 127.
    for (int32_t p = 1; p <= n; ++p) {
      const double v = std::nearbyint(buffer->WaveLR(p) / 256.0);
      buffer->WaveLR(p, static_cast<int16_t>(std::clamp(v, -128.0, 127.0)));
    }
  }
}

void Say(const std::string& text, const std::string& title) {
  platform::ui::MsgBox(text, platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, title);
}

}  // namespace

bool CopyToClipboard(int32_t ChannelCode, int32_t Bits, int32_t Rate, BlkCarrBuffClass* Left,
                     BlkCarrBuffClass* Right) {
  int64_t extra = 0;
  if ((ChannelCode == 0 || ChannelCode == 1) && Left) extra += 2 * int64_t{Left->WaveINos};
  if ((ChannelCode == 0 || ChannelCode == 2) && Right) extra += 2 * int64_t{Right->WaveINos};
  if (!editor::store::Store().CheckDiskSpaceForBlocks(extra)) return false;
  try {
    auto& store = editor::store::Store();
    const std::string folder = platform::system::ProgramFolder();
    // The clip held so far is gone from here on, whatever happens below.
    OwnClipPointer = 0;
    ClipBufferL = std::make_unique<BlkCarrBuffClass>();
    ClipBufferR = std::make_unique<BlkCarrBuffClass>();
    std::vector<std::string> fields(7);
    fields[0] = kClipTag;
    // Every block of Source goes to a swap file, the clip buffer takes duplicates, and the list of
    // Source's blocks goes to the list file. A block read in place through a descriptor the store
    // keeps for a replaced file goes to a swap file too: another editor may read the list after
    // this process, and the descriptor's name with it, are gone.
    auto put = [&](BlkCarrBuffClass* source, Buffer& clip, const char* file) {
      if (!source) throw ProjectError("There is no audio to copy", 91);
      std::vector<int32_t> ids;
      source->BuffBlocksGet(ids);
      for (size_t i = 1; i < ids.size(); ++i) {
        const auto& b = store.Block(ids[i]);
        if (b.Kind == editor::store::BlockKind::Source && store.SourceFileKeptOpen(b.FileIndex))
          store.BlockLoad(ids[i]);
        store.BlockWriteToSwap(ids[i]);
      }
      std::vector<int32_t> copies;
      source->BuffBlocksGetCopy(copies);
      clip->BuffBlocksPutFresh(copies);
      std::vector<int32_t> list;
      store.BlocksSerialize(ids, list);
      WriteList(ListFile(folder, file), list);
    };
    switch (ChannelCode) {
      case 0:
        fields[1] = "2";
        fields[2] = std::to_string(Left ? Left->WaveINos : 0);
        put(Left, ClipBufferL, "InfoLeft.dat");
        put(Right, ClipBufferR, "InfoRight.dat");
        break;
      case 1:
      case 2: {
        BlkCarrBuffClass* source = ChannelCode == 1 ? Left : Right;
        fields[1] = "1";
        fields[2] = std::to_string(source ? source->WaveINos : 0);
        put(source, ClipBufferL, "InfoLeft.dat");
        ClipBufferR.reset();
        WriteList(ListFile(folder, "InfoRight.dat"), {0});
        break;
      }
      default:
        break;
    }
    fields[3] = std::to_string(Bits);
    fields[4] = std::to_string(Rate);
    // A fraction in steps of 1/2^24 keeps the number within 0 to 15,999,999.
    const auto number = static_cast<int32_t>(std::nearbyint(static_cast<double>(platform::ui::Rnd()) * 16000000.0));
    OwnClipPointer = number;
    fields[5] = "ClipPointer:" + std::to_string(number);
    fields[6] = folder;
    std::string text = fields[0];
    for (size_t i = 1; i < fields.size(); ++i) text += "," + fields[i];
    auto& clipboard = platform::ui::Clipboards::Get();
    clipboard.Clear();
    clipboard.SetText(text);
    return true;
  } catch (const ProjectError& e) {
    Say(e.Description(), kCopyTitle);
    return false;
  }
}

bool PasteFromClipboard(Buffer& Left, Buffer& Right, int32_t ChannelCode, std::optional<ClipTarget> Target) {
  ProgressDisplay progress(kProgressColor);
  Left = std::make_unique<BlkCarrBuffClass>();
  Right = std::make_unique<BlkCarrBuffClass>();
  auto refuse = [&] {
    progress.Hide();
    Say(kNoClipMessage, kRefusedTitle);
    return false;
  };
  try {
    const auto fields = ClipFields(platform::ui::Clipboards::Get().GetText());
    if (!fields) return refuse();
    const auto& f = *fields;
    const auto samples = Whole(f[2]);
    const auto channels = Number(f[1]);
    const auto number = ClipNumber(f[5]);
    if (!(Number(f[2]) >= 1) || !samples || !number || (channels != 1 && channels != 2)) return refuse();

    if (Target && Number(f[4]) != Target->Rate) {
      const std::string question =
          "The sampling rate of the audio found in clipboard is different\r\n" + f[4] +
          " Hz\r\nThis will be pasted with different pitch and duration\r\n"
          "It is recommended to make the formats same before copying\r\n"
          "Do you wish to proceed any way?";
      if (!platform::ui::AskYesNo(question)) return refuse();
    }

    const bool own = *number == OwnClipPointer && OwnClipPointer != 0 && ClipBufferL;
    if (!own) {
      OwnClipPointer = 0;
      ClipBufferL.reset();
      ClipBufferR.reset();
      const bool stereo = f[1] == "2";
      const std::string leftFile = ListFile(f[6], "InfoLeft.dat"), rightFile = ListFile(f[6], "InfoRight.dat");
      const std::vector<int32_t> left = ReadList(leftFile);
      const int64_t extra = int64_t{*samples} * (stereo ? 4 : 2);
      if (!editor::store::Store().CheckDiskSpaceForBlocks(extra)) return false;
      ClipBufferL = Import(left, *samples, leftFile);
      if (stereo) ClipBufferR = Import(ReadList(rightFile), *samples, rightFile);
      OwnClipPointer = *number;
    }

    if (channels == 1) {
      switch (ChannelCode) {
        case 0:
          Left = Duplicate(ClipBufferL);
          Right = Duplicate(ClipBufferL);
          break;
        case 1:
          Left = Duplicate(ClipBufferL);
          Right.reset();
          break;
        case 2:
          Right = Duplicate(ClipBufferL);
          Left.reset();
          break;
        default:
          break;
      }
    } else {
      Left = Duplicate(ClipBufferL);
      Right = Duplicate(ClipBufferR);
    }

    if (Target) {
      const double clipBits = Number(f[3]);
      const int32_t from = clipBits == 8 ? 8 : clipBits == 16 ? 16 : 0;
      if (ChannelCode == 0 || ChannelCode == 1) ConvertWidth(Left.get(), from, Target->Bits);
      if (ChannelCode == 0 || ChannelCode == 2) ConvertWidth(Right.get(), from, Target->Bits);
    }
    return true;
  } catch (const ProjectError& e) {
    progress.Hide();
    Say(e.Description(), kPasteErrorTitle);
    return false;
  }
}

bool PeekClipboard(int32_t& Rate, int32_t& Bits, int32_t& Channels, int32_t& Samples) {
  try {
    if (const auto f = ClipFields(platform::ui::Clipboards::Get().GetText())) {
      const auto channels = Whole((*f)[1]);
      if (channels) Channels = *channels;
      if (channels && *channels > 0 && Number((*f)[2]) >= 1) {
        const auto samples = Whole((*f)[2]), bits = Whole((*f)[3]), rate = Whole((*f)[4]);
        if (samples && bits && rate) {
          Samples = *samples;
          Bits = *bits;
          Rate = *rate;
          if (Rate > 0) return true;
        }
      }
    }
    Say(kNoClipMessage, kRefusedTitle);
    return false;
  } catch (const ProjectError& e) {
    Say(e.Description(), kPasteErrorTitle);
    return false;
  }
}

void ReleaseClipboardClip() {
  auto& clipboard = platform::ui::Clipboards::Get();
  if (const auto f = ClipFields(clipboard.GetText())) {
    const auto number = ClipNumber((*f)[5]);
    if (OwnClipPointer != 0 && number && *number == OwnClipPointer) clipboard.Clear();
  }
  OwnClipPointer = 0;
  ClipBufferL.reset();
  ClipBufferR.reset();
}

}  // namespace editor::core
