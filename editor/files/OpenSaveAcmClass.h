#pragma once
#include <cstdint>
#include <string>

namespace editor::files {

// The client of QuilvatoneService1 for one decoding: made before AcmDecodeFile, dropped right
// after it, which destroys the library's decoder object. Runs on the user-interface thread and
// polls the library's worker every 250 ms.
class OpenSaveAcmClass {
 public:
  // Creates the decoder object; on failure shows "Failed to create decoding object." (with the
  // error's description on a second line when the library could not be reached).
  OpenSaveAcmClass();
  ~OpenSaveAcmClass();
  OpenSaveAcmClass(const OpenSaveAcmClass&) = delete;
  OpenSaveAcmClass& operator=(const OpenSaveAcmClass&) = delete;

  // Decodes CompWavFileNm into the PCM WAV file DestWavFileNm; the bar advances from where it
  // stands by PrgShr × the library's percentage. True when the library reported 100.
  bool AcmDecodeFile(const std::string& compWavFileNm, const std::string& destWavFileNm,
                     float prgShr);
  void GetCodecInfo(std::string&) {}  // does nothing
  // The library's text of the last failure ("" when none).
  std::string GetLastError();

  bool HandleReady = false;

 private:
  int32_t handle_ = 0;
};

}  // namespace editor::files
