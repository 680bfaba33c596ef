/*
 * Keeps one record of last entries and fills in defaults on demand. The Offered methods store the
 * default in the field itself, so it then counts as an entered value. An empty text or a number
 * outside the accepted range serves as the unset mark, with no separate flag.
 */
#include "editor/effects/LastEntryValues.h"

namespace editor::effects {

namespace {
LastEntryValues& Record() {
  static LastEntryValues values;
  return values;
}
void TextDefault(std::string& field, const char* value) {
  if (field.empty()) field = value;
}
// The first text alone decides, so once it is set an unticked useTwo of 0 is kept.
void TripleDefault(std::string& first, std::string& second, int32_t& useTwo) {
  if (!first.empty()) return;
  first = "200";
  second = "1000";
  useTwo = 1;
}
int32_t AtLeastOne(int32_t& field, int32_t value) {
  if (field < 1) field = value;
  return field;
}
// Only an exact 0 counts as unset; a negative value is kept.
double NonZero(double& field, double value) {
  if (field == 0) field = value;
  return field;
}
}  // namespace

LastEntryValues& LastEntries() { return Record(); }
// Assigns into the existing object, so references from LastEntries() stay valid.
void ResetLastEntries() { Record() = LastEntryValues{}; }

const std::string& LastEntryValues::VolumeTextOffered() {
  TextDefault(VolumeText, "100");
  return VolumeText;
}
const std::string& LastEntryValues::MaximizeTextOffered() {
  TextDefault(MaximizeText, "100");
  return MaximizeText;
}
int32_t LastEntryValues::MultiPasteCountOffered() { return AtLeastOne(MultiPasteCount, 5); }
const std::string& LastEntryValues::OtherRateTextOffered(int32_t fileRate) {
  // The first file's rate sticks: after 44100 was offered, a 22050 file is offered 44100 too,
  // until another text is stored.
  if (OtherRateText.empty()) OtherRateText = std::to_string(fileRate);
  return OtherRateText;
}
void LastEntryValues::SineOffered() { TripleDefault(SineFreq1Text, SineFreq2Text, SineUseTwo); }
void LastEntryValues::ModulateOffered() { TripleDefault(ModulateFreq1Text, ModulateFreq2Text, ModulateUseTwo); }
int32_t LastEntryValues::SilenceLengthOffered(int32_t fileRate) { return AtLeastOne(SilenceLength, fileRate); }
int32_t LastEntryValues::RepeatIntervalOffered(int32_t fileRate) { return AtLeastOne(RepeatInterval, fileRate); }
int32_t LastEntryValues::RepeatTimesOffered() { return AtLeastOne(RepeatTimes, 2); }
double LastEntryValues::StretchStartOffered() { return NonZero(StretchStart, 150); }
double LastEntryValues::StretchEndOffered() { return NonZero(StretchEnd, 150); }
double LastEntryValues::SpeedStartOffered() { return NonZero(SpeedStart, 120); }
double LastEntryValues::SpeedEndOffered() { return NonZero(SpeedEnd, 120); }
const std::string& LastEntryValues::MoveUpDownTextOffered() {
  TextDefault(MoveUpDownText, "20");
  return MoveUpDownText;
}

}  // namespace editor::effects
