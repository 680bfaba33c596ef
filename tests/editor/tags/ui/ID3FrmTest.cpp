// The tag editor's window, worked for real (offscreen) on files tagged by lame.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "editor/tags/ID3Model.h"
#include "editor/tags/MP3ID3v1.h"
#include "editor/tags/MP3ID3v2.h"
#include "editor/tags/ui/ID3Frm.h"
#include "fakes/UiFakes.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTempFolder.h"
#include "support/Contrast.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

using editor::tags::ID3Frm;
using editor::tags::ID3Model;

namespace {

std::string ReadAll(const std::string& path) {
  // Binary mode and stream buffer iterators keep every byte, whitespace included. A file that
  // can't be opened gives an empty string, so a before and after comparison needs a first read
  // that is known not to be empty.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Quote(const std::string& s) {
  std::string q = "'";
  // A quote ends the quoted part, follows as \' and starts a new one: a'b becomes 'a'\''b'.
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// What Command printed (stderr dropped).
std::string Capture(const std::string& command) {
  std::string out;
  // A pipe that fails to open leaves the result empty, just like a command without output.
  if (FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

// A quarter second of tone as an MP3 with both tags by lame, in a new folder.
std::string LameTagged(const char* name) {
  const std::string folder = qvtest::NewQtTestFolder(name);
  const std::string wav = folder + "/tone.wav", mp3 = folder + "/" + name + ".mp3";
  Capture("sox -n -r 44100 -c 2 -b 16 " + Quote(wav) + " synth 0.25 sine 440");
  // Capture waits for sox to end, so the wave file is complete before lame reads it. A failure of
  // either tool isn't reported here; it shows as a missing MP3 in the calling test.
  Capture("lame --quiet -b 128 --tt Song --ta Band --tl Disc --ty 2024 --tc note --tn 3 --tg Rock --add-id3v2 " +
          Quote(wav) + " " + Quote(mp3));
  return mp3;
}

// The cast gives null for a box that is no QLineEdit, so this is for single-line boxes only.
QLineEdit* Line(ID3Frm& f, ID3Model::Box box) { return qobject_cast<QLineEdit*>(f.Boxes[box]); }

// Shows the tag editor for Path through ShowTagEditor; Act works the shown window. Answers
// whether the window was shown.
bool Show(const std::string& path, const std::function<void(ID3Frm&)>& act) {
  bool shown = false;
  // The runner takes the place of the modal loop: ShowTagEditor hands it the dialog, act works the
  // window within that call, and ShowTagEditor goes on when act returns. The static cast relies on
  // the dialog being an ID3Frm.
  platform::ui::SetModalRunner([&](QDialog& d) {
    shown = true;
    act(static_cast<ID3Frm&>(d));
  });
  editor::tags::ShowTagEditor(path);
  // The runner refers to shown and act, which end with this function, so it must not stay
  // installed.
  platform::ui::SetModalRunner({});
  return shown;
}

}  // namespace

class ID3FrmTest : public QObject {
  Q_OBJECT
  std::unique_ptr<qvtest::UiFakes> ui;

 private slots:
  // QtTest calls init before and cleanup after each test function, so each test has its own fakes
  // and a freshly installed dialog.
  void init() {
    ui = std::make_unique<qvtest::UiFakes>();
    editor::tags::InstallTagEditorDialog();
  }
  void cleanup() {
    // The presenter goes first, while the fakes it was installed over still exist; this is init in
    // reverse.
    editor::tags::TagEditorPresenters::Install(nullptr);
    ui.reset();
  }

  void opensOnTheTagsAndCancelWritesNothing() {
    const std::string mp3 = LameTagged("lame");
    const std::string before = ReadAll(mp3);
    // An unreadable file would read as empty both times and make the later comparisons pass.
    QVERIFY(!before.empty());
    // A failed check inside the lambda returns from the lambda only. QtTest has recorded the
    // failure, but the outer function carries on after Show.
    QVERIFY(Show(mp3, [&](ID3Frm& f) {
      QCOMPARE(f.size(), QSize(520, 720));
      QCOMPARE(f.WinClosebtn1->geometry(), QRect(490, 3, 27, 20));  // the frame's standard place
      QCOMPARE(f.BoxText(ID3Model::txtTitle), QString("Song"));
      QCOMPARE(f.BoxText(ID3Model::txtArtist), QString("Band"));
      QCOMPARE(f.BoxText(ID3Model::txtAlbumV2), QString("Disc"));
      QCOMPARE(f.BoxText(ID3Model::txtCommentV2), QString("note"));
      QCOMPARE(f.BoxText(ID3Model::txtTrack), QString("3"));
      QCOMPARE(f.cmbGenre->ItemCount, int16_t(148));
      QCOMPARE(f.cmbGenre2->ItemCount, int16_t(148));
      // The selection is compared by text, so the check doesn't depend on the order of the items.
      QCOMPARE(f.cmbGenre->Logic().Items()[f.cmbGenre->SelectedIndex], std::string("Rock"));
      QCOMPARE(f.cmbGenre2->Logic().Items()[f.cmbGenre2->SelectedIndex], std::string("Rock"));
      QVERIFY(f.CheckBox1->checked && f.CheckBox2->checked);
      QVERIFY(!qvtest::SaveScreenshot(&f, "ID3Frm").isEmpty());
      QTest::keyClicks(Line(f, ID3Model::txtTitle), "changed");
      // Return and F1 are no keys of the window: it stays open and writes nothing.
      QTest::keyClick(Line(f, ID3Model::txtTitle), Qt::Key_Return);
      QTest::keyClick(&f, Qt::Key_F1);
      QVERIFY(f.isVisible());
      qvtest::ClickSkinned(f.btnCancel);
      QVERIFY(!f.isVisible());
    }));
    // Comparing whole files catches any write, even one that would store the same tag values
    // again.
    QCOMPARE(ReadAll(mp3), before);
    QVERIFY(Show(mp3, [&](ID3Frm& f) {
      QCOMPARE(f.BoxText(ID3Model::txtTitle), QString("Song"));  // the abandoned edit is gone
      QTest::keyClicks(Line(f, ID3Model::txtArtist), "x");
      // The close button has to abandon the typed text just as btnCancel does.
      qvtest::ClickSkinned(f.WinClosebtn1);
      QVERIFY(!f.isVisible());
    }));
    QCOMPARE(ReadAll(mp3), before);
  }

  void typedLimitsAndAPickedGenreReachTheTags() {
    const std::string mp3 = LameTagged("limits");
    QVERIFY(Show(mp3, [&](ID3Frm& f) {
      struct Case {
        ID3Model::Box box;
        int typed, kept;
      };
      // Typing goes one or more characters past each limit, except in txtComment, which gets
      // exactly 30, and txtTitleV2, which must keep all 40 and so has no 30 character limit.
      for (const Case& c : {Case{ID3Model::txtTitle, 35, 30}, Case{ID3Model::txtArtist, 35, 30},
                            Case{ID3Model::txtAlbum, 35, 30}, Case{ID3Model::txtYear, 5, 4},
                            Case{ID3Model::txtComment, 30, 30}, Case{ID3Model::txtYearV2, 5, 4},
                            Case{ID3Model::txtTrack, 5, 4}, Case{ID3Model::txtTitleV2, 40, 40}}) {
        QLineEdit* box = Line(f, c.box);
        // Without clearing, the text from lame would stay in front: txtTitle would hold "Song" and
        // 26 sevens, and txtTitleV2 44 characters instead of 40.
        box->clear();
        QTest::keyClicks(box, QString(c.typed, QChar('7')));
        QCOMPARE(box->text().size(), c.kept);
      }
      const auto& items = f.cmbGenre->Logic().Items();
      // The position is looked up by name, because the place in the list need not equal the genre
      // number in the tag.
      const int rock = static_cast<int>(std::find(items.begin(), items.end(), "House") - items.begin());
      f.cmbGenre->SelectedIndex = static_cast<int16_t>(rock);
      // The index was set from code, so the signal of a user's pick is sent by hand.
      emit f.cmbGenre->ItemChosen();
      qvtest::ClickSkinned(f.btnOk);
      QVERIFY(!f.isVisible());
    }));
    editor::tags::cMP3ID3v1 v1;
    v1.MP3File(mp3);
    QCOMPARE(v1.Title(), std::string(30, '7'));
    // The box kept 30 characters but the tag returns 28: with a track number present, ID3v1.1 uses
    // the last two of the 30 comment bytes for a zero byte and the track.
    QCOMPARE(v1.Comment(), std::string(28, '7'));
    QCOMPARE(v1.Year(), std::string("7777"));
    // 35 is the number of House in the ID3v1 genre list.
    QCOMPARE(int(v1.Genre()), 35);
    // The 7777 typed into txtTrack goes to the version 2 tag, as checked below; version 1 keeps
    // the 3 that lame wrote.
    QCOMPARE(int(v1.Track()), 3);
    editor::tags::cMP3ID3v2 v2;
    v2.MP3File(mp3);
    QCOMPARE(v2.Title(), std::string(40, '7'));
    QCOMPARE(v2.Track(), std::string("7777"));
  }

  void aLongerTrackReadIsShownWholeAndWrittenBackUnedited() {
    const std::string mp3 = LameTagged("track");
    {
      editor::tags::cMP3ID3v2 v2;
      v2.MP3File(mp3);
      // Six characters, two more than can be typed into txtTrack, so the value has to come from
      // the file.
      v2.Track("12/345");
      v2.Update();
    }
    QVERIFY(Show(mp3, [&](ID3Frm& f) {
      QCOMPARE(f.BoxText(ID3Model::txtTrack), QString("12/345"));
      QLineEdit* track = Line(f, ID3Model::txtTrack);
      // The cursor goes to the end without selecting. With a selection, the typed key would
      // replace the text instead of meeting the limit.
      track->end(false);
      QTest::keyClicks(track, "6");
      QCOMPARE(track->text(), QString("12/345"));  // no typing past the limit
      qvtest::ClickSkinned(f.btnOk);
    }));
    editor::tags::cMP3ID3v2 v2;
    v2.MP3File(mp3);
    QCOMPARE(v2.Track(), std::string("12/345"));
  }

  void switchedOffVersion1StillWritesWhatItsBoxesShow() {
    const std::string mp3 = LameTagged("v1off");
    QVERIFY(Show(mp3, [&](ID3Frm& f) {
      // CheckBox1 is clicked three times in this test, off, on and off again, so btnOk is pressed
      // with version 1 switched off.
      qvtest::ClickSkinned(f.CheckBox1);
      QVERIFY(!f.CheckBox1->checked);
      QVERIFY(!f.Boxes[ID3Model::txtTitle]->isEnabled());
      QVERIFY(!f.Boxes[ID3Model::txtComment]->isEnabled());
      QVERIFY(f.Boxes[ID3Model::txtTitleV2]->isEnabled());
      // The genre box of the group that is off stays usable but looks like its dimmed neighbours.
      QVERIFY(f.cmbGenre->isEnabled());
      QVERIFY(f.cmbGenre->Box()->DimmedLook());
      QVERIFY(!f.cmbGenre2->Box()->DimmedLook());
      QVERIFY(!qvtest::SaveScreenshot(&f, "ID3Frm-v1off").isEmpty());
      {
        const QImage shot = f.grab().toImage();
        const QColor grey(65, 65, 65);
        auto face = [&](QWidget* w) {
          // geometry() is in the parent's coordinates, so the rectangle fits the shot only for
          // direct children of f. It trims 2 pixels at the left, top and bottom and 24 at the
          // right.
          const QRect r = w->geometry().adjusted(2, 2, -24, -2);
          return qvtest::PeakContrast(shot, r, grey);
        };
        QVERIFY(face(f.cmbGenre) < face(f.cmbGenre2));
        // Being fainter than cmbGenre2 isn't enough: the contrast of cmbGenre must also lie nearer
        // to that of the disabled txtYear than cmbGenre2's does.
        QVERIFY(std::abs(face(f.cmbGenre) - face(f.Boxes[ID3Model::txtYear])) <
                std::abs(face(f.cmbGenre2) - face(f.Boxes[ID3Model::txtYear])));
      }
      qvtest::ClickSkinned(f.CheckBox1);
      QVERIFY(!f.cmbGenre->Box()->DimmedLook());
      QVERIFY(f.Boxes[ID3Model::txtTitle]->isEnabled());
      qvtest::ClickSkinned(f.CheckBox1);
      Line(f, ID3Model::txtTitleV2)->setText("");
      QTest::keyClicks(Line(f, ID3Model::txtTitleV2), "New title");
      qvtest::ClickSkinned(f.btnOk);
    }));
    editor::tags::cMP3ID3v1 v1;
    v1.MP3File(mp3);
    // The version 1 tag is still in the file with the text of its own box; the new version 2 title
    // didn't reach it.
    QCOMPARE(v1.Title(), std::string("Song"));
    editor::tags::cMP3ID3v2 v2;
    v2.MP3File(mp3);
    QCOMPARE(v2.Title(), std::string("New title"));
  }

  void anEditedTitleLeavesTheAudioAsItWas() {
    const std::string mp3 = LameTagged("audio");
    const std::string decoded = Capture("ffmpeg -v error -i " + Quote(mp3) + " -f s16le -");
    QVERIFY(!decoded.empty());
    QVERIFY(Show(mp3, [&](ID3Frm& f) {
      // With the old text selected, the first typed key replaces it, so the title becomes "Other"
      // alone.
      Line(f, ID3Model::txtTitleV2)->selectAll();
      QTest::keyClicks(Line(f, ID3Model::txtTitleV2), "Other");
      qvtest::ClickSkinned(f.btnOk);
    }));
    QCOMPARE(Capture("ffmpeg -v error -i " + Quote(mp3) + " -f s16le -"), decoded);
    // This Capture doesn't trim, so the line end printed by ffprobe belongs to the expected text.
    QCOMPARE(Capture("ffprobe -v error -show_entries format_tags=title -of default=nw=1:nk=1 " + Quote(mp3)),
             std::string("Other\n"));
  }

  void aFileGoneBeforeOpeningIsReportedAndNoWindowShows() {
    const std::string mp3 = LameTagged("gone");
    std::filesystem::remove(mp3);
    ui->messages.Allow();
    // Show answers false because ShowTagEditor returned without reaching the modal runner.
    QVERIFY(!Show(mp3, [](ID3Frm&) {}));
    QCOMPARE(ui->messages.shown.size(), size_t(1));
    // rfind with position 0 tests how the text starts; whatever follows the blank line is left
    // open.
    QVERIFY(ui->messages.shown[0].text.rfind("Could not load file '" + mp3 + "'\r\n\r\n", 0) == 0);
    // The failed opening must not create an empty file under that name.
    QVERIFY(!std::filesystem::exists(mp3));
  }

  void aPressOnTheBackgroundClosesAnOpenGenreList() {
    const std::string mp3 = LameTagged("lists");
    QVERIFY(Show(mp3, [&](ID3Frm& f) {
      qvtest::ClickSkinned(f.cmbGenre2->Box());
      QVERIFY(f.cmbGenre2->Logic().ListVisible());
      QVERIFY(f.cmbGenre2->height() > 100);  // the list opens below the box, at most 5000 twips
      // At 15 twips to the pixel, 5000 / 15 gives 333, so the limit is 353 pixels.
      QVERIFY(f.cmbGenre2->height() <= 5000 / 15 + 20);
      // The point lies near the lower left corner of the 520 by 720 window, away from the open
      // list.
      qvtest::SendMouse(&f, QEvent::MouseButtonPress, QPointF(5, 700), Qt::LeftButton, Qt::LeftButton);
      qvtest::SendMouse(&f, QEvent::MouseButtonRelease, QPointF(5, 700), Qt::LeftButton, Qt::NoButton);
      QVERIFY(!f.cmbGenre2->Logic().ListVisible());
      QTest::keyClick(&f, Qt::Key_Escape);  // answers Cancel
    }));
  }

  void draggingTheStripMovesTheWindow() {
    const std::string mp3 = LameTagged("drag");
    QVERIFY(Show(mp3, [&](ID3Frm& f) {
      const QPoint start = f.pos();
      qvtest::SendMouse(f.lbldrag, QEvent::MouseButtonPress, QPointF(50, 10), Qt::LeftButton, Qt::LeftButton);
      // In a move event no button is the cause, hence NoButton, while the left button is reported
      // as held down.
      qvtest::SendMouse(f.lbldrag, QEvent::MouseMove, QPointF(150, 10), Qt::NoButton, Qt::LeftButton);
      qvtest::SendMouse(f.lbldrag, QEvent::MouseButtonRelease, QPointF(150, 10), Qt::LeftButton, Qt::NoButton);
      // The pointer went from x 50 to 150 at the same height, so the window has to follow by 100
      // pixels to the right and none down.
      QCOMPARE(f.pos(), start + QPoint(100, 0));
      QTest::keyClick(&f, Qt::Key_Escape);  // answers Cancel
    }));
  }
};

// The Q_OBJECT class is defined in a source file, so its moc code is included below, after the
// full class definition.
QTEST_MAIN(ID3FrmTest)
#include "ID3FrmTest.moc"
