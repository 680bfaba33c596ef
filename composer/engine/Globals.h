#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "composer/engine/Records.h"

// The composer's one set of engine state, reached directly by every part of the composer.
// Used on the user-interface thread only.
namespace composer::engine {

struct WaveFormat {
  int32_t Channels = 2;
  int32_t Rate = 44100;
  int32_t Bits = 16;
};

// A root folder and its four content folders; the content folders end in "/".
struct ContentFolders {
  std::string Root, Beats, Tunes, Stars, Songs;
};
// Root and the four folders below it ("<root>/Beats/" and so on).
ContentFolders MakeContentFolders(const std::string& root);

extern SongRec OpenSong;
extern bool SongChanged;
extern WaveFormat WorkingFormat;
extern bool EmbedBeats;
extern bool AllowEditOriginal;
extern WaveRec DefaultBeatWave;
extern TuneRec EditedTune;
extern TuneRec LoadedTune;
extern std::vector<TuneRec> TuneCache;  // 1..TuneCacheCount
extern int32_t TuneCacheCount;
extern TuneRec SpareTune;
extern bool ErrorTrapsOn;  // run-time errors are reported in a message box only while set
extern std::string ProgramFolder;
extern std::string TempFolder;
extern ContentFolders InstallFolders;
extern ContentFolders UserFolders;
extern std::string DocumentsFolder;
extern std::string ProductName;  // "Quilvatone Pimb Composer"
extern std::string BrandWord;    // "Quilvatone"
extern std::string VersionText;  // "Dec 2010"
// The maker's web address: the "Web Site=" line of every song and tune file, and the About box's
// default.
inline constexpr const char* WebSiteAddress = "https://www.quilvatone.com";
// The slot at which OpenSong.SongWave begins; -1 when no track took part in the last mixdown.
extern int32_t SongFirstSlot;

}  // namespace composer::engine
