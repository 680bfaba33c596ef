#pragma once
// A full disk on demand, for tests: the suite's file writers (File, ReplacingWriter, the capture
// service's take files, all through WriteAll) ask WriteAllowance before each write, so a test can
// make writes under a folder fail as a full disk does, without a small file system. Nothing
// fails unless a test sets a fault. Thread-safe; the faults are the process's (a library loaded
// by the program has its own copy).
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform::system {

// From now on the files under Folder may take RoomBytes more bytes in all (every byte written
// counts, also one written over a byte the file holds: stricter than a disk, and the same on
// every file system); the write that passes them writes what fits, then fails with Error
// (ENOSPC: the disk is full). A fault already set for Folder is replaced.
void FailWritesUnder(const std::string& folder, int64_t roomBytes, int error = ENOSPC);
// Writes under every folder work again.
void ClearWriteFaults();
// Whether a test set any fault (the writers' quick way past).
bool WriteFaultsSet();
// For the writers: how many of the Bytes about to be written to Path may be; when fewer, Error is
// the error number the write fails with after them.
size_t WriteAllowance(const std::string& path, size_t bytes, int& error);

// Removes every fault when it goes: a test's scope of a full disk.
class ScopedWriteFault {
 public:
  ScopedWriteFault(const std::string& folder, int64_t roomBytes, int error = ENOSPC) {
    FailWritesUnder(folder, roomBytes, error);
  }
  ~ScopedWriteFault() { ClearWriteFaults(); }
  ScopedWriteFault(const ScopedWriteFault&) = delete;
  ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

}  // namespace platform::system
