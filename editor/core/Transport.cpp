/*
 * Turns a numbered transport request into calls on the playback component. A mode that plays part
 * of the document settles start, end and channel code; Send then collects that range into
 * PlayBufferL and PlayBufferR and records it in PlayContext, and SendBuffers serialises the
 * buffers for the component, all before the play call is made. PlayContext and the slot's ruler
 * range outlive the request, so a replay, a U-turn and the play cursor work from what the last
 * send left there. A request that is not refused ends by matching the pause button and the
 * position timer to the component's state.
 */
#include "editor/core/Transport.h"

#include <vector>

#include "editor/core/MainWindowState.h"
#include "editor/core/Neighbours.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/SelConfModel.h"
#include "editor/core/ToolImgClass.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/core/slots/PlayContext.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Timers.h"

namespace editor::core {
namespace {

using editor::store::BlkCarrBuffClass;
using editor::store::FileMemoClass;


std::vector<int32_t> SerializeBuffer(const BlkCarrBuffClass* buffer) {
  // A null buffer leaves this list as the single 0 it starts with, and the store is still asked to
  // serialise it.
  std::vector<int32_t> ids{0};
  if (buffer) buffer->BuffBlocksGet(ids);
  std::vector<int32_t> list;
  editor::store::Store().BlocksSerialize(ids, list);
  return list;
}

// Writes Start..End into the slot's ruler play range, redraws the ruler and the strip, and reads
// the range back (a redraw may have changed it).
void SetRulerRange(int32_t monkNo, int32_t& start, int32_t& end) {
  // monkNo must name an existing slot, because the pointer is used unchecked; PlayCommand has
  // looked the same number up before it calls here.
  MonkSlot* slot = FindMonkSlot(monkNo);
  slot->RulerPlayStart = start;
  slot->RulerPlayEnd = end;
  if (auto box = slot->WavBox) {
    box->RefreshPlayScale();
    box->RefreshScrollScale();
  }
  slot = FindMonkSlot(monkNo);
  start = slot->RulerPlayStart;
  end = slot->RulerPlayEnd;
}

// Serialises the play buffers, hands them with PlayContext's format to the component and enables
// the replay buttons.
void SendBuffers(playback::PlayDll& dll) {
  std::vector<int32_t> l = SerializeBuffer(PlayBufferL.get());
  // For one channel the right side is sent as the list {0} and PlayBufferR is dropped, so no right
  // buffer of an earlier play is kept.
  std::vector<int32_t> r{0};
  if (PlayContext.PlayChannels == 2)
    r = SerializeBuffer(PlayBufferR.get());
  else
    PlayBufferR.reset();
  int32_t bits = PlayContext.PlayBits, channels = PlayContext.PlayChannels, rate = PlayContext.PlayRate,
          length = PlayContext.PlayLength;
  dll.WriteWaveMemo(bits, channels, rate, length, l, r);
  const MonkSlot* visible = FindMonkSlot(VisibleMonkNo);
  // This looks at the visible slot, which need not be the one being played. A ruler start of 0
  // means there is no range to replay, and the buttons stay as they are.
  if (visible && visible->RulerPlayStart != 0) {
    for (const char* name : {"Play Replay", "Play Replay Reverse", "Play Pause", "Play Stop", "Play U - Turn"})
      ToolImg().ChangePictureToEnabledByName(name);
    auto& pics = MainWindow().picPlayCtrl;
    for (int i : {4, 0, 5, 6, 9}) pics[static_cast<size_t>(i)] = PlayCtrlPicture(i);
    MainWindow().Changed();
  }
}

// Collects Start..End of the current document in the play buffers and sends them. False when
// the range is too short to play: then a stop was made and said so, and nothing was sent.
bool Send(playback::PlayDll& dll, FileMemoClass& doc, int32_t start, int32_t end, int32_t code) {
  // Samples are numbered from 1 to WavWaveINos with both ends included, so a 0 at either end
  // stands for "no range" and selects the whole document.
  if (start == 0 || end == 0) {
    start = 1;
    end = doc.WavWaveINos;
  }
  PlayContext.PlayBits = doc.WavFmtBits;
  PlayContext.PlayRate = doc.WavFmtFreq;
  // Both ends count, hence the + 1. At a rate of 44100, 220 samples last 0.00499 s and are
  // refused, while 221 last 0.00501 s and pass. An empty document or a rate of 0 gives 0 seconds
  // and is refused too.
  const double seconds = PlayContext.PlayRate > 0
                             ? (static_cast<double>(end) - start + 1) / PlayContext.PlayRate
                             : 0.0;
  if (seconds < 0.005) {
    // The stop goes through the same entry, so the pause button is refreshed as well. The buffers
    // and the range in PlayContext are still those of the earlier play.
    PlayCommand(2, 0);
    platform::ui::MsgBox(kTooSmallToPlay);
    return false;
  }
  PlayContext.PlayStart = start;
  PlayContext.PlayEnd = end;
  PlayContext.PlayLength = end - start + 1;
  platform::ui::WaitPointerScope busy;
  PlayBufferL.reset();
  PlayBufferR.reset();
  switch (code) {
    case 0:
      doc.WaveCollectData_ForPlay(start, end, 0, PlayBufferL, PlayBufferR);
      PlayContext.PlayChannels = doc.WavFmtChannel;
      break;
    case 1:
      doc.WaveCollectData_ForPlay(start, end, 1, PlayBufferL, PlayBufferR);
      PlayContext.PlayChannels = 1;
      break;
    case 2:  // the right channel lands in PlayBufferL
      // SendBuffers reads PlayBufferL first and drops PlayBufferR for one channel, so the two
      // buffers are passed in swapped order here.
      doc.WaveCollectData_ForPlay(start, end, 2, PlayBufferR, PlayBufferL);
      PlayContext.PlayChannels = 1;
      break;
    default:
      break;
  }
  // Kept for the replay modes 11 to 14, which send the same channels again, and for the play
  // cursor, which picks its line by it.
  PlayContext.PlayChannelCode = code;
  SendBuffers(dll);
  return true;
}

// The pause button and the play-position timer after a request, from the component's state.
void RefreshPlayState(playback::PlayDll& dll) {
  auto& pic5 = MainWindow().picPlayCtrl[5];
  // States 1 and 2 offer pause, state 3 offers continue, and state 0 disables the button without
  // touching the timer. The tool image and picPlayCtrl[5] show the same button and must change
  // together. Another state alters nothing, so it returns before Changed.
  switch (dll.PlayRunningDx7State()) {
    case 0:
      ToolImg().ChangePictureToDisabledByName("Play Pause");
      pic5 = PlayCtrlPicture(5, true);
      break;
    case 1:
    case 2:
      PlayPosTimer().SetEnabled(true);
      ToolImg().ChangePictureToEnabledByName("Play Pause");
      ToolImg().ChangePictureByName("Play Pause", "Play Pause");
      pic5 = PlayCtrlPicture(5);
      break;
    case 3:
      PlayPosTimer().SetEnabled(true);
      ToolImg().ChangePictureToEnabledByName("Play Pause");
      ToolImg().ChangePictureByName("Play Pause", "Play Continue");
      pic5 = kPauseContinuePicture;
      break;
    default:
      return;
  }
  MainWindow().Changed();
}

// Runs before the range is checked, so PlayingMonkNo names this slot even when Send then refuses.
// WavBoxController reads that number to decide whose cursor moves and whether closing must stop
// the play first.
void StartPlayOfFile() {
  MainWindow().IsPlayStart = true;
  MainWindow().Changed();
  PlayingMonkNo = CurrentMonkNo;
}

}  // namespace

void PlayCommand(int32_t Mode, int32_t Arg) {
  if (CurrentMonkNo == 0) return;
  if (SoundDriverState == 0) {
    platform::ui::MsgBox(kSoundDriverOff, platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None,
                         "Play failed");
    return;
  }
  playback::PlayDll& dll = *PlaybackHolder->Dll;
  // -2 lies just outside the strip, the same place as kParked in WavBoxController; the next cursor
  // update brings the marker back.
  WaveEditor().SetScrollPlayMarkerLeft(-2);
  // The tempos go out with each request that gets this far, even a stop, so a changed setting or
  // GearFactor reaches the component with the next command.
  dll.PlayTempoFor(Settings().TempoFor * GearFactor);
  dll.PlayTempoRev(Settings().TempoRev * GearFactor);

  const int32_t monkNo = CurrentMonkNo;
  MonkSlot* slot = FindMonkSlot(monkNo);
  if (!slot || !slot->FileMemo) return;
  // Holding a shared pointer keeps the document alive for the whole request, even if the slot lets
  // go of it meanwhile, as QueryCanUnload does.
  const std::shared_ptr<FileMemoClass> doc = slot->FileMemo;
  const int32_t n = doc->WavWaveINos;
  int32_t start = 0, end = 0, code = 0;

  switch (Mode) {
    case 1:
    case 10:
    case 15:
    case 16: {
      StartPlayOfFile();
      if (Mode == 1 || Mode == 10) {
        if (!ConfirmSelection(start, end, code, 0, "Play")) {
          start = 1;
          end = n;
        }
      } else if (Mode == 15) {
        start = 1;
        end = n;
      } else {
        start = slot->ViewStart;
        end = slot->ViewStart + slot->ViewLength;
      }
      SetRulerRange(monkNo, start, end);
      // One point plays from it to the end, or backwards to the start.
      if (start == end) {
        // With n = 2000, the point 500 becomes 1..500 for mode 10 and 500..2000 otherwise. The
        // ruler range was stored before this widening, so it keeps the point and a later replay
        // can widen it in its own direction.
        if (Mode == 10)
          start = 1;
        else
          end = n;
      }
      if (!Send(dll, *doc, start, end, code)) return;
      PlayContext.PlayDirection = Mode == 10 ? -1 : 1;
      if (Mode == 10)
        dll.PlayAgainRev();
      else
        dll.PlayAgain();
      break;
    }
    case 11:
    case 12:
    case 13:
    case 14: {
      StartPlayOfFile();
      start = slot->RulerPlayStart;
      end = slot->RulerPlayEnd;
      code = PlayContext.PlayChannelCode;
      // With no ruler range yet both ends are 0: mode 12 sets start to 1, the others set end to n,
      // and the 0 that remains makes Send take the whole document.
      if (start == end) {
        if (Mode == 12)
          start = 1;
        else
          end = n;
      }
      if (!Send(dll, *doc, start, end, code)) return;
      int32_t pos = Arg;
      PlayContext.PlayDirection = (Mode == 11 || Mode == 13) ? 1 : -1;
      if (Mode == 11) dll.PlayAgain();
      if (Mode == 12) dll.PlayAgainRev();
      if (Mode == 13) dll.PlayAtPos(pos);
      if (Mode == 14) dll.PlayAtPosRev(pos);
      break;
    }
    case 7: {
      StartPlayOfFile();
      start = PlayContext.PlayRequestStart;
      end = PlayContext.PlayRequestEnd;
      const bool backward = PlayContext.PlayRequestDirection == -1;
      PlayContext.PlayDirection = PlayContext.PlayRequestDirection;
      if (start == end) {
        if (backward)
          start = 1;
        else
          end = n;
      }
      // A request of -50..300 is cut to 1..300. One that lies wholly past the end is left with
      // start >= end and returns without a message.
      if (start < 1) start = 1;
      if (end > n) end = n;
      if (start >= end) return;
      code = 0;
      SetRulerRange(monkNo, start, end);
      if (!Send(dll, *doc, start, end, code)) return;
      if (backward)
        dll.PlayAgainRev();
      else
        dll.PlayAgain();
      break;
    }
    case 5:
      PlayingMonkNo = CurrentMonkNo;
      // Send is left out because it would replace the preview's buffers with samples of the
      // document. The format in PlayContext must already describe those buffers.
      SendBuffers(dll);
      PlayContext.PlayDirection = 1;
      dll.PlayAgain();
      break;
    case 2:
      dll.StopPlay();
      break;
    case 3: {
      const int32_t state = dll.PlayRunningDx7State();
      if (state == 1 || state == 2) {
        dll.PlayPause();
        dll.UpdatePlayPosition();
      } else if (state == 3) {
        dll.PlayContinue();
      }
      break;
    }
    case 4:
      // A direction other than 1 or -1 has no opposite, so the request is then ignored.
      if (PlayContext.PlayDirection == -1 || PlayContext.PlayDirection == 1) {
        PlayContext.PlayDirection = -PlayContext.PlayDirection;
        dll.PlayUTurn();
      }
      break;
    case 6:
      dll.StopPlay();
      PlayBufferL.reset();
      PlayBufferR.reset();
      break;
    default:
      break;
  }
  RefreshPlayState(dll);
}

namespace {

class HolderTransport final : public TransportHook {
 public:
  // The qualified name is needed: a plain PlayCommand would find this member and call itself
  // without end.
  void PlayCommand(int32_t Mode, int32_t Arg) override { editor::core::PlayCommand(Mode, Arg); }
  int32_t PlayCurrentPosition() override {
    // Without a holder the position and the state are both 0, and PlayCursorPositioning takes
    // state 0 as not playing.
    return PlaybackHolder ? PlaybackHolder->Dll->PlayCurrentPosition() : 0;
  }
  int32_t PlayRunningDx7State() override {
    return PlaybackHolder ? PlaybackHolder->Dll->PlayRunningDx7State() : 0;
  }
};

}  // namespace

void BindTransportHook() { TransportHooks::Install(std::make_unique<HolderTransport>()); }

}  // namespace editor::core
