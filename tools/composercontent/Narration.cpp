#include "Narration.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <filesystem>
#include <stdexcept>

#include "composer/engine/WavFile.h"
#include "composer/engine/WaveOps.h"

namespace composercontent {

namespace {

namespace fs = std::filesystem;

// A clear, slightly slow English voice. The female variant without breath noise: espeak-ng draws
// breath from the C library's rand(), whose state its sound-server client shifts, so a breathing
// voice would not speak the same samples twice.
constexpr const char* kVoice = "en-us+f4";
constexpr const char* kSpeed = "145";

QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

// espeak-ng's surroundings inside Speech: it reaches for the sound server even when it writes a
// file, and that client keeps runtime, state and config folders in the home folder or the
// system's temporary folder. Here they all lie inside Speech, and the server's address names a
// socket nobody listens on, so no server is started or reached and nothing outside Speech is
// written.
QProcessEnvironment SpeechEnvironment(const fs::path& speech) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"home", "config", "cache", "data", "state", "tmp", "runtime", "pulse"})
    fs::create_directories(speech / name);
  fs::permissions(speech / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  fs::permissions(speech / "pulse", fs::perms::owner_all, fs::perm_options::replace);
  env.insert("HOME", Q(speech / "home"));
  env.insert("XDG_CONFIG_HOME", Q(speech / "config"));
  env.insert("XDG_CACHE_HOME", Q(speech / "cache"));
  env.insert("XDG_DATA_HOME", Q(speech / "data"));
  env.insert("XDG_STATE_HOME", Q(speech / "state"));
  env.insert("XDG_RUNTIME_DIR", Q(speech / "runtime"));
  for (const char* name : {"TMPDIR", "TMP", "TEMP"}) env.insert(name, Q(speech / "tmp"));
  env.insert("PULSE_RUNTIME_PATH", Q(speech / "pulse"));
  env.insert("PULSE_STATE_PATH", Q(speech / "pulse"));
  env.insert("PULSE_CONFIG_PATH", Q(speech / "pulse"));
  env.insert("PULSE_COOKIE", Q(speech / "pulse" / "cookie"));
  env.insert("PULSE_SERVER", "unix:" + Q(speech / "no-sound-server"));
  env.remove("PULSE_SINK");
  return env;
}

}  // namespace

void WriteNarration(const std::string& text, const std::string& path, const std::string& workFolder) {
  const fs::path speech = fs::path(workFolder) / "speech";
  const fs::path spoken = speech / "espeak-ng.wav";
  fs::remove_all(speech);
  fs::create_directories(speech);
  QProcess espeak;
  espeak.setProcessEnvironment(SpeechEnvironment(speech));
  espeak.setWorkingDirectory(Q(speech));
  espeak.setStandardInputFile(QProcess::nullDevice());
  espeak.setStandardOutputFile(QProcess::nullDevice());
  espeak.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // espeak-ng's own output is 22050 Hz, 16-bit mono. "--" keeps a text beginning with "-" a text.
  espeak.start("espeak-ng", {"-v", kVoice, "-s", kSpeed, "-w", Q(spoken), "--", QString::fromStdString(text)});
  if (!espeak.waitForStarted(30000))
    throw std::runtime_error("espeak-ng could not be started: is it installed (scripts/install-deps)?");
  if (!espeak.waitForFinished(60000)) {
    espeak.kill();
    espeak.waitForFinished(5000);
  }
  if (espeak.exitStatus() != QProcess::NormalExit || espeak.exitCode() != 0 || !fs::exists(spoken) ||
      fs::file_size(spoken) <= 44)
    throw std::runtime_error("espeak-ng failed to speak the narration of " + path);
  composer::engine::WaveRec wave = composer::engine::LoadWaveFile(spoken.string());
  if (wave.Count <= 0) throw std::runtime_error("espeak-ng's sound for " + path + " does not read back");
  const int32_t most = wave.Rate * 60;
  if (wave.Count > most) wave = composer::engine::SliceWave(wave, 1, most);
  if (!composer::engine::SaveWaveFile(wave, path)) throw std::runtime_error("cannot write " + path);
  fs::remove_all(speech);
}

}  // namespace composercontent
