#pragma once
#include <cstdint>
#include <string>

#include "editor/core/slots/BookmarkRec.h"

namespace editor::core {

// Makes slot MonkNo an untitled file of Length samples of silence per channel (no undo), in the
// given format; 0 in Rate, Bits, Channels means the default new-file format of Settings(), a
// Length of 0 ten seconds (at least 10,000 samples). MonkNo 0 takes the first free slot, or a new
// one, and hands its number back. The caller shows the slot.
void NewFileSlot(int32_t& MonkNo, int32_t Rate, int32_t Bits, int32_t Channels, int32_t Length);
// Loads Folder/FileName into slot MonkNo by its extension (wav, mp3, au, raw, snd) and picks up
// its bookmark side file and, for MP3, its ID3 version 1 trailer. A failed load leaves the slot a
// default untitled file in Folder. True when the loader took the file. Loader errors reach the
// caller.
bool OpenFileIntoSlot(const std::string& Folder, const std::string& FileName, int32_t MonkNo);
// True when slot MonkNo holds an untouched default new file (an opened file may replace it).
bool IsBlankNewFile(int32_t MonkNo);
// True when the extension of Path is one the loaders read (any letter case).
bool IsAudioFileExt(const std::string& Path);
// The bookmark side file of an audio file: "clip.au" gives "clip.QvBok", "song.wav"
// "song.QvBok".
std::string BookmarkSideFileName(const std::string& path);
// Sorts bookmarks 1 to Count by their start (equal starts keep their order); CurrentBookmark
// becomes 0 when there are at least two.
void SortBookmarks(BookmarkArray& BookmarkList, int32_t BookmarkCount, int32_t& CurrentBookmark);

}  // namespace editor::core
