#pragma once
#include <string>
#include <vector>

namespace editor::program {

// The command-line text the editor keeps: the arguments after the program's own path joined with
// single blanks.
std::string JoinCommandLine(const std::vector<std::string>& Args);

// The path the command line names, by its quote and blank rules: an opening double quote is
// dropped and the text ends at the closing one; unquoted text that names no existing file ends
// at its first blank. Empty when the rules find no name.
std::string CommandLinePath(const std::string& CommandLine);

// Opens the audio file the command line names into slot 1 (the blank first file), adds it to the
// recent files, shows it and renames its tab. A file the loaders refuse (after their own message)
// leaves slot 1 a blank file named "< New >" and the recent files as they were. Anything else (no
// such file, a folder, a type the loaders do not read, quotes that do not pair) says "Command
// line string is not a wave file name to open" with the command line as given, and the blank
// file stays.
void OpenCommandLineFile(const std::string& CommandLine);

}  // namespace editor::program
