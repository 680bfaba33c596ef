#pragma once
#include <cstdint>
#include <vector>

#include "editor/store/BlkCarrBuffClass.h"
#include "playback/engine/PlayCarrier.h"

namespace playback {

// One channel of the audio to play: a block list of the component's block store whose blocks
// name the editor's swap files and opened audio files in place. Reads never make a block
// resident. Dropping the carrier frees its blocks and forgets the files no block names any more
// (the component deletes no file).
class ComponentCarrier final : public PlayCarrier {
 public:
  ComponentCarrier() = default;
  void QuickBuffGet(int32_t fromPos, std::vector<int16_t>& qbuff) override {
    list_.QuickBuffGet(fromPos, qbuff);
  }
  editor::store::BlkCarrBuffClass& List() { return list_; }

 private:
  editor::store::BlkCarrBuffClass list_;
};

}  // namespace playback
