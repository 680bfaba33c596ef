#pragma once
#include <cstdint>

// Help topic numbers of the editor's windows. A window whose design gives it a number keeps it;
// the others are numbered from 900 up. Every number here has its page
// resources/help/QuilvatoneAudioEditor/<number>.html.
namespace platform::help {

inline constexpr int32_t kTopicMp3Encoding = 350;  // MP3 parameters and the MP3 encoder's location
inline constexpr int32_t kTopicWmaEncoder = 360;   // the WMA encoder's location
inline constexpr int32_t kTopicSelConfFrm = 900;   // Confirm Selection
inline constexpr int32_t kTopicUndoClearFrm = 901;  // Clear Undo Data

}  // namespace platform::help
