#include "services/service2/PlaySlots.h"

namespace services::service2 {

using platform::audio::AutoResetEvent;
using platform::audio::Notification;

SlotTable& Slots() {
  static SlotTable table;
  return table;
}

bool PlaySlot::Create(platform::audio::OutputDevice& device, int32_t number, int32_t channels,
                      int32_t rate, uint32_t bufferBytes, uint32_t chunkBytes) {
  EndThreads();
  // The wrap count carries over a re-creation, as the flags do.
  wrapBase_.store(WrapCount());
  buffer_.reset();
  chunkEvents_.clear();
  table_.clear();

  buffer_ = device.CreateBuffer(channels, rate, bufferBytes);
  if (!buffer_) {
    Release();
    return false;
  }
  for (auto& e : notes_) e.TryTake();
  quit_.TryTake();
  watcherQuit_.TryTake();
  half_ = bufferBytes / 2;
  chunk_ = chunkBytes;
  // Chunk boundaries k × C strictly inside a half: ceil(H / C) − 1 of them; none for C = 0.
  const uint32_t n = (chunkBytes > 0 && chunkBytes < half_) ? (half_ + chunkBytes - 1) / chunkBytes - 1 : 0;
  for (uint32_t k = 0; k < n; ++k) chunkEvents_.push_back(std::make_unique<AutoResetEvent>());

  const uint32_t align = buffer_->BlockAlign();
  table_ = {{0, &notes_[kStartOfBuffer]},
            {half_, &notes_[kStartOfSecondHalf]},
            {half_ - align, &notes_[kEndOfFirstHalf]},
            {bufferBytes - align, &notes_[kEndOfSecondHalf]},
            {platform::audio::kNotifyOnStop, &notes_[kPlayStopped]}};
  for (uint32_t k = 1; k <= n; ++k) table_.push_back({k * chunkBytes, chunkEvents_[k - 1].get()});
  for (uint32_t k = 1; k <= n; ++k) table_.push_back({half_ + k * chunkBytes, chunkEvents_[k - 1].get()});
  if (half_ < align || !buffer_->SetNotifications(table_)) {
    Release();
    return false;
  }

  currentHalf = 0;
  stopHalf = 0;
  stopChunk = 0;
  slotNumber = number;
  notifier_ = platform::audio::WorkerThread([this] { NotifyThreadProc(); });
  return true;
}

void PlaySlot::Release() {
  slotNumber = 0;
  EndThreads();
  buffer_.reset();  // detached from the mixer before the events it names go
  chunkEvents_.clear();
  table_.clear();
  for (auto& e : notes_) e.TryTake();
}

void PlaySlot::EndThreads() {
  if (notifier_.Running()) {
    quit_.Set();
    notifier_.Join();
  }
  quit_.TryTake();
  EndWatcher();
}

void PlaySlot::EndWatcher() {
  if (watcher_.Running()) {
    watcherQuit_.Set();
    watcher_.Join();
  }
  watcherQuit_.TryTake();
}

void PlaySlot::Fill(const void* data, uint32_t count, uint32_t offset, int32_t half, uint32_t chunk) {
  // A new request replaces the old one, so its watcher has nothing left to watch.
  EndWatcher();
  stopHalf = half;
  stopChunk = chunk;
  const uint32_t n = ChunkCount();
  const bool atChunk = chunk >= 1 && chunk <= n;
  if (half == 1 || half == 2) {
    // The mixer stops exactly at the boundary, or after the half's last frame; the request's
    // half end also applies to a chunk request whose boundary the cursor has already passed.
    const uint32_t end = static_cast<uint32_t>(half) * half_;
    const uint32_t at = atChunk ? static_cast<uint32_t>(half - 1) * half_ + chunk * chunk_ : end;
    buffer_->RequestStop(at, end);
  } else {
    buffer_->CancelStop();
  }
  buffer_->Write(offset, data, count);
  if (atChunk) watcher_ = platform::audio::WorkerThread([this] { StopWatchThreadProc(); });
}

void PlaySlot::Start(bool restart, int32_t frequency) {
  buffer_->SetFrequency(frequency >= 100 ? static_cast<uint32_t>(frequency) : 0);
  if (restart) {
    wrapBase_ = 0;
    buffer_->Rewind();
  }
  buffer_->Play();
}

uint32_t PlaySlot::WrapCount() const {
  return wrapBase_.load() + (buffer_ ? buffer_->Position().wraps : 0);
}

void PlaySlot::TakeRequestStop() {
  if (!buffer_->TakeStoppedAtRequest()) return;
  stopped = 1;
  stopHalf = 0;
  stopChunk = 0;
  watcherQuit_.Set();  // the request is done: a watcher still waiting for it can end
}

void PlaySlot::NotifyThreadProc() {
  atStart = 0;
  atMiddle = 0;
  wrapped = 0;
  AutoResetEvent* const events[] = {&notes_[kStartOfBuffer], &notes_[kStartOfSecondHalf],
                                    &notes_[kEndOfFirstHalf], &notes_[kEndOfSecondHalf],
                                    &notes_[kPlayStopped], &quit_};
  for (;;) {
    switch (AutoResetEvent::WaitAny(events)) {
      case kStartOfBuffer:
        atStart = 1;
        atMiddle = 0;
        currentHalf = 1;
        break;
      case kStartOfSecondHalf:
        atMiddle = 1;
        atStart = 0;
        currentHalf = 2;
        break;
      case kEndOfFirstHalf:
        // A stop at this half's end is carried out by the mixer one frame later, at the half's
        // boundary, and reported through the play-stopped notification.
        break;
      case kEndOfSecondHalf:
        wrapped = 1;
        break;
      case kPlayStopped:
        TakeRequestStop();
        break;
      default:
        currentHalf = 0;
        return;
    }
  }
}

void PlaySlot::StopWatchThreadProc() {
  std::vector<AutoResetEvent*> events;
  for (auto& e : chunkEvents_) events.push_back(e.get());
  events.push_back(&watcherQuit_);
  const int quit = static_cast<int>(chunkEvents_.size());
  for (;;) {
    const int i = AutoResetEvent::WaitAny(events);
    if (i == quit || stopHalf == 0) return;
    // The mixer stops at the requested boundary itself; the watcher reports it when that
    // boundary's event comes with the buffer stopped there.
    if (static_cast<uint32_t>(i + 1) == stopChunk && buffer_->TakeStoppedAtRequest()) {
      stopped = 1;
      stopHalf = 0;
      stopChunk = 0;
      return;
    }
  }
}

}  // namespace services::service2
