#pragma once
#include "fakes/UiFakes.h"
#include "platform/help/Help.h"

namespace qvtest {

// The fakes of a dialog test (made in init or initTestCase): the window system's fakes and,
// when they go, the help file forgotten first (a test may have set one for its Help button).
class DialogFakes : public UiFakes {
 public:
  DialogFakes() = default;
  ~DialogFakes() { platform::help::HelpFileClear(); }
};

}  // namespace qvtest
