/*
 * Holds one curve for the whole program, built on first call.
 */
#include "editor/equalizer/BandGainCurve.h"

namespace editor::equalizer {

BandGainCurve& SharedBandGainCurve() {
  static BandGainCurve curve;
  return curve;
}

}  // namespace editor::equalizer
