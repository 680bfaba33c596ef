#pragma once
#include <QImage>
#include <string>
#include <vector>

// The 32 × 32 pictures of the beats and of the Stars folder, drawn in the composer's look.
namespace composercontent {

// The picture of a beat by its drawing's name ("drum", "guitar", …; see Synth.cpp).
QImage BeatPicture(const std::string& drawing);

// One picture of the Stars folder.
struct StarPicture {
  std::string name;  // file name without ".bmp"
  QImage picture;
};
// Every picture of the Stars folder, in name order (at least 16).
std::vector<StarPicture> StarPictures();

// Writes Picture as a 24-bit BMP file; false when it cannot.
bool SaveBmp(const QImage& picture, const std::string& path);

}  // namespace composercontent
