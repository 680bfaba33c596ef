#pragma once
#include <QImage>
#include <QRect>
#include <map>
#include <string>

// The tutorial's pictures: illustrations of the composer's windows drawn with the same recipes
// as the windows' own pictures (never screenshots), with the place to click or drag marked.
namespace composercontent {

// Pictures the scenes show that are not window pictures: the tunes' and the beats' pictures.
struct SceneArt {
  std::map<std::string, QImage> tunePictures;  // by tune name, in collection order of names
  std::map<std::string, QImage> beatPictures;  // by beat name
};

struct TutorialFrame {
  QImage picture;  // about 640 × 480
  QRect target;    // in the picture's pixels
};

// Draws Scene ("song", "song-empty", "tunes", "beats", …) with Target marked; throws
// std::runtime_error naming an unknown scene or a target the scene does not show.
TutorialFrame DrawTutorialFrame(const std::string& scene, const std::string& target, const SceneArt& art);

}  // namespace composercontent
