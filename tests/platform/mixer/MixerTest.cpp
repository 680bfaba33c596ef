/*
 * Tests the mixer code from the bottom up: scaling and name packing alone, then the lists and
 * setters over an in-memory backend, then the calls that take no backend, on a fake kept in a
 * file. Setters take positions or ids from the list a caller was given, which can differ from the
 * element's own index, so the checks look at the element behind it. A value of -1 marks a part
 * that an element lacks or that a call leaves alone.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "fakes/FakeMixer.h"
#include "platform/mixer/Mixer.h"

namespace {

namespace mx = platform::mixer;
using mx::Field;

TEST(MixerScale, RawVolumesMapToTheFullRangeByNearestHalvesToEven) {
  // FromLevel scales 0..65535 onto min..max: 26214 is 0.4 of the range, 12.4 of 31, so raw 12;
  // 32768 gives just over 15.5, so 16. Levels of -5 and 70000 are clamped to the ends.
  struct Case { int32_t level; long min, max, raw; };
  // A 0..31 element, and ranges that land on halves.
  const Case toRaw[] = {{65535, 0, 31, 31}, {32768, 0, 31, 16}, {26214, 0, 31, 12}, {0, 0, 31, 0},
                        {0, -10, 10, -10}, {65535, -10, 10, 10}, {-5, 0, 31, 0}, {70000, 0, 31, 31}};
  for (const Case& c : toRaw) EXPECT_EQ(mx::FromLevel(c.level, c.min, c.max), c.raw) << c.level;
  // Exact halves go to the even neighbour: 1 of 0..2 is 32767.5 and becomes 32768, 1 of 0..6 is
  // 10922.5 and becomes 10922. An empty range (5..5) gives 0 instead of dividing by zero, and raw
  // 40 is clamped to the top.
  const Case toLevel[] = {{33825, 0, 31, 16}, {65535, 0, 31, 31}, {32768, 0, 2, 1},
                          {10922, 0, 6, 1}, {0, 5, 5, 5}, {65535, 0, 31, 40}};
  for (const Case& c : toLevel) EXPECT_EQ(mx::ToLevel(c.raw, c.min, c.max), c.level) << c.raw;
}

TEST(MixerNames, ListsStopAtTheBufferAndTheEntryLimit) {
  char buf[16];
  std::memset(buf, '#', sizeof buf);
  // The three names with their NULs take 4 + 5 + 3 = 12 bytes and fill the limit exactly. Aux is
  // dropped whole, and the bytes past the limit stay '#'.
  EXPECT_EQ(mx::WriteNameList({"Mic", "Line", "CD", "Aux"}, buf, 12, 51), 3);
  EXPECT_EQ(std::string(buf, 16), std::string("Mic\0Line\0CD\0####", 16));
  std::memset(buf, '#', sizeof buf);
  // Here the buffer has room for CD, and the limit of two entries stops the list.
  EXPECT_EQ(mx::WriteNameList({"Mic", "Line", "CD"}, buf, 16, 2), 2);
  EXPECT_EQ(std::string(buf, 10), std::string("Mic\0Line\0#", 10));
  EXPECT_EQ(mx::WriteNameList({"Microphone"}, buf, 10, 51), 0);  // needs 11 bytes
}

// An in-memory mixer, to show how the lists read any mixer.
class MemoryMixer final : public mx::Backend {
 public:
  explicit MemoryMixer(std::vector<mx::Element> e) : elements(std::move(e)) {}
  const std::vector<mx::Element>& Elements() const override { return elements; }
  // Stores the value unchecked and reports success, so a false seen in the tests over this mixer
  // comes from the list functions' own checks.
  bool Set(size_t index, Field field, int32_t value) override {
    mx::Element& e = elements.at(index);
    switch (field) {
      case Field::kPlaybackVolume: e.playbackVolume = value; break;
      case Field::kPlaybackSwitch: e.playbackSwitch = value; break;
      case Field::kCaptureVolume: e.captureVolume = value; break;
      case Field::kCaptureSwitch: e.captureSwitch = value; break;
      case Field::kCaptureItem: e.captureItem = value; break;
    }
    return true;
  }
  std::vector<mx::Element> elements;
};

// Arguments are playback volume and switch, then capture volume and switch; -1 means the element
// has no such part.
mx::Element El(std::string name, int32_t pv, int32_t ps, int32_t cv, int32_t cs) {
  mx::Element e;
  e.name = std::move(name);
  e.playbackVolume = pv;
  e.playbackSwitch = ps;
  e.captureVolume = cv;
  e.captureSwitch = cs;
  return e;
}

TEST(MixerLists, AnEnumerationNamesTheSourcesAndElementsOfTheSameNameGiveVolumes) {
  mx::Element source = El("Capture Source", -1, -1, -1, -1);
  source.captureItems = {"Mic", "Line", "CD"};
  source.captureItem = 1;
  // The enumeration fixes the order of the sources, and a volume is found by name: source 0,
  // "Mic", takes its 200 from element 3. Setting source 0 therefore has to change elements[3].
  MemoryMixer m({El("PCM", 40000, -1, -1, -1), El("Line", -1, -1, 100, 1), source,
                 El("Mic", -1, -1, 200, 0)});
  auto list = mx::RecordingSources(m);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->sources.size(), 3u);
  EXPECT_EQ(list->selected, 1);
  EXPECT_EQ(list->sources[0].name, "Mic");
  EXPECT_EQ(list->sources[0].volume, 200);
  EXPECT_EQ(list->sources[2].volume, -1);
  EXPECT_TRUE(mx::SelectRecordingSource(m, 2));
  EXPECT_EQ(m.elements[2].captureItem, 2);
  EXPECT_TRUE(mx::SetRecordingVolume(m, 0, 300));
  EXPECT_EQ(m.elements[3].captureVolume, 300);
  EXPECT_FALSE(mx::SetRecordingVolume(m, 2, 300));  // "CD" has no element of its own
  EXPECT_FALSE(mx::SelectRecordingSource(m, 3));
}

TEST(MixerLists, PlaybackPutsTheMasterFirstAndControlsPairVolumesWithMutes) {
  MemoryMixer m({El("PCM", 1000, -1, -1, -1), El("Master", 2000, 1, -1, -1),
                 El("Mic", 3000, 0, 4000, 1), El("Beep", -1, 1, -1, -1)});
  auto playback = mx::PlaybackControls(m);
  ASSERT_TRUE(playback);
  ASSERT_EQ(playback->size(), 4u);
  EXPECT_EQ((*playback)[0].name, "Master");
  // A mute is the switch turned round: Master's switch is on (1), so its mute is 0. PCM has no
  // switch and its mute stays -1.
  EXPECT_EQ((*playback)[0].mute, 0);
  EXPECT_EQ((*playback)[1].name, "PCM");
  EXPECT_EQ((*playback)[1].mute, -1);
  EXPECT_EQ((*playback)[3].volume, -1);
  EXPECT_FALSE(mx::SetPlaybackControl(m, 1, -1, 1));     // PCM has no switch
  EXPECT_FALSE(mx::SetPlaybackControl(m, 0, 65536, -1));
  // Index 0 is Master, element 1 of the mixer. Muting turns its switch off, and the -1 keeps the
  // volume at 2000.
  EXPECT_TRUE(mx::SetPlaybackControl(m, 0, -1, 1));
  EXPECT_EQ(m.elements[1].playbackSwitch, 0);
  EXPECT_EQ(m.elements[1].playbackVolume, 2000);

  // Unlike the playback list, this one keeps the mixer's order, with PCM first. A volume comes
  // just before its mute, if there is one, and Mic gives four controls because it has both a
  // playback and a capture side.
  auto controls = mx::Controls(m);
  ASSERT_TRUE(controls);
  struct Want { const char* name; bool mute; int32_t value; bool followed; };
  const Want want[] = {{"PCM", false, 1000, false}, {"Master", false, 2000, true}, {"Master", true, 1, false},
                       {"Mic", false, 3000, true},  {"Mic", true, 1, false},       {"Mic", false, 4000, true},
                       {"Mic", true, 0, false},     {"Beep", true, 0, false}};
  ASSERT_EQ(controls->size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    const mx::Control& c = (*controls)[i];
    EXPECT_EQ(c.id, static_cast<int32_t>(i) + 1);
    EXPECT_EQ(c.name, want[i].name) << i;
    EXPECT_EQ(c.mute, want[i].mute) << i;
    EXPECT_EQ(c.value, want[i].value) << i;
    EXPECT_EQ(c.followedByMute, want[i].followed) << i;
  }
  EXPECT_TRUE(mx::SetControl(m, 7, 1));  // mutes Mic's capture: its switch goes off
  EXPECT_EQ(m.elements[2].captureSwitch, 0);
  // Id 6 is Mic's capture volume, refused above 65535. Ids run from 1 to 8, so 9 and 0 name
  // nothing.
  EXPECT_FALSE(mx::SetControl(m, 6, 65536));
  EXPECT_FALSE(mx::SetControl(m, 9, 0));
  EXPECT_FALSE(mx::SetControl(m, 0, 0));
}

TEST(FakeMixer, KeepsItsStateInTheFile) {
  qvtest::ScopedFakeMixer fake({{{"Mic", 100, 0}, {"Line", 32768, 1}, {"CD", -1, 0}},
                                {{"Master", 50000, 0}, {"PCM", 20000, -1}}});
  auto list = mx::RecordingSources();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->selected, 1);
  // Choosing Mic must also clear Line's capture flag, since one source records at a time.
  ASSERT_TRUE(mx::SelectRecordingSource(0));
  auto state = fake.Read();
  EXPECT_EQ(state.sources[0].capture, 1);
  EXPECT_EQ(state.sources[1].capture, 0);
  EXPECT_EQ(state.sources[2].capture, 0);
  EXPECT_FALSE(mx::SetRecordingVolume(2, 5));  // CD has no volume
  ASSERT_TRUE(mx::SetPlaybackControl(1, 123, -1));
  EXPECT_EQ(fake.Read().playback[1].volume, 123);
  // PCM's mute is -1 in the state, so there is nothing to switch.
  EXPECT_FALSE(mx::SetPlaybackControl(1, -1, 1));
}

TEST(FakeMixer, AMissingStateFileIsNoMixer) {
  qvtest::ScopedFakeMixer fake({});
  std::remove(fake.Path().c_str());
  // No mixer gives an empty optional, not an empty list, so callers can tell the two apart.
  EXPECT_FALSE(mx::RecordingSources());
  EXPECT_FALSE(mx::PlaybackControls());
  EXPECT_FALSE(mx::Controls());
  EXPECT_FALSE(mx::SelectRecordingSource(0));
  EXPECT_FALSE(mx::SetControl(1, 0));
}

}  // namespace
