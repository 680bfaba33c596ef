#pragma once
#include <array>
#include <cstdint>
#include <string>

// The settings section "Record" of the editor's settings file, shared by both recorders: read
// whole when a recorder loads (a missing key gives its default, a text that is no number reads 0,
// then each value is limited to its range) and written back when it closes.
namespace editor::recording {

struct RecordSettings {
  int32_t Dx7Div = 0;       // the older recorder's DirectX 7 capture device
  int32_t ApiDiv = 0;       // the older recorder's waveIn device, 1-based
  int32_t CapBuffSize = 2;  // capture chunk in tenths of a second, 1 to 5
  bool StartRecordAt = false;
  float StartRecAtTime = 63000;  // seconds since midnight, 0 to 86399.x
  bool StopAfterRecfor = false;
  float RecordTime = 10800;  // seconds, 1 to 86400
  bool SwitchIfSilentfor = false;
  float SwitchTime = 90;  // seconds, 1 to 3600
  bool StopIfSilentfor = false;
  float StopTime = 90;
  bool PauseIfSilentfor = false;
  float PauseTime = 90;
  bool ContinWhenNotSilen = false;
  float Silenthreshold = 0.1f;  // fraction of full scale, 0.01 to 1
  std::array<bool, 5> InsSilen{};  // hot keys 1 to 5 (index 0 = key 1)
  std::array<float, 5> InsSilenVal{1, 2, 3, 4, 10};  // their lengths in seconds, 0.1 to 100
  bool HotBkMrkB = false;  // "B" adds a bookmark
  bool HotBkMrkN = false;  // "N" stretches the newest one; only with HotBkMrkB
  bool ShowGrp = false;    // the older recorder's level display
  int32_t BuffLen = 0;     // the older recorder's carrier window (0: 131072), never written

  // ChunkSeconds of a take: CapBuffSize × 0.1 s.
  float ChunkSeconds() const { return static_cast<float>(CapBuffSize) * 0.1f; }
  // True when a hot key or the bookmark key is on (the More Options caption's star).
  bool AnyHotKey() const;

  // Reads the section (the older recorder's own keys included).
  static RecordSettings Load();
  // Writes the keys both recorders write, in their order; WithShowGrp adds the older recorder's
  // ShowGrp. Numbers always use "." as decimal point, whatever the locale.
  void Save(bool withShowGrp = false) const;
};

// A single-precision value as the section stores it: shortest text, no zero before the point
// (".1", ".05", "63000").
std::string SettingNumber(float value);
// Value with two decimals ("1.00", "10.00").
std::string SettingFixed2(float value);
// Limits of the section, applied to a value as read.
int32_t ClampCapBuffSize(int32_t v);
float ClampStartTime(float v);
float ClampRecordTime(float v);
float ClampSilenceTime(float v);
float ClampThreshold(float v);
float ClampHotKeySeconds(float v);

}  // namespace editor::recording
