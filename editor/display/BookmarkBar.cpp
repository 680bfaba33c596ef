// The bookmark bar: the visible file's bookmarks drawn over its channel pictures as mountains
// rising from the bookmark band (with the column map the mouse lookup reads) or as dotted
// outlines over the waveform, and the usage hints of a run's 31st to 40th call.
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "editor/controls/skins/SkinFont.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/BookmarkColumnMap.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/display/DisplayMod.h"
#include "editor/display/DisplayShared.h"
#include "editor/store/document/FileMemoClass.h"

namespace editor::display {

namespace {

using editor::core::BookmarkRec;
using editor::core::MonkSlot;

constexpr int32_t kHintFrom = 30, kHintTo = 40;
// Pixels a point bookmark is taken to cover: it has no width of its own, and this value serves the
// visibility test, the label's centre and the dotted flag.
constexpr double kFlagWidth = 10;

// The remark's lines (split at CR LF).
std::vector<QString> RemarkLines(const std::string& remark) {
  std::vector<QString> lines;
  // Splitting an empty string would yield one empty line, which would then print as a blank row.
  if (remark.empty()) return lines;
  for (const QString& l : QString::fromStdString(remark).split(QStringLiteral("\r\n"))) lines.push_back(l);
  return lines;
}

}  // namespace

// Bookmark indexes start at 1. Style 1 rebuilds the column map together with the picture, style 2
// empties it, and with another style nothing is drawn and the map stays as it was. The hints at
// the end are handled for each style.
void DisplayMod::DrawBookmarkBar() {
  MonkSlot* slot = Shown();
  if (!slot) return;
  const auto& settings = editor::core::Settings();
  const int32_t channels = slot->FileMemo->WavFmtChannel == 2 ? 2 : 1;
  const int32_t w = Px(Wave_Pic[1].Width());
  const double b = slot->BookmarkBandBottom, h = slot->BookmarkBandHeight;
  const double pps = slot->PixelsPerSample;
  // Element 0 of the list is a placeholder, so size - 1 is the highest usable index. An empty list
  // gives -1, which is why the order vector below is sized with max(count, 0).
  const int32_t count = std::min<int32_t>(slot->BookmarkCount, static_cast<int32_t>(slot->BookmarkList.size()) - 1);
  const QFont font = editor::controls::skins::SkinFont({"Verdana", 8.25, false});
  const QFontMetrics metrics(font);

  // Name (and remark lines) with their left edge at Left and the name's top at Top.
  auto label = [&](const BookmarkRec& bm, double left, double top) {
    for (int32_t k = 1; k <= channels; ++k) {
      Surface& pic = Wave_Pic[static_cast<size_t>(k)];
      pic.CurrentX = left;
      pic.CurrentY = top;
      Print(pic, QString::fromStdString(bm.Name));
      if (!settings.BmRemarkVis) continue;
      for (const QString& line : RemarkLines(bm.Remark)) {
        // Just the left edge is set again; the row of a remark line depends on the CurrentY that
        // Print leaves behind.
        pic.CurrentX = left;
        Print(pic, line);
      }
    }
  };
  // The cast makes the subtraction run in floating point. Position 1500 with ViewStart 1000 and
  // 0.5 pixels per sample gives x = 250; a bookmark before the view gives a negative x.
  auto x1Of = [&](const BookmarkRec& bm) { return (static_cast<double>(bm.PositionFrom) - slot->ViewStart) * pps; };
  auto x2Of = [&](const BookmarkRec& bm) { return (static_cast<double>(bm.PositionTo) - slot->ViewStart) * pps; };

  auto& map = editor::core::BookmarkColumnMapOf();
  if (settings.BmStyle == 1) {
    // The map must be reset before the first column is recorded, because record indexes it
    // directly for columns 0 to w.
    map.Reset(w);
    BookmarkBarExtent = w;
    std::vector<int32_t> order(static_cast<size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 1);
    // Taller mountains are drawn first so that lower ones stay visible in front of them. The map
    // entries are pushed in the same order, so the last entry of a column is the front one.
    // Heights 80, 50, 80 give the order 1, 3, 2; the stable sort keeps list order between equals.
    std::stable_sort(order.begin(), order.end(), [&](int32_t l, int32_t r) {
      return slot->BookmarkList[static_cast<size_t>(l)].Height > slot->BookmarkList[static_cast<size_t>(r)].Height;
    });
    auto record = [&](int32_t index, double x, double top) {
      const int32_t column = Px(x);
      if (column < 0 || column > w) return;
      map.BookmarkColumnMap[static_cast<size_t>(column)].push_back({index, Px(top)});
    };
    for (int32_t index : order) {
      const BookmarkRec& bm = slot->BookmarkList[static_cast<size_t>(index)];
      double f = bm.Height / 100.0;
      // A height of zero is raised to a tenth of the band, otherwise the mountain would have no
      // area to see or hit.
      if (f == 0) f = 0.1;
      const bool range = bm.PositionFrom < bm.PositionTo;
      const double x1 = x1Of(bm), x2 = range ? x2Of(bm) : x1 + kFlagWidth;
      // The third case catches a range that starts before the view and ends after it, where
      // neither end is in the picture.
      const bool inside = (x1 >= 0 && x1 <= w) || (x2 >= 0 && x2 <= w) || (x1 <= 0 && x2 >= w);
      if (!inside) continue;
      const QRgb colour = FromColorValue(bm.Color);
      auto column = [&](double x, double top) {
        for (int32_t k = 1; k <= channels; ++k) FillBox(Wave_Pic[static_cast<size_t>(k)].Image, x, top, x, b, colour);
        record(index, x, top);
      };
      const double peak = b - h * f;
      if (range) {
        const double half = (x2 - x1) / 2;
        // Clipping to the picture before the loop keeps the work to about one step per visible
        // column, even when the range is far wider than the view.
        for (double x = std::max(x1, 0.0); x <= std::min(x2, static_cast<double>(w)); x += 1) {
          // u runs from -1 at the left end to 1 at the right, which makes the outline half an
          // ellipse. With x1 = 100 and x2 = 300, x = 150 gives u = -0.5 and about 87% of the peak
          // height. The max below keeps rounding from handing sqrt a negative number.
          const double u = (x - x1) / half - 1;
          column(x, b - h * f * std::sqrt(std::max(0.0, 1 - u * u)));
        }
      } else {
        column(x1, peak);
        column(x1 + 1, peak);
      }
      const double mid = range ? (x1 + x2) / 2 : x1 + kFlagWidth / 2;
      if (mid > 0 && mid <= w)
        label(bm, mid - Px(metrics.horizontalAdvance(QString::fromStdString(bm.Name))) / 2.0, peak);
    }
  } else if (settings.BmStyle == 2) {
    // Drops the columns of an earlier style 1 drawing, which would no longer match the picture.
    map.Reset(0);
    const double c = slot->WaveCenterY, wh = slot->WaveHeight;
    for (int32_t index = 1; index <= count; ++index) {
      const BookmarkRec& bm = slot->BookmarkList[static_cast<size_t>(index)];
      const double f = bm.Height / 100.0;
      // The outline is centred on the waveform: centre 100, wave height 160 and Height 50 give
      // rows 60 and 140.
      const int top = Px(c - wh / 2 * f), bottom = Px(c + wh / 2 * f);
      const bool range = bm.PositionFrom < bm.PositionTo;
      const double x1 = x1Of(bm);
      double x2 = x1 + kFlagWidth;
      // A point bookmark narrows by 10 rows at top and bottom over its flag width and gets no
      // closing vertical line. A range instead ends at 90% of its height, rows 64 and 136 in the
      // example above.
      int endTop = top + 10, endBottom = bottom - 10;
      if (range) {
        x2 = x2Of(bm);
        endTop = Px(c - wh * 0.9 / 2 * f);
        endBottom = Px(c + wh * 0.9 / 2 * f);
      }
      label(bm, x1 + 1, top + 8);
      const QRgb colour = FromColorValue(bm.Color);
      for (int32_t k = 1; k <= channels; ++k) {
        QImage& img = Wave_Pic[static_cast<size_t>(k)].Image;
        DrawStyledLine(img, x1, top, x1, bottom, colour, Qt::DotLine);
        if (range) DrawStyledLine(img, x2, endTop, x2, endBottom, colour, Qt::DotLine);
        DrawStyledLine(img, x1, top, x2, endTop, colour, Qt::DotLine);
        DrawStyledLine(img, x1, bottom, x2, endBottom, colour, Qt::DotLine);
      }
    }
  }

  BookmarkHints.clear();
  if (BookmarkHintCount >= kHintTo) return;
  // The call is counted within this test: the 31st raises the count from 30 to 31 and prints, the
  // 40th raises it to 40 and is the last to get here. The list was cleared first, so it is empty
  // whenever nothing is printed.
  if (++BookmarkHintCount <= kHintFrom) return;
  Surface& first = Wave_Pic[1];
  first.CurrentX = 0;
  first.CurrentY = settings.FrqScaleVisible ? kFreqBand : 0;
  BookmarkHintTop = static_cast<int>(first.CurrentY);
  if (count > 0)
    BookmarkHints = {QStringLiteral(" Move mouse over bookmark and over small box on it for bookmark buttons."),
                     QStringLiteral(" Press 'S' to select a bookmark.")};
  else
    BookmarkHints = {QStringLiteral(" No bookmark is found - to show here."),
                     QStringLiteral(" Make a selection and press 'B' to add a bookmark.")};
  BookmarkHints.push_back(QStringLiteral(" Press 'M' to manage bookmark."));
  for (const QString& line : BookmarkHints) Print(first, line);
}

// The answer comes from the map of the last DrawBookmarkBar call, so the bar has to be redrawn
// after bookmarks or the view change. Rows outside the band are rejected here; x is passed on
// unchecked.
int32_t DisplayMod::BookmarkAt(double x, double y) const {
  MonkSlot* slot = Shown();
  if (!slot || slot->BookmarkCount <= 0) return 0;
  const double b = slot->BookmarkBandBottom, h = slot->BookmarkBandHeight;
  if (y < b - h || y > b) return 0;
  return editor::core::BookmarkColumnMapOf().HitAt(x, y, slot->BookmarkCount);
}

}  // namespace editor::display
