/*
 * Looks up exported functions by library and function name and calls them through typed pointers.
 * A failed lookup throws, and the tests read the error's description to see that it names what was
 * not found.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "fakes/UiFakes.h"
#include "support/TempDir.h"
#include "platform/dynlib/DynLib.h"
#include "platform/system/System.h"

namespace {

using platform::dynlib::DynLibError;
using platform::dynlib::LookupAs;
using Twice = int32_t (*)(int32_t);

std::string TestBinFolder() { return platform::system::MakeRealSystem()->ProgramFolder(); }

TEST(DynLib, CallsAnExportOfALibraryInTheProgramFolder) {
  auto f = LookupAs<Twice>("QvTestLib", "QvTwice");
  EXPECT_EQ(f(21), 42);
}

TEST(DynLib, MissingFunctionFailsOnlyThatCall) {
  try {
    LookupAs<Twice>("QvTestLib", "NoSuchExport");
    FAIL() << "expected an error";
  } catch (const DynLibError& e) {
    EXPECT_NE(e.Description().find("NoSuchExport"), std::string::npos);
  }
  EXPECT_EQ(LookupAs<Twice>("QvTestLib", "QvTwice")(2), 4);
}

// The first lookup fails because the folder holds no QvLater.so. Copying the test library there
// under that name must make the same lookup succeed, so a failed load may not be remembered.
TEST(DynLib, MissingLibraryFailsAndIsTriedAgainOnTheNextCall) {
  qvtest::UiFakes fakes;
  fakes.system.programFolder = qvtest::MakeTempSubdir("prog");
  const std::string copy = fakes.system.programFolder + "/QvLater.so";
  EXPECT_THROW(LookupAs<Twice>("QvLater", "QvTwice"), DynLibError);
  std::filesystem::copy_file(TestBinFolder() + "/QvTestLib.so", copy);
  EXPECT_EQ(LookupAs<Twice>("QvLater", "QvTwice")(5), 10);
}

TEST(DynLib, ErrorIsAProjectError) {
  try {
    LookupAs<Twice>("NoSuchLibrary", "QvTwice");
    FAIL();
  } catch (const qv::ProjectError& e) {
    EXPECT_NE(e.Description().find("NoSuchLibrary.so"), std::string::npos);
  }
}

}  // namespace
