// Edits that complete or change nothing, and the notices a document gives of its changes.
#include <algorithm>

#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/FileMemoScope.h"

namespace editor::store {

// Keeps one range for both channels, the smallest that covers all that was added: 10-20 and then
// 50-60 give 10-60. The first range is taken as it is, because the initial 0 would win the
// minimum.
void FileMemoClass::PendingChange::AddSamples(int32_t channel, int32_t fromPos, int32_t toPos) {
  if (fromPos > toPos) return;
  FromPos = Channels == 0 ? fromPos : std::min(FromPos, fromPos);
  ToPos = Channels == 0 ? toPos : std::max(ToPos, toPos);
  Channels |= channel == 1 ? 1 : 2;
}

void FileMemoClass::PendingChange::Add(const PendingChange& other) {
  Format = Format || other.Format;
  if (other.Channels & 1) AddSamples(1, other.FromPos, other.ToPos);
  if (other.Channels & 2) AddSamples(2, other.FromPos, other.ToPos);
}

// The outermost undoable scope takes a snapshot to roll back to, and the outermost scope of either
// sort collects the notice. An edit inside an undo therefore owns its rollback but passes its
// changes to the undo's notice.
FileMemoClass::ChangeScope::ChangeScope(FileMemoClass& doc, bool undoable) : doc_(doc) {
  if (undoable && !doc_.edit_) {
    doc_.edit_ = this;
    ownsEdit_ = true;
    channels_[0] = doc_.channels_[0];
    channels_[1] = doc_.channels_[1];
    BlockStore& store = Store();
    // Edits change the start of a block in the store, so copying the id lists alone would not
    // bring the old positions back.
    for (const Channel& c : channels_)
      for (int32_t id : c.Blocks) starts_.emplace_back(id, store.Block(id).Start);
    undoCount_ = doc_.undoList_.size();
    wavWaveINos_ = doc_.WavWaveINos;
    dataChanged_ = doc_.DataChanged;
    format_[0] = doc_.WavFmtChannel;
    format_[1] = doc_.WavFmtBits;
    format_[2] = doc_.WavFmtFreq;
  }
  if (!doc_.notice_) {
    doc_.notice_ = this;
    ownsNotice_ = true;
  }
}

void FileMemoClass::ChangeScope::Commit() {
  // Set first, so that a listener throwing below does not make the destructor roll back a finished
  // edit.
  committed_ = true;
  if (ownsEdit_) {
    doc_.edit_ = nullptr;
    BlockStore& store = Store();
    // Blocks the edit let go were kept until now because a rollback would have needed them.
    for (int32_t id : retired_) {
      try {
        store.BlockFree(id);
      } catch (const std::exception&) {
        // The edit stands; a block that could not be let go only stays unused.
      }
    }
    (doc_.notice_ ? doc_.notice_->change_ : change_).Add(editChange_);
  }
  if (ownsNotice_) {
    // Cleared before listeners run, so that an edit made by a listener collects and reports its
    // own change.
    doc_.notice_ = nullptr;
    doc_.Notify(change_);
  }
}

// Without a Commit the edit has failed: the store and the document go back to the snapshot, and
// the collected changes are dropped unreported.
FileMemoClass::ChangeScope::~ChangeScope() {
  if (committed_) return;
  if (ownsNotice_) doc_.notice_ = nullptr;
  if (!ownsEdit_) return;
  doc_.edit_ = nullptr;
  try {
    BlockStore& store = Store();
    for (const auto& [id, start] : starts_) store.BlockSetStart(id, start);
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) store.BlockFree(*it);
  } catch (const std::exception&) {
    // Freeing a block the edit made itself does not fail; nothing more can be done here.
  }
  doc_.channels_[0] = std::move(channels_[0]);
  doc_.channels_[1] = std::move(channels_[1]);
  // Edits add their entries at the end, so cutting to the old size removes just theirs.
  doc_.undoList_.resize(undoCount_);
  doc_.WavWaveINos = wavWaveINos_;
  doc_.DataChanged = dataChanged_;
  doc_.WavFmtChannel = format_[0];
  doc_.WavFmtBits = format_[1];
  doc_.WavFmtFreq = format_[2];
}

void FileMemoClass::MadeBlock(int32_t id) {
  if (edit_ && id != 0) edit_->made_.push_back(id);
}

// Inside an edit the block is only noted, and Commit frees it; outside one it is freed at once.
void FileMemoClass::RetireBlock(int32_t id) {
  if (edit_)
    edit_->retired_.push_back(id);
  else
    Store().BlockFree(id);
}

void FileMemoClass::ChangedSamples(const Channel& channel, int32_t fromPos, int32_t toPos) {
  // Padding reads as 0, just like positions past a channel's end, so taking it away changes
  // nothing a listener could read.
  if (undoingPadding_) return;
  PendingChange c;
  // The channel is told by its address, so callers must pass an element of channels_, not a copy.
  c.AddSamples(&channel == &channels_[0] ? 1 : 2, fromPos, toPos);
  Record(c);
}

void FileMemoClass::ChangedFormat() {
  PendingChange c;
  c.Format = true;
  Record(c);
}

// Changes noted in an edit stay with it until Commit merges them into the notice, so a failed edit
// reports none.
void FileMemoClass::Record(const PendingChange& change) {
  if (edit_)
    edit_->editChange_.Add(change);
  else if (notice_)
    notice_->change_.Add(change);
  else
    Notify(change);
}

void FileMemoClass::Notify(const PendingChange& change) {
  if (change.Format) Notify(FileMemoChange{FileMemoChange::Kind::Format});
  // Both bits set make 3, which listeners know as channel 0; 1 and 2 pass unchanged.
  if (change.Channels != 0)
    Notify(FileMemoChange{FileMemoChange::Kind::Samples, change.Channels == 3 ? 0 : change.Channels,
                          change.FromPos, change.ToPos});
}

void FileMemoClass::Notify(const FileMemoChange& change) {
  // A listener may add or remove listeners: the ones present now hear this change.
  const auto listeners = listeners_;
  for (const auto& [number, listener] : listeners)
    if (listener) listener(change);
}

int32_t FileMemoClass::AddChangeListener(FileMemoListener listener) {
  // Numbers start at 1 and keep rising, so the number of a removed listener does not come to mean
  // another one.
  listeners_.emplace_back(++nextListener_, std::move(listener));
  return nextListener_;
}

void FileMemoClass::RemoveChangeListener(int32_t number) {
  std::erase_if(listeners_, [number](const auto& l) { return l.first == number; });
}

}  // namespace editor::store
