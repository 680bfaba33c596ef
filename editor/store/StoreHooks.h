#pragma once
#include <functional>
#include <string>

namespace editor::store {

// The steps a block store takes outside itself, set once when the store is made. An empty hook
// takes the default named beside it.
struct StoreHooks {
  // Deletes a file; returns whether it is gone. Default: editor::core::DeleteFileSafe.
  std::function<bool(const std::string&)> deleteFile;
  // A new temp file name for a swap file. Default: "<instance folder>/tm<n>.tmp", the first n,
  // counted by the store, for which no file exists.
  std::function<std::string()> makeTempName;
  // Shows one of the store's own messages (OK only, the program's title). Default: MsgBox.
  std::function<void(const std::string&)> message;
  // Called on the swap writer thread before it writes the swap file Path (tests hold the writer
  // here). Default: nothing.
  std::function<void(const std::string&)> beforeSwapWrite;
  // Gives the file Existing a second name, Name, on the same file system; returns whether it
  // did. Default: platform::system::LinkFile.
  std::function<bool(const std::string& existing, const std::string& name)> linkFile = nullptr;
  // A name by which this process and the others of its user open the file this process holds
  // open as descriptor Fd, also once the file has no other name; empty when there is none.
  // Default: "/proc/<this process's id>/fd/<Fd>".
  std::function<std::string(int fd)> nameDescriptor = nullptr;
};

// The editor's steps: DeleteFileSafe, MakeTempFileName (shared temp counter), MsgBox.
StoreHooks EditorStoreHooks();
// The playback component's steps: deleting does nothing (the entry is only forgotten), temp
// names are empty (the caller sets the real path right after), messages go to Forward.
StoreHooks ComponentStoreHooks(std::function<void(const std::string&)> forward);

}  // namespace editor::store
