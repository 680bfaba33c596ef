/*
 * Draws one still picture of the composer for a tutorial step and reports where the thing to point
 * at lies in it. DrawTutorialFrame starts a Scene, paints the song window, paints a dialog over it
 * when the scene's name asks for one, then looks the target up among the places recorded while
 * drawing. The Scene carries the state the drawing functions share: the painter, the origin that
 * turns window coordinates into canvas coordinates, and the map of named places. A window must
 * therefore set the origin before it draws its contents. At the end the marked canvas is scaled to
 * 640 × 480 and the target's rectangle is scaled with it.
 */
#include "Tutorial.h"

#include <QPainter>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "Art.h"
#include "ComposerArt.h"
#include "Recipes.h"
#include "composer/skins/tables/ComposerSkinCatalog.h"

namespace composercontent {
namespace {

using namespace skingen::composer;
using composer::skins::ComposerButtons;

// Both sizes shrink by the same factor, 640 / 880 = 480 / 660 = 8 / 11. The final target rectangle
// is scaled with one factor for both axes, so a new size has to stay 4:3.
constexpr int kWidth = 880, kHeight = 660;  // scenes are drawn at this size, then scaled to 640 × 480
constexpr int kCaption = 24;

// The composer's pictures by store and key, drawn by the recipes at their table sizes.
const QImage& Pic(std::string_view store, std::string_view key) {
  // Built on the first call and kept until the program ends, like the cache below, because
  // handed-out references point into the cache.
  static skingen::RecipeBook* book = [] {
    auto* b = new skingen::RecipeBook();
    skingen::AddComposerRecipes(*b);
    return b;
  }();
  static auto* cache = new std::map<std::string, QImage>();
  const std::string k = std::string(store) + "/" + std::string(key);
  auto it = cache->find(k);
  // A picture is drawn once per store and key; scenes drawn later in the same run reuse it.
  if (it != cache->end()) return it->second;
  const auto* row = composer::skins::TryFindComposerSkin(store, key);
  const auto* recipe = book->Find(store, key);
  // Drawing needs both the table row, which gives the size, and the recipe. A misspelt key stops
  // the run here and doesn't leave a hole in the picture.
  if (!row || !recipe) throw std::runtime_error("no picture " + k);
  // References to std::map elements stay valid when others are added, so a caller may hold one
  // picture while it asks for the next, as the track loop does with the row background. A
  // container that moves its elements would break that.
  return (*cache)[k] = (*recipe)(row->widthPx, row->heightPx);
}

// A scene being drawn: the canvas and the named places on it.
class Scene {
 public:
  // The canvas is declared before the painter because members are built in that order and
  // destroyed in reverse: the painter needs a finished image to open on and must be gone before
  // the image is.
  Scene() : canvas(kWidth, kHeight, QImage::Format_RGB32), p(&canvas) { canvas.fill(kDialogBack); }
  QImage canvas;
  QPainter p;
  // Rectangles in canvas coordinates, with the origin already added, so places from different
  // windows can be compared and marked without knowing which window drew them.
  std::map<std::string, QRectF> places;
  QPointF origin;  // where the window being drawn has its client area

  QRectF Put(const std::string& name, const QImage& img, double x, double y) {
    const QRectF r(origin.x() + x, origin.y() + y, img.width(), img.height());
    p.drawImage(r.topLeft(), img);
    // An empty name draws without recording. A name used again replaces the earlier place, so a
    // dialog's button wins over one of the same name in the song window behind it.
    if (!name.empty()) places[name] = r;
    return r;
  }
  // Picture Key of Store at its size; the place is named after Name (the key by default).
  QRectF PutPic(std::string_view store, std::string_view key, double x, double y, const std::string& name = "") {
    return Put(name, Pic(store, key), x, y);
  }
  // The Normal picture of each button of Store at its table place (shifted by Dx, Dy), or at
  // Places where given.
  void PutButton(std::string_view store, std::string_view button, double x, double y, std::string_view state = "Normal") {
    // The state picks the picture but stays out of the place's name: a pressed BrushBtn is drawn
    // from "BrushBtnPressedOn" and still found as "BrushBtn".
    Put(std::string(button), Pic(store, std::string(button) + std::string(state)), x, y);
  }
  void Tile(const QImage& img, const QRectF& r) {
    // Copies start at the top left of r and may run over its right and bottom edges, where the
    // clip cuts them. Save and restore keep that clip from limiting later drawing. The image must
    // not be empty, since its size is the loop step.
    p.save();
    p.setClipRect(r.translated(origin));
    for (double y = r.top(); y < r.bottom(); y += img.height())
      for (double x = r.left(); x < r.right(); x += img.width()) p.drawImage(origin + QPointF(x, y), img);
    p.restore();
  }
  void Text(const QString& text, const QRectF& r, QColor c, double px, int align = Qt::AlignLeft | Qt::AlignVCenter,
            bool bold = true) {
    p.setPen(c);
    p.setFont(ComicFont(px, bold));
    p.drawText(r.translated(origin), align, text);
  }
  void Box(const QRectF& r, QColor fill, QColor edge = QColor(90, 110, 140)) {
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    // The half-pixel inset keeps the one-pixel outline inside r: a box 36 wide at x = 10 has its
    // edges at 10.5 and 45.5.
    p.drawRect(r.translated(origin).adjusted(0.5, 0.5, -0.5, -0.5));
  }
};

// One track of the song window in a scene.
struct TrackArt {
  int kind = 0;  // 0 tune, 1 audio
  QImage picture;  // the tune's picture (blank when none)
  // Pairs of first and last slot, both included and counted from 1: {1, 60} paints 60 slots.
  std::vector<std::pair<int, int>> runs;  // painted slots
};

// Gives a picture a raised edge, two pixels light at the top and left and two pixels grey at the
// right and bottom. The line ends are fixed for a 32 × 32 picture. The work is done on a copy, so
// a picture from the cache keeps its plain edge.
QImage Bevelled(const QImage& pic) {
  QImage img = pic.convertToFormat(QImage::Format_RGB32);
  QPainter p(&img);
  p.setPen(QPen(QColor(255, 255, 255), 1));
  p.drawLine(0, 0, 31, 0);
  p.drawLine(0, 0, 0, 31);
  p.drawLine(1, 1, 30, 1);
  p.drawLine(1, 1, 1, 30);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.drawLine(31, 0, 31, 31);
  p.drawLine(0, 31, 31, 31);
  p.drawLine(30, 1, 30, 30);
  p.drawLine(1, 30, 30, 30);
  return img;
}

// The song window at the scene's full size.
void DrawSongWindow(Scene& s, const std::vector<TrackArt>& tracks, const QString& title, int latchedTool) {
  constexpr std::string_view M = "MainFrm";
  // The caption bar is drawn from the canvas corner; after it the origin moves down by the
  // caption's height, so the positions below count from the client area.
  s.origin = {0, 0};
  s.p.fillRect(QRect(0, 0, kWidth, kCaption), kBackdropDeep);
  s.Text("Quilvatone Pimb Composer - [" + title + "]", QRectF(8, 0, 600, kCaption), Qt::white, 13);
  s.origin = {0, kCaption};
  s.Put("", Pic(M, "ProductImg(0)").copy(0, 0, kWidth, 120), 0, 0);
  double right = kWidth;
  for (const char* b : {"CloseImgBtn", "MaximizeImgBtn", "MinimizeImgBtn"}) {
    // Places the buttons from the right edge inwards, 40 pixels apart: x = 840, 800, 760.
    right -= 30 + 10;
    s.PutButton(M, b, right, 8);
  }
  s.Tile(Pic(M, "ButtonPanelPic"), QRectF(0, 120, kWidth, 4));
  const double panelTop = 126;
  // Repeats a 6-pixel strip of the frame picture over the 24 pixels from 856 to the right edge,
  // which takes four copies.
  s.Tile(Pic(M, "ControlFramePic").copy(850, 0, 6, 116), QRectF(856, panelTop, kWidth - 856, 116));
  s.PutPic(M, "ControlFramePic", 0, panelTop);
  for (const auto& b : ComposerButtons(M)) {
    // Buttons whose names start with "Track" are left out here because the two for adding tracks
    // stand below the last row, at a height that depends on the number of tracks.
    if (b.leftPx < 0 || b.name.substr(0, 5) == "Track") continue;
    const int tool = b.name == "BrushBtn" ? 1 : b.name == "EraserBtn" ? 2 : b.name == "PlayToolBtn" ? 3 : 0;
    // The first test matters when no tool is latched: other buttons have tool 0 too, and comparing
    // alone would show them pressed.
    s.PutButton(M, b.name, b.leftPx, panelTop + b.topPx, tool && tool == latchedTool ? "PressedOn" : "Normal");
  }
  const auto* slider = composer::skins::TryFindComposerSkin(M, "TempoSliderImg");
  // The table gives the position in twips, 15 to a pixel at 96 dots per inch, so 1500 twips become
  // 100 pixels.
  const double sx = slider->leftTwips / 15.0, sy = panelTop + slider->topTwips / 15.0;
  s.PutPic(M, "TempoSliderImg", sx, sy);
  s.PutPic(M, "TempoPrtImg", sx + (170 - 14) / 3.0, sy - 9);
  s.Text("Tempo", QRectF(sx, panelTop + 26, 80, 20), kInk, 13);
  s.Text("100%", QRectF(sx, sy + 16, 60, 20), kInk, 13);
  s.Text("240 sec", QRectF(sx + 100, sy + 16, 70, 20), kInk, 13);
  s.Text(title, QRectF(530, panelTop + 52, 100, 22), kInk, 15);
  s.Text("By: Quilvatone Pimb", QRectF(530, panelTop + 74, 104, 20), kInk, 11, Qt::AlignLeft | Qt::AlignVCenter, false);
  s.Tile(Pic(M, "ButtonPanelPic"), QRectF(0, panelTop + 116, kWidth, 4));

  // The title column and the grid.
  const double top = panelTop + 122, bottom = kHeight - kCaption - 49 - 2, titleW = 151;
  // In client coordinates the rows' area runs from y = 248 to 585, which leaves two pixels above
  // the status strip. The grid beside this column is 729 pixels wide.
  s.Tile(Pic(M, "TrackTitlePic"), QRectF(0, top, titleW, bottom - top));
  const QRectF grid(titleW, top, kWidth - titleW, bottom - top);
  s.p.fillRect(grid.translated(s.origin), kGridBlue);
  s.Tile(Pic(M, "TimeSlide"), QRectF(grid.left(), top, grid.width(), 17));
  // A slot is 3 pixels wide, so 729 / 3 = 243 slots fit; longer runs are cut there.
  const int visibleSlots = static_cast<int>(grid.width() / 3);
  for (size_t i = 0; i < tracks.size(); ++i) {
    const TrackArt& t = tracks[i];
    // Rows follow each other every 46 pixels, the first at y = 268. The background fills 42 of
    // them, which leaves a 4-pixel gap of grid between tracks.
    const double rowTop = top + 20 + 46 * static_cast<double>(i);
    const int number = static_cast<int>(i) + 1;
    const QImage& back = Pic(M, t.kind ? "TrackBlankPic(1)" : "TrackBlankPic(0)");
    s.Tile(back, QRectF(0, rowTop + 2, titleW, 42));
    s.Tile(back, QRectF(grid.left(), rowTop + 2, grid.width(), 42));
    s.Text(QString::number(number), QRectF(4, rowTop + 13, 18, 20), Qt::black, 13);
    s.Put("TrackTune" + std::to_string(number),
          t.kind ? Pic(M, "RecordButtonPic") : Bevelled(t.picture), 24, rowTop + 7);
    s.PutPic(M, "DeleteButtonPic", 70, rowTop + 13, "TrackDelete" + std::to_string(number));
    s.PutPic(M, "PlayPic", 102, rowTop + 7, "TrackPlay" + std::to_string(number));
    // Tunes cycle through pictures 1 to 10 by track number: track 1 takes 2, track 9 takes 10,
    // track 10 takes 1. Picture 0 is kept for audio tracks.
    const std::string run = t.kind ? "TrackDrawnPic(0)" : "TrackDrawnPic(" + std::to_string(number % 10 + 1) + ")";
    for (const auto& [from, to] : t.runs) {
      const int last = std::min(to, visibleSlots);
      // Skips a run that starts beyond the visible slots, which would otherwise get a negative
      // width.
      if (from > last) continue;
      // Slot 1 starts at the grid's left edge, hence from - 1, and both ends count, hence the + 1:
      // {21, 240} starts 60 pixels in and is 660 wide.
      s.Tile(Pic(M, run), QRectF(grid.left() + (from - 1) * 3, rowTop + 7, (last - from + 1) * 3, 32));
      // Marks the painted slots on the time strip as well. Tracks that sound in the same slot draw
      // the same mark at the same spot.
      for (int slot = from; slot <= last; ++slot)
        s.PutPic(M, "TrackDrawnTopPic(0)", grid.left() + (slot - 1) * 3, top);
    }
    // The row in thirds, for the painting steps of the tutorial.
    for (int part = 0; part < 3; ++part)
      s.places["Track" + std::to_string(number) + "Part" + std::to_string(part + 1)] =
          QRectF(grid.left() + part * grid.width() / 3, rowTop + 7, grid.width() / 3, 32).translated(s.origin);
  }
  // Eight pixels below the last row: y = 368 with two tracks, 414 with three.
  const double addTop = top + 20 + 46 * static_cast<double>(tracks.size()) + 8;
  s.PutButton(M, "TrackAddBtn", 12, addTop);
  s.PutButton(M, "TrackAddRecBtn", 12, addTop + 38);
  s.Text(" Use the paint brush to draw on these tracks, and you can use the eraser to erase them.",
         QRectF(grid.left() + 6, addTop, grid.width() - 12, 24), Qt::white, 13);

  // The status strip.
  const double statusTop = kHeight - kCaption - 49;
  s.PutPic(M, "Corner3Pic", 0, statusTop);
  s.Tile(Pic(M, "StatusFramePic"), QRectF(139, statusTop, kWidth - 139 - 51, 49));
  s.PutPic(M, "Corner4Pic", kWidth - 49, statusTop);
  s.Text("Sound Play Status:", QRectF(6, statusTop + 4, 130, 18), Qt::white, 11);
  s.Text("Ready", QRectF(6, statusTop + 24, 130, 20), kSun, 14);
  s.Text("Move the mouse over any button to read help clue here.", QRectF(150, statusTop, 560, 49), Qt::white, 14);
}

// A dialog over the dimmed song window: caption bar, background picture; the client area's
// origin is set for the dialog's own drawing.
void OpenDialog(Scene& s, std::string_view store, const QString& caption, int w, int h) {
  // Back to the canvas corner, because the dimming has to cover the caption bar too. It lies over
  // what is already painted, so the song window must be drawn first.
  s.origin = {0, 0};
  s.p.fillRect(QRect(0, 0, kWidth, kHeight), QColor(0, 0, 30, 110));
  // Centres the dialog together with its caption and rounds down to whole pixels. The tune window,
  // 754 × 621, lands at x = 63, y = 7, and its client area starts at y = 31.
  const double x = std::floor((kWidth - w) / 2.0), y = std::floor((kHeight - h - kCaption) / 2.0);
  s.p.setPen(QPen(kBackdropDeep, 2));
  s.p.setBrush(kBackdropDeep);
  s.p.drawRect(QRectF(x - 2, y - 2, w + 4, h + kCaption + 4));
  s.p.fillRect(QRectF(x, y, w, kCaption), kGridBlue.darker(115));
  s.Text(caption, QRectF(x + 8, y, w - 40, kCaption), Qt::white, 13);
  s.origin = {x, y + kCaption};
  s.p.fillRect(QRectF(s.origin, QSizeF(w, h)), kDialogBack);
  s.Tile(Pic(store, "BackgroundPic"), QRectF(0, 0, w, h));
}

// The picture grid of the tune window and the beat chooser: pictures 40 pixels apart.
void PictureGrid(Scene& s, const std::vector<QImage>& pics, const QRectF& r, int columns, const std::string& prefix,
                 QColor frame, int selected, std::string_view store) {
  for (size_t i = 0; i < pics.size(); ++i) {
    const int c = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    const double x = r.left() + 40 * c + 5, y = r.top() + 40 * row + 5;
    // Stops at the first row that doesn't fit. The tune window's box holds 3 rows of 18, the beat
    // chooser's 6 rows of 12. Pictures beyond that get no place and can't be a target.
    if (y + 32 > r.bottom()) break;
    // Selected counts from 1 like the cell names, and 0 selects nothing. The highlight goes down
    // first so that the frame and picture lie on top of it.
    if (static_cast<int>(i) + 1 == selected) s.PutPic(store, "BlinkSelectBakImg(10)", x - 5, y - 5);
    s.Box(QRectF(x - 2, y - 2, 36, 36), frame, frame);
    s.Put(prefix + std::to_string(i + 1), pics[i], x, y);
  }
}

// The tune window: the collection, the tune's header and the step editor. OnSteps: the sounding
// steps of the edited tune (none for a new tune); Selected: the highlighted collection picture.
void DrawTuneWindow(Scene& s, const SceneArt& art, int selected, const std::vector<int>& onSteps, bool fresh) {
  constexpr std::string_view T = "TuneFrm2";
  OpenDialog(s, T, " Tune Window", 754, 621);
  s.Text("Collections", QRectF(9, 2, 200, 20), Qt::white, 14);
  s.Box(QRectF(9, 24, 744, 122), Qt::black, Qt::black);
  std::vector<QImage> pics;
  // Cell numbers follow the collection's own order. The header below steps through the same order,
  // so cell 3 and selected tune 3 are the same picture.
  for (const auto& [name, pic] : art.tunePictures) pics.push_back(pic);
  PictureGrid(s, pics, QRectF(9, 24, 744, 122), 18, "TuneCell", kGridBlue.lighter(120), selected, T);
  s.PutButton(T, "NewTuneBtn", 88, 156);
  s.PutButton(T, "RndTuneBtn", 304, 156);
  s.PutButton(T, "SaveTuneBtn", 528, 156);
  // The header panel.
  s.Put("", Pic(T, "TuneTitlePicBx").copy(0, 0, 740, 25), 9, 192);
  s.Text("Tune", QRectF(17, 192, 100, 25), Qt::white, 15);
  s.Box(QRectF(9, 217, 740, 57), QColor(255, 255, 255, 60), QColor(255, 255, 255, 60));
  // Without a chosen tune the header shows the default picture and the name "New", both for a new
  // tune and when nothing is selected. A selected number must not exceed the size of the
  // collection.
  const bool chosen = !fresh && selected > 0;
  const QImage tunePic = chosen ? std::next(art.tunePictures.begin(), selected - 1)->second : Pic("MainFrm", "DefaultTunePic");
  const QString name = chosen ? QString::fromStdString(std::next(art.tunePictures.begin(), selected - 1)->first) : "New";
  s.Text(name, QRectF(24, 222, 300, 24), Qt::white, 17);
  s.Text(chosen ? "By: Quilvatone Pimb" : "By: Me", QRectF(24, 246, 300, 22), Qt::white, 13, Qt::AlignLeft | Qt::AlignVCenter, false);
  s.Box(QRectF(493, 228, 36, 36), Qt::white);
  s.Put("TunePic", tunePic, 495, 230);
  s.PutButton(T, "ChangePicBtn", 569, 230);
  // The step editor.
  const QPointF f(12, 272);
  s.PutPic(T, "TunFramPic", f.x(), f.y());
  s.Put("", Pic(T, "Note1Lbl").copy(0, 0, 733, 18), f.x(), f.y());
  const bool anyOn = !onSteps.empty();
  // The labels of the instrument and key rows, and the button that changes them together, appear
  // once at least one step sounds.
  if (anyOn) {
    s.Put("", Pic(T, "NoteInstrLbl").copy(0, 0, 733, 15), f.x(), f.y() + 56);
    s.Put("", Pic(T, "NotePianoLbl").copy(0, 0, 733, 18), f.x(), f.y() + 120);
  }
  for (int i = 1; i <= 16; ++i) {
    const double x0 = f.x() + 8 + 35 * (i - 1);
    const bool on = std::find(onSteps.begin(), onSteps.end(), i) != onSteps.end();
    s.PutPic(T, on ? "StpOnPic" : "StpOffPic", x0, f.y() + 24, "Step" + std::to_string(i) + "Button");
    s.Text(QString::number(i), QRectF(x0, f.y() + 40, 30, 14), kInk, 10, Qt::AlignCenter);
    // A silent step ends here, so it has a button place but no "Beat" or "Key" place to point at.
    if (!on) continue;
    // Steps of 7 through the beats vary the pictures: with 10 beats, steps 1, 5, 9 and 13 show
    // indexes 7, 5, 3 and 1. The test for an empty collection also keeps the remainder from
    // dividing by zero.
    const QImage& beat = art.beatPictures.empty() ? Pic("MainFrm", "BlankPic")
                                                  : std::next(art.beatPictures.begin(), (i * 7) % art.beatPictures.size())->second;
    s.Put("Step" + std::to_string(i) + "Beat", Bevelled(beat), x0 - 1, f.y() + 79);
    s.PutPic(T, "KeysPic(0)", x0, f.y() + 141, "Step" + std::to_string(i) + "Key");
    // The lower key picture has no name, so "StepNKey" means the upper one.
    s.PutPic(T, "KeysPic(0)", x0, f.y() + 213);
  }
  if (anyOn) {
    // One column past step 16, plus 8 pixels: x = 588.
    const double x = f.x() + 16 * 35 + 8 + 8;
    s.PutButton(T, "ChangeAllBtn", x, f.y() + 75);
  }
  s.PutButton(T, "TestPlayBtn", 40, 580);
  s.PutButton(T, "OkBtn", 248, 608 - 21);
  s.PutButton(T, "CancelBtn", 376, 608 - 21);
  s.PutButton(T, "HelpBtn", 504, 608 - 21);
}

void DrawBeatWindow(Scene& s, const SceneArt& art) {
  constexpr std::string_view B = "BeatWindow";
  OpenDialog(s, B, " Choose Beat", 621, 373);
  std::vector<QImage> pics;
  for (const auto& [name, pic] : art.beatPictures) pics.push_back(pic);
  s.Box(QRectF(132, 8, 36, 36), QColor(192, 192, 192));
  // Shows the fifth beat as chosen, matching the highlighted cell 5 in the grid below. With fewer
  // than five beats the picture, its place and its name are left out.
  if (pics.size() >= 5) s.Put("ChoosenPic", pics[4], 134, 10);
  s.Text(pics.size() >= 5 ? QString::fromStdString(std::next(art.beatPictures.begin(), 4)->first) : "",
         QRectF(180, 8, 300, 22), Qt::white, 15);
  s.Text("0.8 Sec", QRectF(180, 28, 200, 18), Qt::white, 12);
  s.Text("Click on a picture below to choose a beat.", QRectF(16, 52, 480, 22), Qt::white, 14);
  s.Box(QRectF(16, 80, 486, 241), QColor(223, 236, 244));
  PictureGrid(s, pics, QRectF(16, 80, 486, 241), 12, "BeatCell", QColor(223, 236, 244), 5, B);
  s.PutButton(B, "AddBtn", 532, 100);
  s.PutButton(B, "RenameBtn", 532, 156);
  s.PutButton(B, "DeleteBtn", 532, 204);
  s.PutButton(B, "TestPlayBtn", 28, 332);
  s.PutButton(B, "OkBtn", 164, 334);
  s.PutButton(B, "CancelBtn", 276, 334);
  s.PutButton(B, "HelpBtn", 388, 334);
}

void DrawSongList(Scene& s) {
  constexpr std::string_view L = "SongSelFrm";
  OpenDialog(s, L, " Save song", 469, 378);
  s.Text("Song name:", QRectF(16, 0, 200, 24), Qt::white, 14);
  s.Box(QRectF(16, 24, 330, 30), Qt::white);
  s.Text("Tolvi", QRectF(22, 24, 300, 30), kInk, 15, Qt::AlignLeft | Qt::AlignVCenter, false);
  s.Box(QRectF(16, 64, 330, 256), Qt::white);
  int row = 0;
  for (const char* name : {"My First Song", "Rainy Day", "Tolvi"}) {
    // Highlights the row whose name stands in the edit field above; the fill comes before the text
    // so that it doesn't cover it.
    if (std::string(name) == "Tolvi") s.p.fillRect(QRectF(17, 65 + row * 24, 328, 24).translated(s.origin), kSky);
    s.Text(name, QRectF(22, 65 + row * 24, 300, 24), kInk, 14, Qt::AlignLeft | Qt::AlignVCenter, false);
    ++row;
  }
  for (const auto& b : ComposerButtons(L)) {
    // Positions for this window's buttons, given here instead of taken from the table. A button in
    // the table without an entry makes at() throw, so one added there needs a position here too.
    static const std::map<std::string_view, QPointF> at = {
        {"CopyBtn", {360, 24}}, {"RenameBtn", {360, 72}}, {"DeleteBtn", {360, 120}}, {"SavWmaBtn", {360, 176}},
        {"SavWavBtn", {360, 240}}, {"OkBtn", {72, 332}}, {"CancelBtn", {192, 332}}, {"HelpBtn", {304, 332}}};
    s.PutButton(L, b.name, at.at(b.name).x(), at.at(b.name).y());
  }
}

void DrawTitleDialog(Scene& s) {
  constexpr std::string_view D = "SongTitleFrm";
  OpenDialog(s, D, " Change Song Title", 386, 134);
  s.Text("Song name:", QRectF(12, 12, 110, 28), Qt::white, 14);
  s.Box(QRectF(120, 12, 252, 28), Qt::white);
  s.Text("Tolvi", QRectF(126, 12, 240, 28), kInk, 15, Qt::AlignLeft | Qt::AlignVCenter, false);
  s.Text("Created by:", QRectF(12, 52, 110, 28), Qt::white, 14);
  s.Box(QRectF(120, 52, 252, 28), Qt::white);
  s.Text("Quilvatone Pimb", QRectF(126, 52, 240, 28), kInk, 15, Qt::AlignLeft | Qt::AlignVCenter, false);
  s.PutButton(D, "OkBtn", 152, 94);
  s.PutButton(D, "CancelBtn", 248, 94);
}

void DrawAddAudio(Scene& s) {
  constexpr std::string_view Q = "Msg3BtnFrm";
  OpenDialog(s, Q, " Add Audio Track", 441, 86);
  s.Text("Choose Audio Type to add:", QRectF(16, 6, 400, 26), Qt::white, 15);
  s.PutButton(Q, "StartRecordingBtn", 16, 40);
  s.PutButton(Q, "ChooseWavFileBtn", 160, 40);
  s.PutButton(Q, "CancelBtn", 344, 41);
}

void DrawRecorder(Scene& s) {
  constexpr std::string_view R = "Recd_Frm";
  OpenDialog(s, R, " Quilvatone Pimb Composer - Record Audio", 594, 263);
  for (double x : {12.0, 543.0}) {
    s.Box(QRectF(x, 16, 39, 225), Qt::white);
    // Fills the lower part of the level bar: from 45 percent down, y = 117.25, to y = 238, three
    // pixels above the box's bottom edge.
    s.p.fillRect(QRectF(x + 3, 16 + 225 * 0.45, 33, 225 * 0.55 - 3).translated(s.origin), kLeaf);
  }
  s.Box(QRectF(72, 36, 185, 26), Qt::white);
  s.Text("Microphone", QRectF(78, 36, 170, 26), kInk, 13, Qt::AlignLeft | Qt::AlignVCenter, false);
  s.PutPic(R, "VolumeSliderImg", 280, 48);
  s.PutPic(R, "VolumePrtImg", 400, 40);
  s.Text("80%", QRectF(484, 36, 50, 26), Qt::white, 13);
  s.Box(QRectF(64, 88, 447, 33), Qt::white);
  s.p.fillRect(QRectF(65, 89, 447 * 0.3, 31).translated(s.origin), QColor(0, 0, 255));
  s.Box(QRectF(232, 130, 280, 26), QColor(255, 255, 192));
  s.Text("Recording...", QRectF(232, 130, 280, 26), QColor(255, 0, 0), 16, Qt::AlignCenter);
  s.PutPic(R, "AnimImg(0)", 72, 124);
  s.Text("Recorded Duration:", QRectF(232, 160, 160, 20), Qt::white, 12);
  s.Text("12.4", QRectF(392, 160, 80, 20), Qt::white, 14);
  s.PutButton(R, "RecFinishBtn", 200, 190);
  s.PutButton(R, "Cancel_Btn", 344, 191);
  s.PutButton(R, "HelpBtn", 440, 191);
}

std::vector<TrackArt> SongTracks(const SceneArt& art, const std::string& scene) {
  // The index wraps around, so a small collection still fills the tracks by repeating pictures. It
  // needs at least one tune picture.
  auto tunePic = [&](int i) { return std::next(art.tunePictures.begin(), i % art.tunePictures.size())->second; };
  const QImage blank = Pic("MainFrm", "BlankPic");
  if (scene == "song-empty") return {{0, blank, {}}, {0, blank, {}}};
  if (scene == "song-tuned") return {{0, tunePic(2), {}}, {0, blank, {}}};
  // The three painting scenes extend the same run. The row's thirds end at slots 81, 162 and 243,
  // so the ends at 60, 140 and 230 fall in the first, second and third part.
  if (scene == "song-paint1") return {{0, tunePic(2), {{1, 60}}}, {0, blank, {}}};
  if (scene == "song-paint2") return {{0, tunePic(2), {{1, 140}}}, {0, blank, {}}};
  if (scene == "song-paint3") return {{0, tunePic(2), {{1, 230}}}, {0, blank, {}}};
  // The three-track song for scene names not handled above, including the one behind the dialogs.
  std::vector<TrackArt> song = {{0, tunePic(4), {{1, 240}}}, {0, tunePic(1), {{21, 240}}}, {0, tunePic(6), {{41, 120}, {161, 240}}}};
  // The third track becomes an audio track. Its blank picture isn't shown, since an audio row
  // draws the record button instead.
  if (scene == "song-audio") song[2] = {1, blank, {{61, 140}}};
  return song;
}

}  // namespace

TutorialFrame DrawTutorialFrame(const std::string& scene, const std::string& target, const SceneArt& art) {
  Scene s;
  // "songlist" starts with "song" as well. It matches no special case in SongTracks, so the full
  // song stands behind that dialog like behind the others.
  const bool onSong = scene.rfind("song", 0) == 0;
  const int tool = scene.rfind("song-paint", 0) == 0 ? 1 : 0;
  DrawSongWindow(s, SongTracks(art, onSong ? scene : "song"), scene == "song-empty" ? "Untitled" : "Tolvi", tool);
  if (scene == "tunes") DrawTuneWindow(s, art, 0, {}, false);
  else if (scene == "tunes-chosen") DrawTuneWindow(s, art, 3, {1, 3, 5, 7, 9, 11, 13, 15}, false);
  else if (scene == "tunes-new") DrawTuneWindow(s, art, 0, {}, true);
  else if (scene == "tunes-on") DrawTuneWindow(s, art, 0, {1, 5, 9, 13}, true);
  else if (scene == "beats") DrawBeatWindow(s, art);
  else if (scene == "songlist") DrawSongList(s);
  else if (scene == "title") DrawTitleDialog(s);
  else if (scene == "addaudio") DrawAddAudio(s);
  else if (scene == "recorder") DrawRecorder(s);
  else if (!onSong) throw std::runtime_error("unknown tutorial scene \"" + scene + "\"");
  auto it = s.places.find(target);
  // A target that the scene didn't record stops the run, so a renamed button or a wrong scene
  // can't yield a frame without its mark.
  if (it == s.places.end()) throw std::runtime_error("scene \"" + scene + "\" shows no \"" + target + "\"");

  // Mark the target: an orange ring around it and a pointing arrow beside it.
  const QRectF t = it->second;
  // Switched on only now, for the ring and arrow; the windows above are drawn without smoothing.
  s.p.setRenderHint(QPainter::Antialiasing, true);
  s.p.setPen(QPen(QColor(255, 120, 0), 4));
  s.p.setBrush(Qt::NoBrush);
  // The ring's line is centred 5 pixels outside the target and 4 wide, so it covers 3 to 7 pixels
  // out and leaves the target itself clear.
  s.p.drawRoundedRect(t.adjusted(-5, -5, 5, 5), 8, 8);
  const QPointF tip(t.right() + 4, t.bottom() + 4);
  QPainterPath arrow;
  arrow.moveTo(tip);
  arrow.lineTo(tip + QPointF(10, 26));
  arrow.lineTo(tip + QPointF(15, 18));
  arrow.lineTo(tip + QPointF(26, 28));
  arrow.lineTo(tip + QPointF(30, 24));
  arrow.lineTo(tip + QPointF(19, 14));
  arrow.lineTo(tip + QPointF(27, 10));
  arrow.closeSubpath();
  s.p.setPen(QPen(Qt::black, 1.5));
  s.p.setBrush(kSun);
  s.p.drawPath(arrow);
  // Painting has to be finished before the canvas is read for scaling.
  s.p.end();

  constexpr double kScale = 640.0 / kWidth;
  TutorialFrame frame;
  frame.picture = s.canvas.scaled(640, 480, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QRectF r(t.left() * kScale, t.top() * kScale, t.width() * kScale, t.height() * kScale);
  const int x0 = static_cast<int>(std::floor(r.left())), y0 = static_cast<int>(std::floor(r.top()));
  // Rounds outwards so that the rectangle holds the whole scaled target. "Track1Part1" lies at
  // 151, 299 with size 243 × 32; its edges scale to about 109.8 and 286.5 across and 217.5 and
  // 240.7 down, which gives x = 109, y = 217, width 178, height 24. The ring and arrow aren't part
  // of it.
  frame.target = QRect(x0, y0, static_cast<int>(std::ceil(r.right())) - x0, static_cast<int>(std::ceil(r.bottom())) - y0);
  return frame;
}

}  // namespace composercontent
