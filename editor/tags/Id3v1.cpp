#include "editor/tags/Id3v1.h"

#include <cstring>
#include <filesystem>

#include "editor/core/base/FileRoutines.h"
#include "platform/error/ProjectError.h"
#include "platform/system/File.h"
#include "platform/ui/Messages.h"

namespace editor::tags {
namespace {

constexpr int64_t kTrailerSize = 128;

// Fills Record from the 128 trailer bytes, field by field in file order.
void Unpack(const unsigned char* b, Id3v1Record& r) {
  size_t at = 0;
  auto take = [&](auto& field) {
    std::memcpy(field.data(), b + at, field.size());
    at += field.size();
  };
  take(r.Marker);
  take(r.Title);
  take(r.Artist);
  take(r.Album);
  take(r.Year);
  take(r.Comment);
  r.ZeroByte = b[at++];
  r.Track = b[at++];
  r.Genre = b[at++];
}

// The record's 128 bytes, field by field in file order.
std::string Pack(const Id3v1Record& r) {
  std::string b;
  b.reserve(kTrailerSize);
  auto put = [&](const auto& field) { b.append(field.data(), field.size()); };
  put(r.Marker);
  put(r.Title);
  put(r.Artist);
  put(r.Album);
  put(r.Year);
  put(r.Comment);
  b += static_cast<char>(r.ZeroByte);
  b += static_cast<char>(r.Track);
  b += static_cast<char>(r.Genre);
  return b;
}

// Refuses a path that names something other than a regular file.
void CheckRegularFile(const std::string& path, const std::filesystem::file_status& status) {
  if (std::filesystem::is_directory(status)) throw qv::ProjectError(path + " is a folder, not a file");
  if (!std::filesystem::is_regular_file(status)) throw qv::ProjectError(path + " is not a regular file");
}

}  // namespace

bool ReadId3v1Tag(const std::string& Path, Id3v1Record& Record) {
  if (Path.empty()) return false;
  std::error_code ec;
  const auto status = std::filesystem::status(Path, ec);
  if (ec || !std::filesystem::exists(status)) return false;  // no such file: silently false
  try {
    CheckRegularFile(Path, status);
    platform::system::InFile file(Path);
    if (file.Length() <= kTrailerSize) return false;
    unsigned char bytes[kTrailerSize];
    file.ReadExactly(file.Length() - kTrailerSize, bytes, sizeof bytes);
    file.Close();
    Id3v1Record scratch;
    Unpack(bytes, scratch);
    const std::string marker(scratch.Marker.data(), scratch.Marker.size());
    if (marker != "TAG" && marker != "tag") return false;
    Record = scratch;
    return true;
  } catch (const qv::ProjectError& e) {
    platform::ui::MsgBox(e.Description());
    return false;
  }
}

bool WriteId3v1Tag(const std::string& Path, const Id3v1Record& Record) {
  if (Path.empty()) return false;
  std::error_code ec;
  const auto status = std::filesystem::status(Path, ec);
  if (ec || !std::filesystem::exists(status)) return false;  // no such file: silently false
  int64_t appendedAt = -1;
  try {
    CheckRegularFile(Path, status);
    platform::system::InFile probe(Path);  // a missing or unreadable file fails here, not created
    probe.Close();
    auto file = platform::system::File::OpenUpdate(Path);
    const int64_t length = file.Size();
    if (length <= 1) return false;
    int64_t at = length;
    if (length > kTrailerSize) {
      char marker[3];
      file.ReadAt(length - kTrailerSize, marker, sizeof marker);
      const std::string m(marker, 3);
      if (m == "TAG" || m == "tag") at = length - kTrailerSize;
    }
    Id3v1Record scratch = Record;
    scratch.Marker = {'T', 'A', 'G'};
    const std::string bytes = Pack(scratch);
    if (at == length) appendedAt = length;
    file.WriteAt(at, bytes.data(), bytes.size());
    if (!file.Close()) throw qv::ProjectError("Could not finish writing " + Path);
    return true;
  } catch (const qv::ProjectError& e) {
    // An append that failed part way is cut back off, so the file keeps its old length.
    if (appendedAt >= 0) editor::core::SetFileLength(Path, appendedAt);
    platform::ui::MsgBox(e.Description());
    return false;
  }
}

}  // namespace editor::tags
