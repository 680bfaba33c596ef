/*
 * Checks that picture files of several formats load into a fixed 32 × 32 picture. The image goes
 * unscaled to the top left of a white ground, anything beyond 32 pixels is cut off, and
 * transparency is blended with the white. Each test writes its files to a temp folder first; when
 * a file can't be loaded, the host's blank picture comes back.
 */
#include "composer/engine/Pictures.h"

#include <QColor>
#include <QImage>

#include "tests/composer/engine/EngineFixture.h"
#include "tests/composer/engine/PictureFiles.h"

namespace qvtest {
namespace {

using namespace composer::engine;

class PicturesTest : public EngineTest {
 protected:
  std::string dir = MakeTempSubdir("pictures");
  // Count of pixels of the picture inside (or outside) the top-left W × H that equal Rgb.
  static void ExpectDrawn(const Picture& p, int w, int h, uint32_t rgb) {
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const uint32_t expected = (x < w && y < h) ? rgb : 0x00FFFFFF;
        ASSERT_EQ(p.At(x, y), expected) << x << "," << y;
      }
  }
};

TEST_F(PicturesTest, APictureIsDrawnAtTheTopLeftOfWhite) {
  // A 40 × 20 image loses its last 8 columns and leaves rows 20 to 31 white. The file is also
  // found under a name in different case.
  WriteBmp(dir + "/Red.bmp", 40, 20, 0xFF0000);
  PicturePtr red = LoadPictureOrBlank(dir + "/red.BMP");
  ASSERT_NE(red, nullptr);
  EXPECT_FALSE(IsBlankPicture(red));
  ExpectDrawn(*red, 32, 20, 0xFF0000);

  WriteGif10(dir + "/small.gif", 0x0000FF);
  ExpectDrawn(*LoadPictureOrBlank(dir + "/small.gif"), 10, 10, 0x0000FF);

  QImage jpeg(10, 10, QImage::Format_RGB32);
  jpeg.fill(QColor(0, 0, 0));
  ASSERT_TRUE(jpeg.save(QString::fromStdString(dir + "/small.jpg"), "JPEG", 100));
  // The pointer is kept in a variable because the reference below would dangle if the temporary
  // were the only owner.
  const PicturePtr jp = LoadPictureOrBlank(dir + "/small.jpg");
  const Picture& j = *jp;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const bool inside = x < 10 && y < 10;
      const uint32_t v = j.At(x, y);
      // JPEG is lossy, so black is accepted when the three channels add up to less than 30; the
      // white around it is not from the file and must be exact.
      if (inside)
        EXPECT_LT((v >> 16) + ((v >> 8) & 0xFF) + (v & 0xFF), 30u) << x << "," << y;
      else
        EXPECT_EQ(v, 0x00FFFFFFu) << x << "," << y;
    }
}

TEST_F(PicturesTest, TransparentPixelsAreWhite) {
  QImage png(2, 1, QImage::Format_ARGB32);
  png.setPixel(0, 0, qRgba(255, 0, 0, 0));
  // Black at alpha 128 over white leaves 255 − 128 = 127, or 0x7F, in each channel.
  png.setPixel(1, 0, qRgba(0, 0, 0, 128));
  ASSERT_TRUE(png.save(QString::fromStdString(dir + "/alpha.png"), "PNG"));
  PicturePtr p = LoadPictureOrBlank(dir + "/alpha.png");
  EXPECT_EQ(p->At(0, 0), 0x00FFFFFFu);
  EXPECT_EQ(p->At(1, 0), 0x007F7F7Fu);
}

TEST_F(PicturesTest, FailuresGiveTheHostsBlankPicture) {
  WriteFile(dir + "/damaged.bmp", "BM not really a picture");
  // An absent file, a damaged one, an empty path and a folder must all give the host's own picture
  // object, since the pointers are compared.
  for (const std::string& path : {dir + "/none.bmp", dir + "/damaged.bmp", std::string(), dir})
    EXPECT_EQ(LoadPictureOrBlank(path), host->BlankPic()) << path;
}

}  // namespace
}  // namespace qvtest
