#pragma once
#include <cstdint>
#include <string>

namespace editor::effects {

// The values last entered in the command dialogs, offered again as defaults. One record for the
// whole run of the editor, shared by every open file; never written to the settings. At start
// every text is empty, every number 0 and every flag false. Each field belongs to one command,
// which alone reads and writes it; the ...Offered members put a field's default in place when the
// command finds it unset and return what the dialog is to show. Write-back rules are the owning
// command's and are noted at each field.
struct LastEntryValues {
  // Volume: typed percentage or "start~end"; written with the accepted text when both values lie
  // in 0..2000 %.
  std::string VolumeText;
  // Maximize / simple compress or expand: as VolumeText.
  std::string MaximizeText;
  // Multi-paste insert count; written with a typed count in 1..10000.
  int32_t MultiPasteCount = 0;
  // Sampling rate typed for "other"; written with every non-empty answer before its range test.
  std::string OtherRateText;
  // Sine generator: frequencies and "Use Two Values" (1 ticked); written once both frequencies
  // lie in 2..20000 Hz.
  std::string SineFreq1Text;
  std::string SineFreq2Text;
  int32_t SineUseTwo = 0;
  // Insert silence: length in samples (written with the accepted length), repeat interval and
  // repeat count (written only when repeating is on), and the repeat check (written whenever a
  // valid length is confirmed).
  int32_t SilenceLength = 0;
  int32_t RepeatInterval = 0;
  bool RepeatOn = false;
  int32_t RepeatTimes = 0;
  // Modulate: as the sine fields.
  std::string ModulateFreq1Text;
  std::string ModulateFreq2Text;
  int32_t ModulateUseTwo = 0;
  // Stretch and change speed: each mode's own percentages; the two checks are shared. Written
  // with the accepted entry.
  double StretchStart = 0;
  double SpeedStart = 0;
  double StretchEnd = 0;
  double SpeedEnd = 0;
  bool StretchUseTwo = false;
  bool StretchMoveAudio = false;
  // Move forward or back, in samples: written with every confirmed entry, 0 included.
  int32_t MoveDistance = 0;
  // Move up or down percentage: written only with a number in −100..100 other than 0.
  std::string MoveUpDownText;

  // Defaults put in place when unset.
  const std::string& VolumeTextOffered();          // "100" when empty
  const std::string& MaximizeTextOffered();        // "100" when empty
  int32_t MultiPasteCountOffered();                // 5 when below 1
  const std::string& OtherRateTextOffered(int32_t fileRate);  // the file's rate when empty
  void SineOffered();       // "200", "1000", 1 when SineFreq1Text is empty
  void ModulateOffered();   // "200", "1000", 1 when ModulateFreq1Text is empty
  int32_t SilenceLengthOffered(int32_t fileRate);   // the rate (one second) when below 1
  int32_t RepeatIntervalOffered(int32_t fileRate);  // the rate when below 1
  int32_t RepeatTimesOffered();                     // 2 when below 1
  double StretchStartOffered();  // 150 when 0
  double StretchEndOffered();    // 150 when 0
  double SpeedStartOffered();    // 120 when 0
  double SpeedEndOffered();      // 120 when 0
  const std::string& MoveUpDownTextOffered();  // "20" when empty
};

// The editor's one record.
LastEntryValues& LastEntries();
// Back to the empty record (a new run; tests).
void ResetLastEntries();

}  // namespace editor::effects
