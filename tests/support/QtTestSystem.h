#pragma once
// Header only; link the test fakes and Qt6::Core.
#include <memory>

#include "fakes/FakeSystem.h"
#include "support/QtTempFolder.h"

namespace qvtest {

// Installs a FakeSystem whose program and temp folders are fresh folders of the Qt Test
// program's own; returns it, still owned by the system service.
inline FakeSystem* InstallQtTestSystem() {
  auto sys = std::make_unique<FakeSystem>();
  sys->programFolder = NewQtTestFolder("program");
  sys->tempPath = NewQtTestFolder("temp");
  FakeSystem* installed = sys.get();
  platform::system::Install(std::move(sys));
  return installed;
}

}  // namespace qvtest
