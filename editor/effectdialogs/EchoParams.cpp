/*
 * Hands out, by reference, the one echo record, created on first use.
 */
#include "editor/effectdialogs/EchoParams.h"

namespace editor::effectdialogs {

EchoParams& SharedEchoParams() {
  static EchoParams params;
  return params;
}

}  // namespace editor::effectdialogs
