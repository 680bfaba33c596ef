// Making, copying, freeing, splitting and cutting blocks, and reading their samples in place.
#include <algorithm>
#include <cstring>
#include <limits>

#include "editor/store/BlockStore.h"
#include "platform/error/ProjectError.h"

namespace editor::store {

// Makes, copies, frees, splits and cuts the records in blocks_, and reads samples without loading
// the blocks that hold them. A block is samples in memory, a byte region of a swap or source file,
// or silence; a successful maker fills the record and takes its id out of freeIds_. A block that
// names a file region holds one reference in that file's entry, which BlockFree gives back, so
// code that sets FileIndex must count as well. Range reads end in ReadSwapInto or ReadSourceInto,
// which work with byte positions counted from 1. The source reads share scratch_, whose contents
// last only until the next such read.
int32_t BlockStore::BlockNew(int32_t length, BlockKind kind) {
  if (length < 0)
    throw qv::ProjectError("A block can not have a negative length (" + std::to_string(length) + ")", 5);
  const int32_t id = FindFreeRecord();
  auto& b = blocks_[static_cast<size_t>(id)];
  switch (kind) {
    case BlockKind::Resident:
      return NewResidentBlock(id, std::vector<int16_t>(static_cast<size_t>(length), 0), 0);
    case BlockKind::Swap: {
      // The file is written before any field changes, so if this throws the record is still a free
      // one.
      const int32_t entry = WriteNewSwapFile(nullptr, length);
      b.Length = length;
      b.Start = 0;
      b.Kind = BlockKind::Swap;
      b.FileIndex = entry;
      b.Offset = 1;
      b.Stamp = 0;
      ReleaseSamples(b);
      freeIds_.erase(id);
      return id;
    }
    case BlockKind::Silence:
      b.Length = length;
      b.Start = 0;
      b.Kind = BlockKind::Silence;
      b.FileIndex = 0;
      b.Offset = 0;
      b.Stamp = 0;
      ReleaseSamples(b);
      freeIds_.erase(id);
      return id;
    case BlockKind::Free:
      // The refused kinds leave the record and freeIds_ alone: the id returned after the message
      // still names a free record, not a new block.
      Message("Error - can not make free block");
      return id;
    case BlockKind::ResidentClean:
    case BlockKind::Source:
      Message("Error - Can not create buffer block in both (memory and file) or in Orgfile");
      return id;
    default:
      return id;
  }
}

// Copies the samples, so the caller's buffer need not outlive the call. Unlike BlockNew, which
// leaves the start at 0, this sets the block's list position at once.
int32_t BlockStore::BlockNewFrom(const int16_t* samples, int32_t length, int32_t start) {
  if (length < 0)
    throw qv::ProjectError("A block can not have a negative length (" + std::to_string(length) + ")", 5);
  return NewResidentBlock(FindFreeRecord(), std::vector<int16_t>(samples, samples + length), start);
}

// Turns a free record into a private in-memory block that takes over the vector. FileIndex 0 marks
// that no file holds these samples, so no reference is counted.
int32_t BlockStore::NewResidentBlock(int32_t id, std::vector<int16_t> samples, int32_t start) {
  auto& b = blocks_[static_cast<size_t>(id)];
  // Read before the vector is moved away in the next step; afterwards its size would no longer be
  // the block's length.
  b.Length = static_cast<int32_t>(samples.size());
  GiveSamples(b, std::move(samples));
  b.Start = start;
  b.FileIndex = 0;
  b.Offset = 0;
  b.Kind = BlockKind::Resident;
  b.Stamp = NextAccessStamp();
  freeIds_.erase(id);
  // Comes last because a failed trim frees the block through BlockFree, which needs a completely
  // filled record.
  TrimOrDrop(id);
  return id;
}

// TrimMemory after Id was made; when it fails the caller never sees Id, so it goes.
void BlockStore::TrimOrDrop(int32_t id) {
  try {
    TrimMemory();
  } catch (...) {
    BlockFree(id);
    throw;
  }
}

namespace {
// Offsets count bytes from 1, so 0 is refused. The upper limit is there because the record keeps
// the offset in 32 bits, while callers pass 64.
void CheckRegion(int64_t offset, int32_t length) {
  if (length < 0)
    throw qv::ProjectError("A block can not have a negative length (" + std::to_string(length) + ")", 5);
  if (offset < 1 || offset > std::numeric_limits<int32_t>::max())
    throw qv::ProjectError("A block can not begin at byte " + std::to_string(offset) + " of its file", 5);
}
}  // namespace

// Names an existing file region as a block without reading any sample. The offset, the length and
// the entry are all checked before a record is taken, so a refusal leaves nothing to undo.
int32_t BlockStore::BlockNewInFile(BlockKind kind, int32_t entry, int64_t offset, int32_t length,
                                   int32_t start) {
  CheckRegion(offset, length);
  const bool swap = kind == BlockKind::Swap;
  const std::string& path = swap ? SwapFile(entry).Path : SourceFile(entry).Path;
  if (entry == 0 || path.empty())
    throw qv::ProjectError(std::string(swap ? "Swap" : "Source") + " file entry " + std::to_string(entry) +
                               " names no file",
                           52);
  // Made as silence first, which takes no sample memory and triggers no trimming, then relabelled.
  // The reference is counted only after this has succeeded, so a throw here leaves the file's
  // count right.
  const int32_t id = BlockNew(length, BlockKind::Silence);
  auto& b = blocks_[static_cast<size_t>(id)];
  b.Kind = kind;
  b.FileIndex = entry;
  b.Offset = static_cast<int32_t>(offset);
  b.Start = start;
  ++(swap ? swaps_[static_cast<size_t>(entry)].References : sources_[static_cast<size_t>(entry)].References);
  return id;
}

int32_t BlockStore::BlockNewInSource(int32_t source, int64_t offset, int32_t length, int32_t start) {
  return BlockNewInFile(BlockKind::Source, source, offset, length, start);
}

int32_t BlockStore::BlockNewInSwap(int32_t entry, int64_t offset, int32_t length, int32_t start) {
  return BlockNewInFile(BlockKind::Swap, entry, offset, length, start);
}

// The start is only the block's place in its list. Reads subtract it from the wanted position, so
// moving a block needs no change to its samples or file offset.
void BlockStore::BlockSetStart(int32_t id, int32_t start) { EditBlock(id).Start = start; }

void BlockStore::BlockTouch(int32_t id) {
  CheckId(id);
  if (id != 0) blocks_[static_cast<size_t>(id)].Stamp = NextAccessStamp();
}

// The pointer leads straight into the block's sample vector and lasts only as long as that vector
// stays in place. Id 0 gives null, and so does a block that is still not Resident after
// BlockMakeWritable.
int16_t* BlockStore::BlockWritableSamples(int32_t id) {
  CheckId(id);
  if (id == 0) return nullptr;
  // A ResidentClean block has its samples in memory too, but it still stands for a swap region
  // with the same contents. Writing to it directly would make the two differ, so it has to become
  // Resident first.
  if (blocks_[static_cast<size_t>(id)].Kind != BlockKind::Resident) BlockMakeWritable(id);
  auto& b = blocks_[static_cast<size_t>(id)];
  return b.Kind == BlockKind::Resident ? b.Samples.data() : nullptr;
}

// In-memory samples are duplicated, while file blocks share their region and only add a reference.
// The record is taken before src and dst are bound, so neither reference is held across
// FindFreeRecord.
int32_t BlockStore::BlockCopy(int32_t id) {
  CheckId(id);
  const int32_t copy = FindFreeRecord();
  const auto& src = blocks_[static_cast<size_t>(id)];
  auto& dst = blocks_[static_cast<size_t>(copy)];
  switch (src.Kind) {
    case BlockKind::Free:
      Message("Error - free block can not be copied");
      return copy;
    case BlockKind::ResidentClean:
    case BlockKind::Resident:
      GiveSamples(dst, src.Samples);
      dst.FileIndex = src.FileIndex;
      dst.Offset = src.Offset;
      dst.Start = src.Start;
      dst.Kind = src.Kind;
      dst.Length = src.Length;
      // Counted before TrimOrDrop: if trimming fails, BlockFree takes this reference back, and the
      // count would otherwise end one too low.
      if (dst.Kind == BlockKind::ResidentClean) ++swaps_[static_cast<size_t>(dst.FileIndex)].References;
      dst.Stamp = NextAccessStamp();
      freeIds_.erase(copy);
      TrimOrDrop(copy);
      return copy;
    case BlockKind::Swap:
      dst = src;
      ++swaps_[static_cast<size_t>(dst.FileIndex)].References;
      dst.Stamp = NextAccessStamp();
      freeIds_.erase(copy);
      return copy;
    case BlockKind::Source:
      dst = src;
      ++sources_[static_cast<size_t>(dst.FileIndex)].References;
      dst.Stamp = NextAccessStamp();
      freeIds_.erase(copy);
      // Enters the copy in the stereo pairing, so that copies of both channels can still be loaded
      // from one read.
      PairCopy(id, copy);
      return copy;
    case BlockKind::Silence:
      dst = src;
      freeIds_.erase(copy);
      return copy;
    default:
      return copy;
  }
}

// Gives back the block's file reference, clears the record and returns the id for reuse. Id 0 is
// ignored. A swap file whose count drops to 0 is left as it is here, whereas a source file is
// detached at once.
void BlockStore::BlockFree(int32_t id) {
  CheckId(id);
  if (id == 0) return;
  auto& b = blocks_[static_cast<size_t>(id)];
  switch (b.Kind) {
    case BlockKind::ResidentClean:
    case BlockKind::Swap:
      --swaps_[static_cast<size_t>(b.FileIndex)].References;
      break;
    case BlockKind::Source: {
      const int32_t source = b.FileIndex;
      auto& entry = sources_[static_cast<size_t>(source)];
      --entry.References;
      RemoveStereoPairOf(id);
      if (entry.References == 0) {
        // The record stops naming the source before the file is detached, so no block still points
        // at the entry while DetachSourceFile runs.
        b.Kind = BlockKind::Free;
        b.FileIndex = 0;
        DetachSourceFile(source);
      }
      break;
    }
    default:
      break;
  }
  b.Kind = BlockKind::Free;
  b.FileIndex = 0;
  b.Length = 0;
  b.Offset = 0;
  b.Stamp = 0;
  ReleaseSamples(b);
  MarkFree(id);
}

// Makes two new blocks, with position becoming the first sample of the second. The original is not
// freed and stays the caller's. For start 101, length 50 and position 121, m is 20 and r is 30,
// giving 101..120 and 121..150. When nothing is split, first and second keep their values.
void BlockStore::BlockSplit(int32_t id, int32_t position, int32_t& first, int32_t& second) {
  CheckId(id);
  const int32_t m = position - blocks_[static_cast<size_t>(id)].Start;
  const int32_t r = blocks_[static_cast<size_t>(id)].Length - m;
  // Both parts must hold at least one sample, so splitting at the block's own start (m = 0) or
  // just past its end (r = 0) is refused.
  if (m <= 0 || r <= 0) {
    Message("Error - Could not brake a block");
    return;
  }
  const BlockKind kind = blocks_[static_cast<size_t>(id)].Kind;
  int32_t a = 0, b = 0;
  auto makePair = [&](BlockKind newKind) {
    a = BlockNew(m, newKind);
    try {
      b = BlockNew(r, newKind);
    } catch (...) {
      // If the second part can not be made, the first would belong to nobody, so it is freed
      // before the error goes on.
      BlockFree(a);
      throw;
    }
  };
  auto copySamples = [&] {
    const auto& s = blocks_[static_cast<size_t>(id)].Samples;
    std::copy_n(s.begin(), m, blocks_[static_cast<size_t>(a)].Samples.begin());
    std::copy_n(s.begin() + m, r, blocks_[static_cast<size_t>(b)].Samples.begin());
  };
  // Lets both parts name their share of the original's swap region. Samples take 2 bytes, so with
  // offset 1 and m = 20 the second part begins at byte 41. The count grows by two because the
  // original keeps its own reference.
  auto shareSwap = [&](BlockKind newKind) {
    const auto& s = blocks_[static_cast<size_t>(id)];
    for (int32_t part : {a, b}) {
      auto& p = blocks_[static_cast<size_t>(part)];
      p.FileIndex = s.FileIndex;
      p.Kind = newKind;
    }
    blocks_[static_cast<size_t>(a)].Offset = s.Offset;
    blocks_[static_cast<size_t>(b)].Offset = s.Offset + 2 * m;
    swaps_[static_cast<size_t>(s.FileIndex)].References += 2;
  };
  switch (kind) {
    case BlockKind::ResidentClean:
      // Stamped as just used before the parts are made, because making them may trim memory and
      // the samples of this block are still to be copied.
      blocks_[static_cast<size_t>(id)].Stamp = NextAccessStamp();
      makePair(BlockKind::Resident);
      copySamples();
      shareSwap(BlockKind::ResidentClean);
      break;
    case BlockKind::Resident:
    case BlockKind::Source:
    case BlockKind::Silence:
      if (kind == BlockKind::Resident)
        blocks_[static_cast<size_t>(id)].Stamp = NextAccessStamp();
      else
        BlockLoad(id);
      // The copy below needs the samples in memory; if loading did not bring them there, the split
      // ends without a result.
      if (blocks_[static_cast<size_t>(id)].Kind != BlockKind::Resident) return;
      makePair(BlockKind::Resident);
      copySamples();
      break;
    case BlockKind::Swap:
      // Silence serves as a placeholder without samples: a swap block is split by offsets alone,
      // and its file is not read.
      makePair(BlockKind::Silence);
      shareSwap(BlockKind::Swap);
      break;
    default:
      return;
  }
  const int32_t start = blocks_[static_cast<size_t>(id)].Start;
  blocks_[static_cast<size_t>(a)].Start = start;
  blocks_[static_cast<size_t>(b)].Start = start + m;
  first = a;
  second = b;
}

// Makes a new block from the part of the block inside from..to, or returns 0 when they do not
// overlap. The new start counts from 1 within the requested range, not within the old list. For a
// block covering 101..150 and the range 81..120, samples 101..120 are taken and the start becomes
// 21.
int32_t BlockStore::BlockSubRange(int32_t id, int32_t from, int32_t to) {
  CheckId(id);
  if (from > to) return 0;
  const auto& src = blocks_[static_cast<size_t>(id)];
  const int64_t s = src.Start, e = static_cast<int64_t>(src.Start) + src.Length - 1;
  int64_t a, n;
  // Four ways to overlap: the range lies inside the block, covers it whole, takes its tail or
  // takes its head. For block 101..150 and range 141..200 the tail case gives a = 141 and n = 10.
  if (from >= s && to <= e) {
    a = from, n = static_cast<int64_t>(to) - from + 1;
  } else if (from <= s && to >= e) {
    a = s, n = src.Length;
  } else if (s <= from && from <= e && e < to) {
    a = from, n = e - from + 1;
  } else if (from < s && s <= to && to <= e) {
    a = s, n = to - s + 1;
  } else {
    return 0;
  }
  // An empty block can match the covering case with n = 0; it yields no block.
  if (n <= 0) return 0;
  // k is the number of samples skipped at the front of the source block; it moves the sample index
  // and the file offsets below alike.
  const int32_t k = static_cast<int32_t>(a - s);
  const int32_t rel = static_cast<int32_t>(a - from + 1);
  const int32_t len = static_cast<int32_t>(n);
  int32_t made = 0;
  switch (src.Kind) {
    case BlockKind::ResidentClean:
    case BlockKind::Resident: {
      blocks_[static_cast<size_t>(id)].Stamp = NextAccessStamp();
      made = BlockNew(len, BlockKind::Resident);
      // Looked up again after BlockNew, so that no reference into blocks_ is carried across a call
      // that takes a new record.
      const auto& source = blocks_[static_cast<size_t>(id)];
      auto& dst = blocks_[static_cast<size_t>(made)];
      std::copy_n(source.Samples.begin() + k, len, dst.Samples.begin());
      if (source.Kind == BlockKind::ResidentClean) {
        dst.FileIndex = source.FileIndex;
        dst.Offset = source.Offset + 2 * k;
        dst.Kind = BlockKind::ResidentClean;
        ++swaps_[static_cast<size_t>(source.FileIndex)].References;
      }
      break;
    }
    case BlockKind::Swap: {
      made = BlockNew(len, BlockKind::Silence);
      const auto& source = blocks_[static_cast<size_t>(id)];
      auto& dst = blocks_[static_cast<size_t>(made)];
      dst.FileIndex = source.FileIndex;
      dst.Offset = source.Offset + 2 * k;
      dst.Kind = BlockKind::Swap;
      ++swaps_[static_cast<size_t>(source.FileIndex)].References;
      break;
    }
    case BlockKind::Source: {
      made = BlockNew(len, BlockKind::Silence);
      const auto& source = blocks_[static_cast<size_t>(id)];
      auto& entry = sources_[static_cast<size_t>(source.FileIndex)];
      const int32_t frame = entry.Channels * (entry.Bits / 8);
      auto& dst = blocks_[static_cast<size_t>(made)];
      dst.FileIndex = source.FileIndex;
      // Steps by whole frames to stay on the same channel. In a 16-bit stereo file a frame is 4
      // bytes, so skipping 40 samples moves the offset by 160.
      dst.Offset = source.Offset + k * frame;
      dst.Kind = BlockKind::Source;
      ++entry.References;
      break;
    }
    case BlockKind::Silence:
      made = BlockNew(len, BlockKind::Silence);
      break;
    default:
      return 0;
  }
  blocks_[static_cast<size_t>(made)].Start = rel;
  // Sub-ranges of the two blocks of a stereo pair over the same frames pair up as copies do, so
  // loading one loads the other from the same read.
  if (blocks_[static_cast<size_t>(made)].Kind == BlockKind::Source) PairCopy(id, made);
  return made;
}

// Reads one sample without loading the block or changing its stamp, so for a file block each call
// is a read of its own. Positions outside the block give 0.
int16_t BlockStore::BlockSample(int32_t id, int32_t position) {
  CheckId(id);
  const auto& b = blocks_[static_cast<size_t>(id)];
  if (position < b.Start || static_cast<int64_t>(position) >= static_cast<int64_t>(b.Start) + b.Length)
    return 0;
  const int32_t k = position - b.Start;
  int16_t v = 0;
  switch (b.Kind) {
    case BlockKind::ResidentClean:
    case BlockKind::Resident:
      return b.Samples[static_cast<size_t>(k)];
    case BlockKind::Swap:
      ReadSwapInto(b.FileIndex, static_cast<int64_t>(b.Offset) + 2 * static_cast<int64_t>(k), 1, &v);
      return v;
    case BlockKind::Source: {
      const auto& entry = sources_[static_cast<size_t>(b.FileIndex)];
      const int64_t frame = entry.Channels * (entry.Bits / 8);
      // The frame offset already lands on this block's channel, and with a single sample the
      // stride does not matter, so 1 is passed.
      ReadSourceInto(b.FileIndex, b.Offset + frame * k, 1, 1, &v);
      return v;
    }
    default:
      return 0;
  }
}

void BlockStore::BlockReadRange(int32_t id, int32_t from, int32_t to, std::vector<int16_t>& samples) {
  CheckId(id);
  const int64_t n = static_cast<int64_t>(to) - from + 1;
  if (n < 0) throw qv::ProjectError("A block range can not end before it starts", 5);
  // Filled in a separate vector and moved over at the end, so the caller's samples stay unchanged
  // if a read throws. A range with to = from − 1 gives an empty vector.
  std::vector<int16_t> out(static_cast<size_t>(n), 0);
  if (n > 0) BlockReadRangeInto(id, from, to, out.data());
  samples = std::move(out);
}

// dest must have room for to − from + 1 samples, and dest[0] receives the sample at from. An empty
// range leaves dest untouched. Unlike BlockSample, a range that reaches outside the block throws.
void BlockStore::BlockReadRangeInto(int32_t id, int32_t from, int32_t to, int16_t* dest) {
  CheckId(id);
  const auto& b = blocks_[static_cast<size_t>(id)];
  const int64_t n64 = static_cast<int64_t>(to) - from + 1;
  if (n64 <= 0) return;
  const int32_t n = static_cast<int32_t>(n64);
  // Zeroed first, so silence needs no case of its own below and a free block leaves zeros behind
  // its message.
  std::fill_n(dest, n, int16_t{0});
  if (b.Kind == BlockKind::Free) {
    Message("Error - A block can not be read for quick buffer");
    return;
  }
  if (from < b.Start || static_cast<int64_t>(to) > static_cast<int64_t>(b.Start) + b.Length - 1)
    throw qv::ProjectError("Samples " + std::to_string(from) + " to " + std::to_string(to) +
                               " lie outside block " + std::to_string(id),
                           9);
  const int32_t k = from - b.Start;
  switch (b.Kind) {
    case BlockKind::ResidentClean:
    case BlockKind::Resident:
      std::memcpy(dest, b.Samples.data() + k, static_cast<size_t>(n) * 2);
      break;
    case BlockKind::Swap:
      ReadSwapInto(b.FileIndex, static_cast<int64_t>(b.Offset) + 2 * static_cast<int64_t>(k), n, dest);
      break;
    case BlockKind::Source: {
      const auto& entry = sources_[static_cast<size_t>(b.FileIndex)];
      const int64_t frame = entry.Channels * (entry.Bits / 8);
      ReadSourceInto(b.FileIndex, b.Offset + frame * k, entry.Channels, n, dest);
      break;
    }
    default:
      break;
  }
}

// Position is a byte counted from 1, so sample index first is (position − 1) / 2; byte 41 is
// sample 20. The result is in the machine's own byte order on either path.
void BlockStore::ReadSwapInto(int32_t swapIndex, int64_t position, int32_t count, int16_t* dest) {
  // A file still being written reads from the samples handed over with it.
  if (const auto it = pendingWrites_.find(swapIndex); it != pendingWrites_.end()) {
    const auto& held = it->second->Samples;
    const int64_t first = (position - 1) / 2;
    // The held samples can serve the read only if it starts on a sample boundary and ends within
    // them.
    if (position >= 1 && (position - 1) % 2 == 0 && count >= 0 &&
        first + count <= static_cast<int64_t>(held.size())) {
      std::copy_n(held.begin() + first, count, dest);
      return;
    }
    writer_.Wait(*it->second);  // a read the samples cannot serve goes to the file, as before
  }
  ReadFileAt(BlockKind::Swap, swapIndex, position, dest, 2 * static_cast<size_t>(count));
  FromLittleEndian(dest, static_cast<size_t>(count));
}

// Reads Count samples of one channel, Stride samples apart, at Position of the source file: the
// file's bytes (8-bit, minus 128) or signed 16-bit values. Reads (Count − 1) × Stride + 1
// samples, so the last block of a stereo file needs no following right-channel sample.
void BlockStore::ReadSourceInto(int32_t sourceIndex, int64_t position, int32_t stride, int32_t count,
                                int16_t* dest) {
  if (count <= 0) return;
  const auto& entry = sources_[static_cast<size_t>(sourceIndex)];
  const size_t width = entry.Bits == 8 ? 1 : 2;
  const size_t values = static_cast<size_t>(count - 1) * static_cast<size_t>(stride) + 1;
  // 16-bit samples that lie next to each other go straight into dest; other layouts pass through
  // scratch_ to be picked apart.
  if (width == 2 && stride == 1) {
    ReadFileAt(BlockKind::Source, sourceIndex, position, dest, 2 * static_cast<size_t>(count));
    FromLittleEndian(dest, static_cast<size_t>(count));
    return;
  }
  scratch_.resize(values * width);
  ReadFileAt(BlockKind::Source, sourceIndex, position, scratch_.data(), scratch_.size());
  const uint8_t* p = scratch_.data();
  const size_t step = static_cast<size_t>(stride) * width;
  if (width == 1) {
    // 8-bit samples are unsigned with 128 as the middle: 0 becomes −128, 128 becomes 0 and 255
    // becomes 127. The values are not scaled up to the 16-bit range.
    for (int32_t i = 0; i < count; ++i, p += step) dest[i] = static_cast<int16_t>(*p - 128);
  } else {
    for (int32_t i = 0; i < count; ++i, p += step)
      dest[i] = static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
  }
}

// True when the two blocks are the left and right samples of the same stereo frames at the same
// list position. The right sample follows the left one directly, so with 16 bits a left offset of
// 101 needs a right offset of 103.
bool BlockStore::SameFrames(const BlockRecord& left, const BlockRecord& right) const {
  if (left.Kind != BlockKind::Source || right.Kind != BlockKind::Source || left.FileIndex != right.FileIndex ||
      left.Start != right.Start || left.Length != right.Length)
    return false;
  const auto& entry = sources_[static_cast<size_t>(left.FileIndex)];
  return entry.Channels == 2 && static_cast<int64_t>(right.Offset) == int64_t{left.Offset} + entry.Bits / 8;
}

// Reads right blocks that are not source blocks first, then the left ones, taking a matching right
// block along where there is one, and finally the right source blocks left without a partner.
// Positions that no block covers keep their values in destL and destR.
void BlockStore::BlocksReadStereoRangeInto(const std::vector<int32_t>& left, const std::vector<int32_t>& right,
                                           int32_t from, int32_t to, int16_t* destL, int16_t* destR) {
  if (to < from) return;
  // Skips id 0, empty blocks and blocks wholly outside the range. The block's end is worked out in
  // 64 bits so that a block near the highest position does not overflow.
  auto overlaps = [&](int32_t id) {
    const auto& b = Block(id);
    return id != 0 && b.Length > 0 && b.Start <= to && int64_t{b.Start} + b.Length - 1 >= from;
  };
  // Clips the block to the range and places it by its distance from from: with from = 100, a block
  // starting at 120 is written from dest[20] on.
  auto readOne = [&](int32_t id, int16_t* dest) {
    const auto& b = blocks_[static_cast<size_t>(id)];
    const int32_t a = std::max(from, b.Start);
    const auto z = static_cast<int32_t>(std::min<int64_t>(to, int64_t{b.Start} + b.Length - 1));
    BlockReadRangeInto(id, a, z, dest + (a - from));
  };
  // Right blocks that may share their frames with a left block, by start.
  std::vector<std::pair<int32_t, int32_t>> sources;  // (start, id)
  for (int32_t id : right)
    if (overlaps(id)) {
      if (blocks_[static_cast<size_t>(id)].Kind == BlockKind::Source)
        sources.emplace_back(blocks_[static_cast<size_t>(id)].Start, id);
      else
        readOne(id, destR);
    }
  std::sort(sources.begin(), sources.end());
  std::vector<bool> done(sources.size(), false);
  for (int32_t id : left) {
    if (!overlaps(id)) continue;
    const auto& l = blocks_[static_cast<size_t>(id)];
    size_t k = 0;
    if (l.Kind == BlockKind::Source) {
      // The pair (start, 0) sorts before every entry with that start, since id 0 was filtered out,
      // so the search begins at the first candidate.
      auto it = std::lower_bound(sources.begin(), sources.end(), std::make_pair(l.Start, 0));
      for (; it != sources.end() && it->first == l.Start; ++it) {
        const auto i = static_cast<size_t>(it - sources.begin());
        // A right block already read with an earlier left block is passed over. k keeps the index
        // plus one, so that 0 can mean no partner.
        if (!done[i] && SameFrames(l, blocks_[static_cast<size_t>(it->second)])) {
          k = i + 1;
          break;
        }
      }
    }
    if (k == 0) {
      readOne(id, destL);
      continue;
    }
    done[k - 1] = true;
    // Both channels' samples lie interleaved in one run of the file: one read for the two.
    const auto& entry = sources_[static_cast<size_t>(l.FileIndex)];
    const int32_t a = std::max(from, l.Start);
    const auto z = static_cast<int32_t>(std::min<int64_t>(to, int64_t{l.Start} + l.Length - 1));
    const int32_t n = z - a + 1;
    const int64_t frame = entry.Channels * (entry.Bits / 8);
    const int64_t position = l.Offset + frame * (a - l.Start);
    const size_t width = entry.Bits == 8 ? 1 : 2;
    // Whole frames are read, including the right sample of the last one, which the matched right
    // block needs. Ten 16-bit frames take 40 bytes.
    scratch_.resize(static_cast<size_t>(n) * 2 * width);
    ReadFileAt(BlockKind::Source, l.FileIndex, position, scratch_.data(), scratch_.size());
    const uint8_t* p = scratch_.data();
    int16_t* outL = destL + (a - from);
    int16_t* outR = destR + (a - from);
    if (width == 1) {
      for (int32_t i = 0; i < n; ++i, p += 2) {
        outL[i] = static_cast<int16_t>(p[0] - 128);
        outR[i] = static_cast<int16_t>(p[1] - 128);
      }
    } else {
      for (int32_t i = 0; i < n; ++i, p += 4) {
        outL[i] = static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
        outR[i] = static_cast<int16_t>(static_cast<uint16_t>(p[2] | (p[3] << 8)));
      }
    }
  }
  // Right source blocks that found no left partner still have to be read, each with a read of its
  // own.
  for (size_t i = 0; i < sources.size(); ++i)
    if (!done[i]) readOne(sources[i].second, destR);
}

}  // namespace editor::store
