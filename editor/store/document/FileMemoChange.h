#pragma once
#include <cstdint>
#include <functional>

namespace editor::store {

// What a document tells its listeners after a change has completed. A failed edit tells nothing:
// it leaves the document as it was.
struct FileMemoChange {
  enum class Kind {
    Samples,  // samples of WorkChn read differently from FromPos to ToPos
    Format,   // channels, bits or rate changed
    Reset,    // every sample and every undo entry dropped
  };
  Kind What = Kind::Samples;
  // For Samples: 0 both channels, 1 left (the only channel of a mono file), 2 right; and the
  // positions, from 1 and inclusive, whose samples may differ now, audio that moved included.
  // Silence that only evens out a stereo file's channel lengths is no change: it reads as the
  // positions past a channel's end read.
  int32_t WorkChn = 0;
  int32_t FromPos = 0;
  int32_t ToPos = 0;
  bool operator==(const FileMemoChange&) const = default;
};

using FileMemoListener = std::function<void(const FileMemoChange&)>;

}  // namespace editor::store
