#include "editor/tags/Id3v1.h"

#include <cstring>
#include <filesystem>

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

}  // namespace

bool ReadId3v1Tag(const std::string& Path, Id3v1Record& Record) {
  if (Path.empty()) return false;
  std::error_code ec;
  const auto status = std::filesystem::status(Path, ec);
  if (ec || !std::filesystem::exists(status)) return false;  // no such file: silently false
  try {
    if (std::filesystem::is_directory(status)) throw qv::ProjectError(Path + " is a folder, not a file");
    if (!std::filesystem::is_regular_file(status)) throw qv::ProjectError(Path + " is not a regular file");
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

}  // namespace editor::tags
