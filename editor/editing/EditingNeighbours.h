#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "editor/store/BlkCarrBuffClass.h"
#include "platform/service/Service.h"

namespace editor::editing {

// The format a pasted clip is fitted to: the target document's bits (8-bit and 16-bit clips are
// converted) and rate (a different rate is asked about).
struct ClipTarget {
  int32_t Bits = 16;
  int32_t Rate = 44100;
};

// The cross-instance clipboard, as the editing commands call it. Each routine shows its own
// messages (a refusal, a failed disk check, an error) and reports failure by its result.
class ClipboardHook {
 public:
  virtual ~ClipboardHook() = default;
  // Puts the channels ChannelCode selects (0 both, 1 Left, 2 Right) on the clipboard.
  virtual bool CopyToClipboard(int32_t ChannelCode, int32_t Bits, int32_t Rate, editor::store::BlkCarrBuffClass& Left,
                               editor::store::BlkCarrBuffClass& Right) = 0;
  // The clip as two new buffers for a target of ChannelCode: a one-channel clip fills the
  // targeted sides, a two-channel clip both. Target: the document it goes into, or nothing for
  // the clip's own format (no conversion, no rate question).
  virtual bool PasteFromClipboard(std::unique_ptr<editor::store::BlkCarrBuffClass>& Left,
                                  std::unique_ptr<editor::store::BlkCarrBuffClass>& Right, int32_t ChannelCode,
                                  const std::optional<ClipTarget>& Target) = 0;
  // The clip's format and length without reading it.
  virtual bool PeekClipboard(int32_t& Rate, int32_t& Bits, int32_t& Channels, int32_t& Samples) = 0;
  // Without a clipboard: copies fail with "Error Copying", pastes find no clip.
  static std::unique_ptr<ClipboardHook> MakeDefault();
};
using ClipboardHooks = platform::ui::Service<ClipboardHook>;

// The main window's file tabs.
class FileTabHook {
 public:
  virtual ~FileTabHook() = default;
  // Rebuilds the folding file-name tabs, one per open file in order.
  virtual void RebuildFileFoldTabs() = 0;
  // Updates the strip entry of slot MonkNo, or adds one for the current slot when it has none.
  virtual void RenameFileTab(int32_t MonkNo, const std::string& Caption) = 0;
  // Appends an entry for the current file.
  virtual void AddFileTab(const std::string& Caption) = 0;
  // Without the main window: nothing.
  static std::unique_ptr<FileTabHook> MakeDefault();
};
using FileTabHooks = platform::ui::Service<FileTabHook>;

}  // namespace editor::editing
