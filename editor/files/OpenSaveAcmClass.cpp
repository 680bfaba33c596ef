/*
 * Drives a decoder object in a dynamically loaded library through functions looked up by name. The
 * constructor obtains a handle, AcmDecodeFile starts a decoding and polls its percentage, and the
 * destructor gives the handle back. A handle of 0 means there is no decoder, and the other methods
 * then return without calling the library.
 */
#include "editor/files/OpenSaveAcmClass.h"

#include "editor/core/base/Progress.h"
#include "platform/dynlib/DynLib.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Messages.h"
#include "services/service1/Service1Api.h"

namespace editor::files {
namespace s1 = services::service1;

namespace {
// F must match the exported function's real signature, as a lookup by name cannot check it.
template <typename F>
F Export(const char* name) {
  return platform::dynlib::LookupAs<F>(s1::kLibraryName, name);
}
}  // namespace

OpenSaveAcmClass::OpenSaveAcmClass() {
  try {
    handle_ = Export<s1::CreateObjectFn>("Codrel_CreateObject")();
    HandleReady = handle_ != 0;
    if (!HandleReady) platform::ui::MsgBox("Failed to create decoding object.");
  } catch (const std::exception& e) {
    HandleReady = false;
    platform::ui::MsgBox(std::string("Failed to create decoding object.\r\n") + e.what());
  }
}

OpenSaveAcmClass::~OpenSaveAcmClass() {
  if (handle_ == 0) return;
  try {
    Export<s1::DestroyObjectFn>("Codrel_DestroyObject")(handle_);
  } catch (...) {
  }
}

bool OpenSaveAcmClass::AcmDecodeFile(const std::string& compWavFileNm,
                                     const std::string& destWavFileNm, float prgShr) {
  if (handle_ == 0) return false;
  try {
    // A zero result means decoding did not start; no message is shown here, and GetLastError can
    // fetch the text.
    if (Export<s1::DecodeFileFn>("Codrel_DecodeFile")(handle_, compWavFileNm.c_str(),
                                                      destWavFileNm.c_str()) == 0) {
      return false;
    }
    auto percent = Export<s1::GetDecodingPercentFn>("Codrel_GetDecodingPercent");
    auto progress = editor::core::ProgressDisplay::Join();
    // The share is added to the bar's present value: from 0.1 with a share of 0.5, 40 percent sets
    // 0.3.
    const float p0 = progress.Current();
    platform::ui::Wait(100);
    int32_t p = 0;
    do {
      p = percent(handle_);
      // A negative percentage ends the polling and makes the result false.
      if (p < 0) break;
      if (p > 100) p = 100;
      progress.Set(p0 + prgShr * static_cast<float>(p) / 100.0f);
      if (p == 100) break;
      platform::ui::Wait(250);
    } while (true);
    return p == 100;
  } catch (const std::exception& e) {
    platform::ui::MsgBox(e.what());
    return false;
  }
}

std::string OpenSaveAcmClass::GetLastError() {
  if (handle_ == 0) return "";
  try {
    char buffer[256];
    const int32_t n = Export<s1::GetErrorStringFn>("Codrel_GetErrorString")(handle_, buffer, sizeof buffer);
    // The buffer is read only when the library reports at least one character.
    return n < 1 ? std::string() : std::string(buffer);
  } catch (...) {
    return "";
  }
}

}  // namespace editor::files
