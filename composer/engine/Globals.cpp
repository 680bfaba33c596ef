/*
 * Sets the starting value of the state the engine's code shares, and builds the folder paths below
 * a root.
 */
#include "composer/engine/Globals.h"

namespace composer::engine {

ContentFolders MakeContentFolders(const std::string& root) {
  // The root itself keeps no closing slash: "/x" gives "/x" and "/x/Beats/".
  return {root, root + "/Beats/", root + "/Tunes/", root + "/Stars/", root + "/Songs/"};
}

SongRec OpenSong;
bool SongChanged = false;
WaveFormat WorkingFormat;
bool EmbedBeats = true;
bool AllowEditOriginal = false;
WaveRec DefaultBeatWave;
TuneRec EditedTune;
TuneRec LoadedTune;
// One element from the start, because cached tunes count from 1.
std::vector<TuneRec> TuneCache(1);
int32_t TuneCacheCount = 0;
TuneRec SpareTune;
bool ErrorTrapsOn = false;
std::string ProgramFolder;
std::string TempFolder;
ContentFolders InstallFolders;
ContentFolders UserFolders;
std::string DocumentsFolder;
std::string ProductName = "Quilvatone Pimb Composer";
std::string BrandWord = "Quilvatone";
std::string VersionText = "Dec 2010";
int32_t SongFirstSlot = -1;

}  // namespace composer::engine
