#pragma once
#include <cstdint>
#include <vector>

namespace editor::store {

class BlockStore;

// One channel of samples as a list of blocks of a block store, copied on write. The list owns
// its blocks: it frees them when it is refilled or ends (and then collects unreferenced files).
// Each listed block's start is the position of its first sample in the list, counted from 1;
// together the blocks cover 1..WaveINos once each, in any order.
//
// Block-id arrays passed in and out hold the ids at indices 1..n (n the upper bound, size − 1);
// element 0 is ignored. Sample arrays are indexed from 1 with element 0 present.
class BlkCarrBuffClass {
 public:
  // A new empty list over the process-wide store.
  BlkCarrBuffClass();
  explicit BlkCarrBuffClass(BlockStore& store);
  ~BlkCarrBuffClass();
  BlkCarrBuffClass(const BlkCarrBuffClass&) = delete;
  BlkCarrBuffClass& operator=(const BlkCarrBuffClass&) = delete;

  int32_t WaveINos = 0;           // samples in the list; maintained by the class
  int32_t QuickBufferLength = 0;  // unused; stays 0

  // The list's ids (elements 0..count), still owned by the list: callers may read the blocks and
  // write them to swap files, never free them.
  void BuffBlocksGet(std::vector<int32_t>& BlkSet) const;
  // Copies of the list's blocks (element 0 is 0), owned by the caller.
  void BuffBlocksGetCopy(std::vector<int32_t>& BlkSet);
  // QBuff(1..U), U its upper bound, gets the samples at FromPos..FromPos + U − 1; element 0 and
  // positions outside every block keep their values. No block is loaded, no stamp changes.
  void QuickBuffGet(int32_t FromPos, std::vector<int16_t>& QBuff);
  // The same into Dest[0 .. Count − 1] for positions FromPos..FromPos + Count − 1.
  void QuickBuffGet(int32_t FromPos, int16_t* dest, int32_t count);
  // The same for this list as the left channel and Right as the right one, into DestL and DestR:
  // the frames the two share in a stereo source file are read once for both.
  void QuickBuffGetStereo(const BlkCarrBuffClass& Right, int32_t FromPos, int16_t* destL, int16_t* destR,
                          int32_t count);
  // Grows the list with silence or cuts it to NewSz samples. 0 is refused with a message; a
  // negative size throws the project error. Nothing changes then.
  void ReDimSize(int32_t NewSz);
  // The sample at WavPos (from 1); 0 outside every block. Loads swap and source blocks.
  int16_t WaveLR(int32_t WavPos);
  // Writes one sample; the block is made resident and private first. Outside every block the
  // write is dropped.
  void WaveLR(int32_t WavPos, int16_t NewVal);
  // Stamps the block holding WavPos as just used, loading nothing (a block about to be used,
  // such as the partner a stereo load brings along, then outlives older ones under the budget).
  void TouchAt(int32_t WavPos);
  // The block holding WavPos made resident and private to this list, handed out as one writable
  // run: First receives the position of its first sample, Length its sample count, and the
  // result points at sample First (valid until the next call on this list or the store). Null
  // (First and Length 0) when no block holds WavPos. Equal to WaveLR writes sample by sample; a
  // loop over a whole list takes one run per block.
  int16_t* WritableRun(int32_t WavPos, int32_t& First, int32_t& Length);
  // Frees the list's blocks and takes over NewBlkSet(1..n) in that order (blocks that appear in
  // NewBlkSet are kept). Their starts must already cover 1..their total length.
  void BuffBlocksPutFresh(const std::vector<int32_t>& NewBlkSet);

  BlockStore& Store() const { return store_; }
  int32_t BlockListCount() const { return count_; }

 private:
  void FindBlock(int32_t position);
  bool InCurrent(int32_t position) const;
  void FreeAll();

  BlockStore& store_;
  std::vector<int32_t> ids_{0};  // ids at 1..count_
  int32_t count_ = 0;
  int32_t current_ = 0;  // block used last by WaveLR; 0 = none
  int32_t blockSize_;
};

}  // namespace editor::store
