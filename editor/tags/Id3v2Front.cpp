/*
 * Reads a leading ID3 version 2 tag whole, once its header and size have been checked against the
 * file.
 */
#include "editor/tags/Id3v2Front.h"

#include <cstdint>
#include <exception>

#include "platform/system/File.h"

namespace editor::tags {

std::string ReadId3v2Front(const std::string& Path) {
  try {
    platform::system::InFile in(Path);
    unsigned char h[10];
    if (!in.ReadAt(0, h, sizeof h) || h[0] != 'I' || h[1] != 'D' || h[2] != '3') return {};
    if (h[3] < 2 || h[3] > 4 || h[4] == 0xFF) return {};
    if ((h[6] | h[7] | h[8] | h[9]) & 0x80) return {};
    // Each size byte carries seven bits: 0, 0, 2, 1 give 2 * 128 + 1 = 257, and the 10 header
    // bytes come on top.
    int64_t size = 10 + ((int64_t{h[6]} << 21) | (int64_t{h[7]} << 14) | (int64_t{h[8]} << 7) | h[9]);
    if (h[3] == 4 && (h[5] & 0x10)) size += 10;  // the footer
    if (size > in.Length()) return {};
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!in.ReadAt(0, bytes.data(), bytes.size())) return {};
    return bytes;
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace editor::tags
