// The command-line file: the quote and blank rules, and the file opened into the blank slot 1.
#include <gtest/gtest.h>

#include <filesystem>

#include "CoreFixture.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/files/commands/FileCommands.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/program/ui/CommandLine.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/mp3/fixtures/Mp3Fixtures.h"

namespace {

using namespace editor::core;
using editor::program::CommandLinePath;
using editor::program::OpenCommandLineFile;

class CommandLine : public qvtest::CoreTest {
 protected:
  CommandLine() {
    std::filesystem::create_directories(dir + "/a b");
    song = Write("a b/song.wav", qvtest::SineWav(8000, 1, 16, 4000, {440}, 0.3));
    plain = Write("plain.wav", qvtest::SineWav(8000, 2, 16, 800, {220}, 0.3));
    text = Write("notes.txt", "not audio");
    editor::mainwindow::ResetFileTabs();
    editor::files::commands::NewFileAtStartup();
  }
  ~CommandLine() override { editor::mainwindow::ResetFileTabs(); }
  std::string song, plain, text;
};

TEST_F(CommandLine, JoinsTheArgumentsWithSingleBlanks) {
  EXPECT_EQ(editor::program::JoinCommandLine({"QuilvatoneAudioEditor"}), "");
  EXPECT_EQ(editor::program::JoinCommandLine({"QuilvatoneAudioEditor", "\"" + dir + "/a", "b/song.wav\""}),
            "\"" + dir + "/a b/song.wav\"");
}

TEST_F(CommandLine, FindsThePathByItsQuotesAndBlanks) {
  const std::pair<std::string, std::string> cases[] = {
      {"\"" + song + "\"", song},                // quoted, with a blank inside
      {"  \"" + song + "\"  ", song},            // blanks around
      {"\"" + song + "\" -play", song},          // quoted, then a switch
      {song, song},                              // an existing name with a blank, unquoted
      {plain + " -play", plain},                 // unquoted: no such file, cut at the first blank
      {"\"" + song, ""},                         // no closing quote
      {"\"", ""},                                // quotes only
      {"\"\"", ""},
      {"\"" + dir + "/missing.wav\"", ""},       // the name left is no file: its first blank leads
      {dir + "/missing.wav", ""},                // no such file and no blank to cut at
  };
  for (const auto& [commandLine, path] : cases) EXPECT_EQ(CommandLinePath(commandLine), path) << commandLine;
}

TEST_F(CommandLine, AQuotedPathWithABlankOpensIntoSlotOne) {
  OpenCommandLineFile("\"" + song + "\"");
  EXPECT_TRUE(ui.notices.shown.empty());
  ASSERT_EQ(MonkSlotCount, 1);
  EXPECT_EQ(MonkSlots[1].Title, "song.wav");
  EXPECT_EQ(MonkSlots[1].FileMemo->WavWaveINos, 4000);
  EXPECT_EQ(VisibleMonkNo, 1);
  EXPECT_EQ(Ini("LastFiles", "1"), song);
  ASSERT_EQ(editor::mainwindow::FileTabStrip.TabCount, 1);
  EXPECT_EQ(editor::mainwindow::FileTabStrip.Captions[1], "song.wav");
}

TEST_F(CommandLine, ANameOfNoAudioFileSaysSoAndTheBlankFileStays) {
  for (const std::string& commandLine : {text, dir, "\"" + song, std::string("\"\""), dir + "/missing.wav"}) {
    SCOPED_TRACE(commandLine);
    ui.notices.shown.clear();
    OpenCommandLineFile(commandLine);
    EXPECT_EQ(ui.notices.Texts(),
              std::vector<std::string>{"Command line string is not a wave file name to open\r\n" + commandLine});
    EXPECT_EQ(MonkSlots[1].Title, "_new");
    EXPECT_EQ(Ini("LastFiles", "1"), "<missing>");
    EXPECT_EQ(editor::mainwindow::FileTabStrip.Captions[1], "< New >");
  }
}

}  // namespace
