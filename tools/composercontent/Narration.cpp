#include "Narration.h"

#include <filesystem>
#include <stdexcept>

#include "composer/engine/WavFile.h"
#include "composer/engine/WaveOps.h"
#include "platform/system/System.h"

namespace composercontent {

void WriteNarration(const std::string& text, const std::string& path, const std::string& workFolder) {
  namespace fs = std::filesystem;
  const std::string spoken = workFolder + "/espeak-ng.wav";
  fs::remove(spoken);
  auto& system = platform::system::Current();
  // A clear, slightly slow English voice; espeak-ng's own output is 22050 Hz, 16-bit mono.
  const auto pid = system.StartProgram("espeak-ng", {"-v", "en-us+f3", "-s", "145", "-w", spoken, "--", text});
  if (!pid) throw std::runtime_error("espeak-ng could not be started: is it installed (scripts/install-deps)?");
  const auto waited = system.WaitProgram(*pid, 60000);
  if (!waited.exited || waited.exitCode != 0 || !fs::exists(spoken) || fs::file_size(spoken) <= 44)
    throw std::runtime_error("espeak-ng failed to speak the narration of " + path);
  composer::engine::WaveRec wave = composer::engine::LoadWaveFile(spoken);
  if (wave.Count <= 0) throw std::runtime_error("espeak-ng's sound for " + path + " does not read back");
  const int32_t most = wave.Rate * 60;
  if (wave.Count > most) wave = composer::engine::SliceWave(wave, 1, most);
  if (!composer::engine::SaveWaveFile(wave, path)) throw std::runtime_error("cannot write " + path);
  fs::remove(spoken);
}

}  // namespace composercontent
