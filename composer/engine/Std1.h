#pragma once
#include <cstdint>
#include <string>

// The composer's settings-file and file utilities. Texts are UTF-8; paths use "/".
namespace composer::engine {

// <ProgramFolder>/QuilvatonePimbComposer.ini (the platform's program folder while ProgramFolder
// is blank).
std::string ComposerIni();

// A key of ComposerIni, read whole. A blank section reads "General", a blank key "END"; a missing
// file, section or key gives Default.
std::string GetIniValue(const std::string& section, const std::string& key,
                        const std::string& defaultValue);
// Writes a key of ComposerIni (blank section: "General"). A write the settings layer refuses
// changes nothing and reports nothing.
void SetIniValue(const std::string& section, const std::string& key, const std::string& value);
// A key of any settings file, read whole; the section is used as given.
std::string GetIniFileValue(const std::string& section, const std::string& key,
                            const std::string& defaultValue, const std::string& file);
// Writes a key of any settings file (blank section: "General"); a blank key removes the section.
void SetIniFileValue(const std::string& section, const std::string& key, const std::string& value,
                     const std::string& file);

// The file Path names: Path itself when it is a regular file, else the entry of its folder whose
// name equals the last part ignoring ASCII case (the lowest in byte order when several). Names
// beginning with "." are hidden. Blank when there is none.
std::string ResolveFile(const std::string& path);
// True when ResolveFile finds a file; false for blank paths and folders.
bool FileExists(const std::string& path);
// Deletes the file of exactly that name (a link itself, never its target). True when no file is
// there afterwards; a blank path gives true.
bool DeleteFileSafe(const std::string& path);
// TempFolder/QvkTmp<n>.<Extension> for the first n at which nothing exists; entries found on the
// way (links too, never followed) are deleted and their names skipped.
std::string NewTempFileName(const std::string& extension);
// Replaces . / \ : * ? " < > by "_"; the length stays.
void ReplaceInvalidFileChars(std::string& text);
// Opens Target with the desktop's default handler; the outcome is not examined.
void ShellOpen(const std::string& target);
// Sets ProgramFolder and TempFolder (the system temp path; ProgramFolder when that is blank,
// missing or not a folder).
void InitTempFolder();
// Copies folder Source with its contents into folder Destination, keeping modification times.
// Files already there are kept; links are not followed. On an error shows it (titled
// "Error message") and answers false.
bool CopyFolder(const std::string& source, const std::string& destination);
// The modification time of the file Path names (through ResolveFile) in local time, truncated to
// seconds, as "mm/dd/yyyy,hh:mm:ss" (month first, 24-hour, fixed separators); blank when there is
// no such file.
std::string FileTimeText(const std::string& path);
// False for a name stored in a song or tune file that could reach outside its folder: one holding
// "/", "\" or NUL, or "..".
bool IsSafeStoredName(const std::string& name);
// A and B equal ignoring ASCII letter case.
bool SameTextIgnoringCase(const std::string& a, const std::string& b);
// Bytes free for this user on TempFolder's file system; 0 on failure.
int64_t GetTempFreeSpace();

}  // namespace composer::engine
