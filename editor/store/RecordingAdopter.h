#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/FileCarrBuffClass.h"

namespace editor::store {

// Hands FileBuf's file to its store as a swap file (nothing is copied) and returns one new block
// list of swap-file blocks of BlockSize samples covering its WaveINos samples. FileBuf no longer
// owns the file; the store deletes it once no block refers to it.
std::unique_ptr<BlkCarrBuffClass> FileBufferToBlocks(FileCarrBuffClass& FileBuf);

// The same, cut into Count + 1 lists at SplitPositions(1..Count) (element 0 ignored): list 0
// covers samples 1 to SplitPositions(1) − 1 of the take, list k SplitPositions(k) to
// SplitPositions(k + 1) − 1, the last one to the end. Blocks never cross a split position; each
// list's blocks start at 1. Positions beyond the take give empty lists.
std::vector<std::unique_ptr<BlkCarrBuffClass>> FileBufferToBlockSets(FileCarrBuffClass& FileBuf, int32_t Count,
                                                                     const std::vector<int32_t>& SplitPositions);

}  // namespace editor::store
