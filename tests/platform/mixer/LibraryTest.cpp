// The mixer libraries as their callers bind them: QuilvatoneService6.so (the windows' mixer
// library) and the mixer exports of QuilvatoneService3.so, opened by name from the program folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "fakes/FakeMixer.h"
#include "fakes/UiFakes.h"
#include "platform/dynlib/DynLib.h"
#include "support/TempDir.h"

namespace {

using platform::dynlib::LookupAs;

// Binds the exports by name. Such a lookup cannot check a signature, so each pointer type here has
// to match its export exactly. The program folder must already be set when this is built.
struct Service6 {
  Service6() {
    s21 = LookupAs<int32_t (*)(int32_t*, int32_t*, int32_t*, char*)>("QuilvatoneService6", "Service21");
    s22 = LookupAs<int32_t (*)(int32_t)>("QuilvatoneService6", "Service22");
    s24 = LookupAs<int32_t (*)(int32_t, int32_t)>("QuilvatoneService6", "Service24");
    s25 = LookupAs<int32_t (*)(int32_t*, int32_t*, int32_t*, char*)>("QuilvatoneService6", "Service25");
    s26 = LookupAs<int32_t (*)(int32_t, int32_t, int32_t)>("QuilvatoneService6", "Service26");
  }
  int32_t (*s21)(int32_t*, int32_t*, int32_t*, char*);
  int32_t (*s22)(int32_t);
  int32_t (*s24)(int32_t, int32_t);
  int32_t (*s25)(int32_t*, int32_t*, int32_t*, char*);
  int32_t (*s26)(int32_t, int32_t, int32_t);
};

// Service21, Service22 and Service24 are exported by both libraries, so the library name decides
// which one is bound. Here Service24 takes a control id counted from 1, where the other library's
// takes a source index counted from 0.
struct Service3Mixer {
  Service3Mixer() {
    s21 = LookupAs<int32_t (*)(int32_t*, int32_t*, void*, char*)>("QuilvatoneService3", "Service21");
    s22 = LookupAs<int32_t (*)(int32_t)>("QuilvatoneService3", "Service22");
    s23 = LookupAs<int32_t (*)(int32_t*, int32_t*, int32_t*, int32_t*, char*)>("QuilvatoneService3", "Service23");
    s24 = LookupAs<int32_t (*)(int32_t, uint32_t)>("QuilvatoneService3", "Service24");
  }
  int32_t (*s21)(int32_t*, int32_t*, void*, char*);
  int32_t (*s22)(int32_t);
  int32_t (*s23)(int32_t*, int32_t*, int32_t*, int32_t*, char*);
  int32_t (*s24)(int32_t, uint32_t);
};

// The caller's buffers, prepared as the windows prepare them.
struct Lists {
  // The fill values let a test tell entries a call wrote from untouched ones: after three sources,
  // the other 48 of the 51 entries must still be -1.
  int32_t count = -7, selected = -7;
  std::vector<int32_t> a = std::vector<int32_t>(51, -1), b = std::vector<int32_t>(51, -1);
  std::vector<int32_t> c = std::vector<int32_t>(51, -1);
  std::string names = std::string(3200, ' ');
};

class MixerLibrary : public ::testing::Test {
 protected:
  // Set before the test body runs, because the bindings made there look for the libraries in this
  // folder.
  MixerLibrary() { fakes.system.programFolder = QV_BIN_DIR; }
  qvtest::UiFakes fakes;
};

TEST_F(MixerLibrary, RecordingSourcesOnTheFakeMixer) {
  // Source rows hold name, volume and capture flag; playback rows hold name, volume and mute flag.
  // Line has the capture flag, so index 1 is the selected source.
  qvtest::ScopedFakeMixer fake({{{"Mic", 1000, 0}, {"Line", 32768, 1}, {"CD", 0, 0}},
                                {{"Master", 40000, 0}, {"PCM", 30000, 0}}});
  Service6 x;
  Lists l;
  ASSERT_EQ(x.s21(&l.count, &l.selected, l.a.data(), l.names.data()), 1);
  EXPECT_EQ(l.count, 3);
  EXPECT_EQ(l.selected, 1);
  EXPECT_EQ(l.a[1], 32768);
  EXPECT_EQ(std::vector<int32_t>(l.a.begin() + 3, l.a.end()), std::vector<int32_t>(48, -1));
  // Names are packed back to back, each with its own NUL: 4 + 5 + 3 = 12 bytes. The 13th is still
  // the caller's space, so no further terminator is written.
  EXPECT_EQ(l.names.substr(0, 13), std::string("Mic\0Line\0CD\0 ", 13));

  EXPECT_EQ(x.s22(2), 1);
  ASSERT_EQ(x.s21(&l.count, &l.selected, l.a.data(), l.names.data()), 1);
  EXPECT_EQ(l.selected, 2);
  EXPECT_EQ(x.s24(1, 26214), 1);
  EXPECT_EQ(fake.Read().sources[1].volume, 26214);
  // Outside the list or the range: refused, nothing changes.
  EXPECT_EQ(x.s22(3), 0);
  EXPECT_EQ(x.s24(-1, 5), 0);
  // 65535 is the top of the range, so 65536 is refused and not clamped.
  EXPECT_EQ(x.s24(0, 65536), 0);
  EXPECT_EQ(x.s24(0, -1), 0);
  EXPECT_EQ(fake.Read().sources[0].volume, 1000);
}

TEST_F(MixerLibrary, MasterVolumeAndMuteOnTheFakeMixer) {
  qvtest::ScopedFakeMixer fake({{{"Mic", 1000, 1}}, {{"PCM", 30000, 0}, {"Master", 40000, 0}}});
  Service6 x;
  // The arguments are index, volume and mute, and -1 leaves that part alone. Index 0 means the
  // master even though it is stored second, which is why the change shows in playback[1].
  ASSERT_EQ(x.s26(0, 32768, -1), 1);
  auto state = fake.Read();
  EXPECT_EQ(state.playback[1].volume, 32768);
  EXPECT_EQ(state.playback[1].mute, 0);
  EXPECT_EQ(state.playback[0].volume, 30000);
  ASSERT_EQ(x.s26(0, -1, 1), 1);
  state = fake.Read();
  EXPECT_EQ(state.playback[1].volume, 32768);
  EXPECT_EQ(state.playback[1].mute, 1);
  Lists l;
  ASSERT_EQ(x.s25(&l.count, l.a.data(), l.b.data(), l.names.data()), 1);
  EXPECT_EQ(l.count, 2);
  EXPECT_EQ(l.a[0], 1);      // muted
  EXPECT_EQ(l.b[0], 32768);  // the master first
  EXPECT_EQ(l.b[1], 30000);
  EXPECT_EQ(l.a[2], -1);
  EXPECT_EQ(l.names.substr(0, 11), std::string("Master\0PCM\0", 11));
  // In turn: an index past the two entries, a volume above the range, a negative volume other than
  // the -1 for "leave alone", and a mute that is neither 0 nor 1.
  for (auto [index, volume, mute] : {std::tuple{2, 0, -1}, {0, 65536, -1}, {0, -2, -1}, {0, -1, 2}})
    EXPECT_EQ(x.s26(index, volume, mute), 0) << index << " " << volume << " " << mute;
  EXPECT_EQ(fake.Read().playback[1].volume, 32768);
}

TEST_F(MixerLibrary, TheCaptureLibrarysOwnControlList) {
  qvtest::ScopedFakeMixer fake({{{"Mic", 1000, 1}, {"Line", -1, 0}}, {{"Master", 40000, 0}}});
  Service3Mixer x;
  Lists l;
  ASSERT_EQ(x.s21(&l.count, &l.selected, nullptr, l.names.data()), 1);
  EXPECT_EQ(l.count, 2);
  EXPECT_EQ(l.selected, 0);
  // Moves capture from Mic to Line, which the mute values below depend on.
  ASSERT_EQ(x.s22(1), 1);
  EXPECT_EQ(fake.Read().sources[1].capture, 1);
  std::vector<int32_t> values(50, 99);
  ASSERT_EQ(x.s23(&l.count, values.data(), l.b.data(), l.c.data(), l.names.data()), 1);
  // Master's volume and mute, Mic's volume and mute (capture off), Line's mute (capture on).
  ASSERT_EQ(l.count, 5);
  // Line has no volume (-1) and so gives only a mute, making five controls. The sixth value must
  // be 0 although the array was filled with 99: the call also clears the entry after the last
  // control.
  EXPECT_EQ(std::vector<int32_t>(values.begin(), values.begin() + 6),
            (std::vector<int32_t>{40000, 0, 1000, 1, 0, 0}));
  EXPECT_EQ(std::vector<int32_t>(l.b.begin(), l.b.begin() + 5), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  // The kinds: 1 is a volume, 2 a mute.
  EXPECT_EQ(std::vector<int32_t>(l.c.begin(), l.c.begin() + 5), (std::vector<int32_t>{1, 2, 1, 2, 2}));
  EXPECT_EQ(l.names.substr(0, 27), std::string("Master\0Master\0Mic\0Mic\0Line\0", 27));
  EXPECT_EQ(x.s24(1, 123), 1);
  EXPECT_EQ(fake.Read().playback[0].volume, 123);
  // Id 2 is Master's mute, which takes only 0 or 1; id 6 is past the five controls.
  EXPECT_EQ(x.s24(2, 1), 1);
  EXPECT_EQ(fake.Read().playback[0].mute, 1);
  EXPECT_EQ(x.s24(2, 2), 0);
  EXPECT_EQ(x.s24(6, 0), 0);
}

// Runs Body with the process's stderr sent to a file; returns what was printed.
template <typename Fn>
std::string Stderr(Fn body) {
  // Redirects descriptor 2 and not just the C++ stream, so text printed by the loaded libraries is
  // caught too.
  const std::string path = qvtest::MakeTempSubdir("stderr") + "/err.txt";
  fflush(stderr);
  // Keeps the real stderr open so that it can be put back after the body.
  const int saved = dup(2);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(fd, 2);
  ::close(fd);
  body();
  // Flushed while descriptor 2 still leads to the file; later, buffered text would go to the real
  // stderr and be missed.
  fflush(stderr);
  dup2(saved, 2);
  ::close(saved);
  return qvtest::ReadFile(path);
}

TEST_F(MixerLibrary, WithoutAMixerEveryCallFailsQuietly) {
  ::unsetenv("QV_MIXER_FAKE");
  ::setenv("QV_MIXER_CARD", "hw:97", 1);  // no such card, as on a machine without one
  Service6 x6;
  Service3Mixer x3;
  std::vector<int32_t> results;
  const std::string printed = Stderr([&] {
    Lists l;
    results = {x6.s21(&l.count, &l.selected, l.a.data(), l.names.data()),
               x6.s22(0),
               x6.s24(0, 100),
               x6.s25(&l.count, l.a.data(), l.b.data(), l.names.data()),
               x6.s26(0, 100, -1),
               x3.s21(&l.count, &l.selected, nullptr, l.names.data()),
               x3.s22(0),
               x3.s23(&l.count, l.a.data(), l.b.data(), l.c.data(), l.names.data()),
               x3.s24(1, 100)};
    // A failed call must not touch the caller's buffers: the count and the names still hold their
    // fill values.
    EXPECT_EQ(l.count, -7);
    EXPECT_EQ(l.names, std::string(3200, ' '));
  });
  EXPECT_EQ(results, std::vector<int32_t>(9, 0));
  EXPECT_EQ(printed, "");
  ::unsetenv("QV_MIXER_CARD");
  // A fake mixer whose state file is missing is no mixer either.
  ::setenv("QV_MIXER_FAKE", (qvtest::ProcessTempDir() + "/none.ini").c_str(), 1);
  // These calls must fail even on a machine with a real card: once a fake is named, a missing
  // state file may not lead back to the hardware.
  Lists l;
  EXPECT_EQ(x6.s21(&l.count, &l.selected, l.a.data(), l.names.data()), 0);
  EXPECT_EQ(x6.s25(&l.count, l.a.data(), l.b.data(), l.names.data()), 0);
  ::unsetenv("QV_MIXER_FAKE");
}

}  // namespace
