#pragma once
#include <string>

namespace qvbench::effects {

// The rows of a save over the opened file, on copies of the hour WAV In (in Work) in a folder of
// their own: save_over_open_1h_ratio times the save alone, to its flush, of the hour opened and
// changed in volume by 50 %, against cp and a flush of the copy of the same file;
// save_over_open_3h_growth times open, volume and save over the opened file of a three-hour file
// against the same on the hour (skipped with a message under 8 GB free). Each saved file is
// checked on its length and 1000 spread frames. The store, the progress bar and the message
// presenter are set up by the caller. 0, or 1 after printing a FAIL line.
int RunSaveOverRows(const std::string& work, const std::string& in);

}  // namespace qvbench::effects
