/*
 * Builds small one-colour BMP and GIF files byte by byte, so that picture tests need no stored
 * images. Both writers collect the whole file in a string through Put, which appends numbers in
 * the little-endian order both formats use, and then write it in one go.
 */
#include "tests/composer/engine/PictureFiles.h"

#include <vector>

#include "support/TempDir.h"

namespace qvtest {

namespace {
void Put(std::string& s, uint32_t v, int bytes) {  // Bytes ≤ 4
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
}  // namespace

void WriteBmp(const std::string& path, int width, int height, uint32_t rgb) {
  // BMP rows are padded to a multiple of 4 bytes: a width of 10 has 30 bytes of pixels and takes
  // 32.
  const int row = (width * 3 + 3) / 4 * 4;
  std::string b = "BM";
  // The pixels start at byte 54, behind a 14-byte file header and a 40-byte info header.
  Put(b, static_cast<uint32_t>(54 + row * height), 4);
  Put(b, 0, 4);
  Put(b, 54, 4);
  Put(b, 40, 4);
  Put(b, static_cast<uint32_t>(width), 4);
  Put(b, static_cast<uint32_t>(height), 4);
  Put(b, 1, 2);
  Put(b, 24, 2);
  Put(b, 0, 4);
  Put(b, static_cast<uint32_t>(row * height), 4);
  Put(b, 2835, 4);
  Put(b, 2835, 4);
  Put(b, 0, 4);  // colours used
  Put(b, 0, 4);  // important colours
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // BMP stores blue first, whereas the GIF colour table below stores red first.
      b.push_back(static_cast<char>(rgb & 0xFF));
      b.push_back(static_cast<char>((rgb >> 8) & 0xFF));
      b.push_back(static_cast<char>((rgb >> 16) & 0xFF));
    }
    b.append(static_cast<size_t>(row - width * 3), '\0');
  }
  WriteFile(path, b);
}

void WriteGif10(const std::string& path, uint32_t rgb) {
  std::string g = "GIF89a";
  Put(g, 10, 2);
  Put(g, 10, 2);
  g += std::string{'\x80', '\0', '\0'};  // two-entry colour table
  Put(g, (rgb >> 16) & 0xFF, 1);
  Put(g, (rgb >> 8) & 0xFF, 1);
  Put(g, rgb & 0xFF, 1);
  Put(g, 0, 3);
  g.push_back(',');
  Put(g, 0, 4);
  Put(g, 10, 2);
  Put(g, 10, 2);
  g.push_back('\0');
  g.push_back('\x02');  // code size 2: clear 4, end 5, three-bit codes
  // Clear, pixel, pixel: the code table never grows past three bits.
  std::vector<int> codes;
  // 50 rounds of two pixels make the 10 × 10 = 100 pixels.
  for (int i = 0; i < 50; ++i) codes.insert(codes.end(), {4, 0, 0});
  codes.push_back(5);
  std::string data;
  uint32_t acc = 0;
  int bits = 0;
  for (int c : codes) {
    // Codes are packed from the lowest bit up. 151 codes of 3 bits are 453 bits, or 57 bytes,
    // which fits one GIF data block of at most 255 bytes.
    acc |= static_cast<uint32_t>(c) << bits;
    bits += 3;
    while (bits >= 8) {
      data.push_back(static_cast<char>(acc & 0xFF));
      acc >>= 8;
      bits -= 8;
    }
  }
  // Writes the bits left over from the last code.
  if (bits > 0) data.push_back(static_cast<char>(acc & 0xFF));
  g.push_back(static_cast<char>(data.size()));
  g += data;
  // A zero-length block ends the image data, and ";" ends the file.
  g.push_back('\0');
  g.push_back(';');
  WriteFile(path, g);
}

}  // namespace qvtest
