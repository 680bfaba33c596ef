#pragma once
#include <string>

namespace editor::tags {

// Payloads of later tag versions made fit for a version 3 tag. Version 3 knows no UTF-8 (text
// encoding 3): the text of a text frame ("T…"), the description and text of "COMM" and "USLT",
// and the description of "WXXX" and "APIC" become UTF-16 with a byte-order mark (encoding 1),
// each terminated string on its own; the rest of the payload (language, URL, picture type and
// data) keeps its bytes. Payloads of other frames, and of these in another encoding, come back
// as they are.
std::string Version3Payload(const std::string& frame, const std::string& payload);

// The year a version 4 recording time ("TDRC": "yyyy", "yyyy-MM-dd", …) holds, as the payload
// of a version 3 "TYER" frame (encoding 0, the four digits); empty when its text does not begin
// with four digits.
std::string YearFromRecordingTime(const std::string& payload);

}  // namespace editor::tags
