#pragma once
// What every fuzz target shares: the work folder its inputs are written to, quiet stand-ins for
// the services that would wait for a person, and the verdict the replay programs check.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qvfuzz {

// Whether the reader took the last input as a file of its kind; each target sets it, the replay
// program compares it with what the corpus file expects.
extern bool LastAccepted;

// A rule broken by a reader (success without audio, a message naming a temp file): printed, then
// the process aborts, so both the fuzzer and the replay stop there.
[[noreturn]] void Fault(const std::string& what);

// The folder of this process's work (in /dev/shm when writable, else the temp folder), made on
// first use and removed with everything in it at exit.
const std::string& WorkFolder();
// A new empty folder inside the work folder; the previous one of the same Name is removed first.
std::string FreshFolder(const std::string& name);
// Writes Data to Name in the work folder (replaced) and returns its path.
std::string InputFile(const uint8_t* data, size_t size, const std::string& name);

// Installs, once per process, the quiet services: messages are recorded and answered with the
// button that ends the question (OK, Cancel, No or Abort), the program folder is the build's
// (where the service libraries lie), the temp path is the work folder and waits last 1 ms.
void InstallQuietServices();
// The texts and titles of the messages shown since the last call, and clears them.
std::vector<std::string> TakeMessages();
// Faults when a message names Folder (the readers never show their temp files' names).
void ExpectNoMessageNames(const std::vector<std::string>& messages, const std::string& folder);

}  // namespace qvfuzz
