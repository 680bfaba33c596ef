#pragma once
// Header only; link editor_editing. An in-memory clipboard and recording file tabs.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/editing/EditingNeighbours.h"
#include "platform/ui/Messages.h"

namespace qvtest {

// The clipboard of one editor, kept in memory: a copy holds duplicates of the copied channels'
// blocks; a paste hands out fresh duplicates by the target's channel code and fits 8- and 16-bit
// clips to the target's bits (× 255, or / 256 rounded halves to even). A different rate is
// pasted as it is. With nothing copied (or refuse set) peeks and pastes show the refusal.
class MemoryClipboard : public editor::editing::ClipboardHook {
 public:
  bool failCopy = false;
  int32_t copies = 0;
  int32_t channels = 0, bits = 0, rate = 0;
  std::unique_ptr<editor::store::BlkCarrBuffClass> clipL, clipR;

  bool CopyToClipboard(int32_t code, int32_t b, int32_t r, editor::store::BlkCarrBuffClass& left,
                       editor::store::BlkCarrBuffClass& right) override {
    ++copies;
    if (failCopy) {
      platform::ui::MsgBox("disk full", platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, "Error Copying");
      return false;
    }
    clipL = Duplicate(code == 2 ? right : left);
    clipR = code == 0 ? Duplicate(right) : nullptr;
    channels = code == 0 ? 2 : 1;
    bits = b;
    rate = r;
    return true;
  }
  bool PasteFromClipboard(std::unique_ptr<editor::store::BlkCarrBuffClass>& left,
                          std::unique_ptr<editor::store::BlkCarrBuffClass>& right, int32_t code,
                          const std::optional<editor::editing::ClipTarget>& target) override {
    left = std::make_unique<editor::store::BlkCarrBuffClass>();
    right = std::make_unique<editor::store::BlkCarrBuffClass>();
    if (!clipL) return Refuse();
    if (channels == 2) {
      left = Duplicate(*clipL);
      right = Duplicate(*clipR);
    } else {
      if (code == 0 || code == 1) left = Duplicate(*clipL);
      if (code == 0 || code == 2) right = Duplicate(*clipL);
    }
    if (target && target->Bits != bits) {
      if (code == 0 || code == 1) Convert(*left, target->Bits);
      if (code == 0 || code == 2) Convert(*right, target->Bits);
    }
    return true;
  }
  bool PeekClipboard(int32_t& r, int32_t& b, int32_t& c, int32_t& samples) override {
    if (!clipL) return Refuse();
    r = rate;
    b = bits;
    c = channels;
    samples = clipL->WaveINos;
    return true;
  }

 private:
  static std::unique_ptr<editor::store::BlkCarrBuffClass> Duplicate(editor::store::BlkCarrBuffClass& from) {
    auto to = std::make_unique<editor::store::BlkCarrBuffClass>();
    std::vector<int32_t> ids;
    from.BuffBlocksGetCopy(ids);
    to->BuffBlocksPutFresh(ids);
    return to;
  }
  void Convert(editor::store::BlkCarrBuffClass& buffer, int32_t targetBits) const {
    for (int32_t i = 1; i <= buffer.WaveINos; ++i) {
      const int16_t s = buffer.WaveLR(i);
      buffer.WaveLR(i, targetBits == 16 ? static_cast<int16_t>(s * 255) : static_cast<int16_t>(std::nearbyint(s / 256.0)));
    }
  }
  static bool Refuse() {
    platform::ui::MsgBox("No Waveform found (or invalid data) in Clipboard", platform::ui::MsgButtons::Ok,
                         platform::ui::MsgIcon::None, "Get Wave Form from Clipboard Failed");
    return false;
  }
};

class RecordingFileTabs : public editor::editing::FileTabHook {
 public:
  std::vector<std::string> calls;
  void RebuildFileFoldTabs() override { calls.push_back("RebuildFileFoldTabs"); }
  void RenameFileTab(int32_t no, const std::string& caption) override {
    calls.push_back("RenameFileTab(" + std::to_string(no) + "," + caption + ")");
  }
  void AddFileTab(const std::string& caption) override { calls.push_back("AddFileTab(" + caption + ")"); }
};

// Installs both for the lifetime of the object.
class EditingFakes {
 public:
  EditingFakes() : clipboard(new MemoryClipboard), tabs(new RecordingFileTabs) {
    prevClip_ = editor::editing::ClipboardHooks::Install(std::unique_ptr<editor::editing::ClipboardHook>(clipboard));
    prevTabs_ = editor::editing::FileTabHooks::Install(std::unique_ptr<editor::editing::FileTabHook>(tabs));
  }
  ~EditingFakes() {
    editor::editing::ClipboardHooks::Install(std::move(prevClip_));
    editor::editing::FileTabHooks::Install(std::move(prevTabs_));
  }
  EditingFakes(const EditingFakes&) = delete;
  EditingFakes& operator=(const EditingFakes&) = delete;
  MemoryClipboard* clipboard;
  RecordingFileTabs* tabs;

 private:
  std::unique_ptr<editor::editing::ClipboardHook> prevClip_;
  std::unique_ptr<editor::editing::FileTabHook> prevTabs_;
};

}  // namespace qvtest
