/*
 * Checks the play component's interface from both sides: the table that describes its members, the
 * dispatcher that turns a member number and a list of values into a call, and the scripted fake
 * that stands in for the component. The fake records calls by name, so its list proves which
 * members were reached, and values written by a script are followed back to the caller.
 */
#include <gtest/gtest.h>

#include "fakes/FakePlayDll.h"
#include "platform/rpc/RpcError.h"
#include "playback/interface/PlayDllInterface.h"
#include "playback/interface/PlayDllMembers.h"

namespace {

using platform::rpc::ArgType;
using platform::rpc::Value;
using qvtest::FakePlayDll;

TEST(PlayDllMembers, TheDescriptionMadeFromTheTableIsTheComponentsInterface) {
  constexpr auto L = ArgType::Long;
  const std::vector<std::tuple<const char*, std::vector<ArgType>, std::optional<ArgType>>> expected = {
      {"DxObj", {L}, std::nullopt},
      {"PlayCurrentPosition", {}, L},
      {"PlayAgain", {}, std::nullopt},
      {"PlayAgainRev", {}, std::nullopt},
      {"PlayRunningDx7State", {}, L},
      {"PlayUTurn", {}, std::nullopt},
      {"PlayAtPos", {L}, std::nullopt},
      {"PlayAtPosRev", {L}, std::nullopt},
      {"ReleaseFiles", {}, std::nullopt},
      {"StopPlay", {}, std::nullopt},
      {"PlayContinue", {}, std::nullopt},
      {"UpdatePlayPosition", {}, std::nullopt},
      {"PlayPause", {}, std::nullopt},
      {"WriteWaveMemo", {L, L, L, L, ArgType::LongArray, ArgType::LongArray}, std::nullopt},
      {"MemorySizeToUse", {L}, std::nullopt},
      {"LoopPlayON", {ArgType::Bool}, std::nullopt},
      {"PlayTempoFor", {ArgType::Single}, std::nullopt},
      {"PlayTempoRev", {ArgType::Single}, std::nullopt},
      {"AppTmpDir", {ArgType::String}, std::nullopt},
  };
  const auto d = playback::PlayDllInterface();
  // A different count ends the test here, because the loop indexes both lists by the same i. Order
  // counts too: a correct member in the wrong row fails.
  ASSERT_EQ(d.members.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(d.members[i].name, std::get<0>(expected[i]));
    EXPECT_EQ(d.members[i].args, std::get<1>(expected[i])) << d.members[i].name;
    EXPECT_EQ(d.members[i].result, std::get<2>(expected[i])) << d.members[i].name;
  }
}

TEST(PlayDllMembers, TheDispatchServesEachNumberWithItsMemberAndHandsReferencesBack) {
  FakePlayDll target;
  target.Position = 77;
  // Rewrites one scalar and one array, so both kinds are seen to come back: 10 becomes 999 and {1}
  // grows to {1, 4}.
  target.On("WriteWaveMemo", [](std::vector<Value>& a) {
    std::get<int32_t>(a[3]) = 999;
    std::get<std::vector<int32_t>>(a[5]).push_back(4);
  });
  std::vector<Value> args{int32_t{16}, int32_t{2}, int32_t{44100}, int32_t{10},
                          std::vector<int32_t>{1, 0}, std::vector<int32_t>{1}};
  EXPECT_EQ(playback::DispatchPlayDll(target, playback::kWriteWaveMemo, args), std::nullopt);
  EXPECT_EQ(std::get<int32_t>(args[3]), 999);
  EXPECT_EQ(std::get<std::vector<int32_t>>(args[5]), (std::vector<int32_t>{1, 4}));
  std::vector<Value> none;
  EXPECT_EQ(playback::DispatchPlayDll(target, playback::kPlayCurrentPosition, none), Value{int32_t{77}});
  std::vector<Value> tempo{1.5f};
  playback::DispatchPlayDll(target, playback::kPlayTempoRev, tempo);
  // Numbers just outside the range, 0 and count + 1, are ignored without an error. An empty answer
  // also comes from members without a result, so the proof is the list below: three entries for
  // five dispatches.
  EXPECT_EQ(playback::DispatchPlayDll(target, 0, none), std::nullopt);
  EXPECT_EQ(playback::DispatchPlayDll(target, playback::kPlayDllMemberCount + 1, none), std::nullopt);
  EXPECT_EQ(target.Members(),
            (std::vector<std::string>{"WriteWaveMemo", "PlayCurrentPosition", "PlayTempoRev"}));
  EXPECT_EQ(target.Calls[2].Args, std::vector<Value>{1.5f});
}

TEST(FakePlayDll, FailsAsScriptedAndAsALostComponent) {
  FakePlayDll dll;
  std::vector<std::pair<std::string, std::string>> events;
  dll.MsgBoxOb = [&](std::string& m, std::string& t) { events.emplace_back(m, t); };
  dll.On("PlayAtPos", [&dll](std::vector<Value>& a) {
    dll.RaiseStatus("Playing");
    std::get<int32_t>(a[0]) = 5;
  });
  // The planned failure comes before the script and is used up by one call. The first PlayAtPos
  // leaves pos at 100 and raises no event; the second runs the script.
  dll.FailNext("PlayAtPos", 5, "Invalid procedure call or argument");
  int32_t pos = 100;
  try {
    dll.PlayAtPos(pos);
    FAIL();
  } catch (const platform::rpc::RpcError& e) {
    EXPECT_EQ(e.Number(), 5);
  }
  EXPECT_EQ(pos, 100);
  dll.PlayAtPos(pos);
  EXPECT_EQ(pos, 5) << "the script's value comes back";
  EXPECT_EQ(events, (std::vector<std::pair<std::string, std::string>>{{"S2", "Playing"}}));
  // Loss lasts, unlike the single failure above, so both attempts throw 462. Failed calls are
  // recorded as well.
  dll.Lose();
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      dll.StopPlay();
      FAIL() << "attempt " << attempt;
    } catch (const platform::rpc::RpcError& e) {
      EXPECT_EQ(e.Number(), 462);
    }
  }
  EXPECT_EQ(dll.Members(),
            (std::vector<std::string>{"PlayAtPos", "PlayAtPos", "StopPlay", "StopPlay"}));
}

}  // namespace
