#pragma once
#include <cstdint>
#include <vector>

#include "editor/core/CoreFixture.h"
#include "fakes/QuestionFakes.h"

namespace qvtest {

// The core fixture (real block store at the smallest budget, blocks of 524,288 samples) with the
// text question scripted, the remembered entries reset and the error trap on.
class EffectsTest : public CoreTest {
 protected:
  EffectsTest();
  ~EffectsTest() override;

  // A new current slot holding Left (and Right for stereo) at Bits, no undo recorded, all of it
  // selected; the Format menus are set for it as showing it sets them. Select selects From..To
  // on Channel (0 both).
  int32_t FileOf(const std::vector<int16_t>& left, const std::vector<int16_t>& right = {}, int32_t bits = 16);
  void Select(int32_t from, int32_t to, int32_t channel = 0);
  std::vector<int16_t> Read(int32_t channel, int32_t no = 0);
  editor::store::FileMemoClass& Doc(int32_t no = 0);

  ScopedTextQuestion question;
  int32_t current = 0;

 private:
  bool savedTrap_;
};

}  // namespace qvtest
