// The song list's plain rules, the mail texts and the help-clue table of the song window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "composer/engine/Globals.h"
#include "composer/songwindow/HelpClues.h"
#include "composer/songwindow/SongList.h"
#include "support/TempDir.h"

namespace {

using namespace composer::songwindow;

// Calls the free functions behind the song window directly, with no window and no engine fixture,
// and compares the results with literal values. Touch puts real files in a fresh temporary folder
// because ListSongNames reads the disk, while the naming, path and mail tests pass plain strings.
// The clue test depends on shared state: it sets the global BrandWord before it asks for a clue
// that quotes the brand.
void Touch(const std::string& path) { std::ofstream(path) << "x"; }

TEST(SongList, SongsAreQvSngFilesInCaseInsensitiveOrderWithoutHiddenOnes) {
  // The slash is needed because names are appended as they are; without it the files would land
  // beside the folder.
  const std::string dir = qvtest::MakeTempSubdir("songs") + "/";
  for (const char* f : {"b.QvSng", "A.QvSng", "a2.qvsng", ".hidden.QvSng", "note.txt", "C.QvSng.bak", "_x.QvSng"})
    Touch(dir + f);
  // A folder with the song extension is missing from the expected list, so a matching name is not
  // enough to count as a song.
  std::filesystem::create_directory(dir + "Folder.QvSng");
  // "_x" comes first because the names compare as lower case: '_' is 95 and 'a' is 97. A plain
  // byte comparison would put "A" (65) before it. "a2.qvsng" shows that the extension's case is
  // ignored too, and "C.QvSng.bak" that it must stand at the end.
  EXPECT_EQ(ListSongNames(dir), (std::vector<std::string>{"_x", "A", "a2", "b"}));
  EXPECT_TRUE(ListSongNames(dir + "missing").empty());
}

TEST(SongList, ACopyTakesTheFirstFreeNumberIgnoringCase) {
  // "Song1" and "song2" both count as taken, so counting from 1 stops at 3.
  EXPECT_EQ(CopyNameFor("Song", {"Song", "Song1", "song2"}), "Song3");
  EXPECT_EQ(CopyNameFor("Song", {"Song"}), "Song1");
  EXPECT_TRUE(ContainsIgnoringCase({"Rain"}, "rAIN"));
  // Case is the one difference ignored; the trailing space makes this another name.
  EXPECT_FALSE(ContainsIgnoringCase({"Rain"}, "Rain "));
}

TEST(SongList, NameFiltersAndExportPaths) {
  // Each forbidden character becomes one underscore, so the length stays the same. The flag
  // decides about '|': false keeps it, true replaces it as well.
  EXPECT_EQ(FilterName("a.b?c|d\"e*f/g:h<i>j\\k", false), "a_b_c|d_e_f_g_h_i_j_k");
  EXPECT_EQ(FilterName("a.b?c|d", true), "a_b_c_d");
  struct Row {
    std::string chosen, path, file;
  };
  // The extension is added unless the path already ends with it in some case: "x.mp3" becomes
  // "x.mp3.wav", while "x.WAV" keeps its spelling.
  for (const Row& r : {Row{"/m/x.mp3", "/m/x.mp3.wav", "x.mp3.wav"}, Row{"/m/x.WAV", "/m/x.WAV", "x.WAV"},
                       Row{"/m/x", "/m/x.wav", "x.wav"}, Row{"x.wav", "x.wav", "x.wav"}}) {
    const ExportTarget t = ExportTargetFor(r.chosen, ".wav");
    EXPECT_EQ(t.path, r.path) << r.chosen;
    EXPECT_EQ(t.fileName, r.file) << r.chosen;
  }
  // The slash stays on the folder, so folder plus file name gives the path back; a bare name has
  // an empty folder.
  EXPECT_EQ(FolderOfPath("/m/n/x.wav"), "/m/n/");
  EXPECT_EQ(FolderOfPath("x.wav"), "");
}

TEST(SongList, TheMailCarriesTheTitleTheProductAndTheCreator) {
  EXPECT_EQ(MailSubject("Rain"), "Song i composed myself - Rain");
  EXPECT_EQ(MailBody("Rain", "Quilvatone Pimb Composer", "https://www.quilvatone.com", "Me"),
            "Hi \r\n\r\nListen to this song \"Rain\" I composed with Quilvatone Pimb Composer\r\n"
            "https://www.quilvatone.com\r\n\r\nTalk to you later\r\nMe");
}

// One row per control of the song window: its clue, blank to clear the line, or none.
TEST(HelpClueTable, EveryControlOfTheSongWindowExplainsItself) {
  composer::engine::BrandWord = "Quilvatone";
  struct Row {
    const char* control;
    // The optional keeps a blank clue apart from no clue: std::nullopt does not equal "", so a row
    // can't pass with one in place of the other.
    std::optional<std::string> clue;
  };
  const std::string hint = "Move the mouse over any button to read help clue here";
  const Row rows[] = {
      {"NewBtn", "New button, use it to start making your own new song"},
      {"OpenBtn", "Open button, use it to open an existing song"},
      {"SaveBtn", "Save button, use it to save the song you made"},
      {"EmailBtn", "Email Song button, use it to send this song to your friend by email"},
      {"HelpBtn", "Help button, use it to see help"},
      {"AboutBtn", "About button, use it to read about Quilvatone"},
      {"DemoBtn", std::nullopt},
      {"SongTitleChgBtn", "Change button, use it to change 'Song name' and 'Created by'"},
      {"PlayAllBtn", "Play all button, use it to play the full song (all tracks)"},
      {"PlayStopBtn", "Stop play button, use it to stop any playing sound"},
      {"BrushBtn", "Paint brush button, use this to choose paint brush for painting the tracks"},
      {"EraserBtn", "Eraser button, use this to choose eraser for painting the tracks"},
      {"PlayToolBtn", "Play Tool button, choose this button and click on track to play from there"},
      {"TempoSliderImg", "Tempo slider, use it to change the speed of the song"},
      {"TempoPrtImg", "Slide this pointer to adjust tempo"},
      {"TempoLbl", "Tempo percentage, use the tempo slider to change"},
      {"SngDurLbl", "Song duration in seconds"},
      {"Label1", ""},
      {"SngTitleLbl", "Song name, use the 'Change button' to change it"},
      {"SngTitle2Lbl", ""},
      {"SngCreateLbl", "Song created by.., use the 'Change button' to enter your name there"},
      {"SngCreate2Lbl", ""},
      {"ControlFramePic", ""},
      {"MainTitlePic", std::nullopt},
      {"MainFrm", ""},
      {"StatusFramePic", hint},
      {"StatusLbl", hint},
      {"Corner3Pic", ""},
      {"SoundStatusLbl", ""},
      {"Label5", ""},
      {"Corner4Pic", ""},
      {"TrackTitlePic", ""},
      {"TrackTuneBtn", "Tune button, Click to choose a tune, keep mouse over it to play"},
      {"TrackAudioBtn", "Recorded button, Click to edit your recording on this track"},
      {"TrackDeleteBtn", "Delete button, Click to delete this track"},
      {"TrackPlayBtn", "Track play button, use it to test play this track"},
      {"TrackAddBtn", "Add Music track button. Use it to add a new music track"},
      {"TrackAddRecBtn",
       "Add Audio track button. Use it to record your voice sound or choose a wav file to add as an audio track"},
      {"TrackTopLbl", ""},
      {"TrackFramePic", std::nullopt},
      {"CloseImgBtn", "Close button"},
      {"MaximizeImgBtn", "Maximize button"},
      {"MinimizeImgBtn", "Minimize button"},
      {"RestoreImgBtn", "Restore button"},
  };
  // The control's name is streamed so that a failure tells which row of the table broke.
  for (const Row& r : rows) EXPECT_EQ(HelpClueOf(r.control), r.clue) << r.control;
  // The strip's own texts have no full stop.
  EXPECT_EQ(hint.back(), 'e');
}

}  // namespace
