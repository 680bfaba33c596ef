// The tab menu's pictograms drawn alone, without their captions, in one colour: every item has
// one, items that run different commands never look alike, and the items that run one command
// from two groups look the same.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <map>
#include <string>
#include <vector>

#include "Pictograms.h"
#include "editor/controls/SkinCatalog.h"
#include "editor/controls/TabMenuDesign.h"
#include "editor/tabmenu/TabMenuModel.h"

namespace {

using skingen::Pictogram;

struct Entry {
  std::string name;     // "Home: Open"
  std::string command;  // what a click runs
  Pictogram id;
};

// One command applied to the current file and to many files is the same command for the eye.
std::string Command(int group, const std::string& caption) {
  const auto* c = editor::tabmenu::FindMenuCommand(group, caption);
  if (!c) return "none: " + caption;
  static const std::map<std::string, std::string> kBatch = {{"BatchEqualize 0", "Equalize_Mnu(0)"},
                                                             {"BatchEqualize 1", "Equalize_Mnu(1)"},
                                                             {"BatchStretchShrink", "EffectStretchShrink"}};
  const auto batch = kBatch.find(c->Action);
  const std::string action = batch == kBatch.end() ? c->Action : batch->second;
  return action + " / " + std::to_string(c->extra);
}

std::vector<Entry> Entries() {
  std::vector<Entry> out;
  const auto& design = editor::controls::TabMenuDesign();
  for (int g = 0; g < static_cast<int>(design.size()); ++g)
    for (int k = 0; k < design[static_cast<size_t>(g)].ItemCount; ++k) {
      const std::string& caption = design[static_cast<size_t>(g)].Items[static_cast<size_t>(k)].Caption;
      out.push_back({design[static_cast<size_t>(g)].Caption + ": " + caption, Command(g, caption),
                     skingen::TabMenuPictogram(g, k)});
    }
  static const char* const kQuickView[] = {"View Previous", "Zoom In", "Zoom Out", "View All", "View Selection", "Pan"};
  for (int k = 0; k < 6; ++k)
    out.push_back({std::string("Quick view: ") + kQuickView[k], std::string("quick view ") + kQuickView[k],
                   skingen::QuickViewPictogram(k)});
  return out;
}

// The pictogram alone, white on black, Side pixels square.
QImage Alone(Pictogram id, int side) {
  QImage img(side, side, QImage::Format_RGB32);
  img.fill(Qt::black);
  QPainter p(&img);
  skingen::DrawPictogram(p, QRectF(0, 0, side, side), id, skingen::DarkInk(Qt::white, Qt::black));
  return img;
}

// The pixels whose brightness differs by more than a quarter of the range.
int Differing(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64;
  return n;
}

TEST(Pictograms, EveryItemHasOneThatDrawsAShape) {
  for (const Entry& e : Entries()) {
    EXPECT_NE(e.id, Pictogram::None) << e.name;
    const QImage img = Alone(e.id, 32);
    int lit = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) lit += qGray(img.pixel(x, y)) > 128;
    EXPECT_GT(lit, 40) << e.name;
  }
}

// At the smallest size an item shows it (22 pixels, the short items of the Edit group) and at the
// usual one, two items that run different commands differ in a visible number of pixels.
TEST(Pictograms, ItemsThatRunDifferentCommandsLookDifferent) {
  const std::vector<Entry> entries = Entries();
  for (const auto& [side, least] : {std::pair{22, 10}, std::pair{32, 16}}) {
    std::vector<QImage> pictures;
    for (const Entry& e : entries) pictures.push_back(Alone(e.id, side));
    for (size_t i = 0; i < entries.size(); ++i)
      for (size_t j = i + 1; j < entries.size(); ++j) {
        if (entries[i].command == entries[j].command) continue;
        EXPECT_GE(Differing(pictures[i], pictures[j]), least)
            << entries[i].name << " and " << entries[j].name << " at " << side << " pixels";
      }
  }
}

TEST(Pictograms, ItemsThatRunOneCommandFromTwoGroupsLookTheSame) {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"Home: Equalizer", "Effects: Equaliser"},
      {"Home: Stretch/Shrink", "Effects: Stretch / Shrink"},
      {"Home: Band Pass/Stop Filter", "Effects: Band Pass/Stop filter"},
      {"View: View Bookmark", "Bookmark: Go to Bookmark"}};
  const std::vector<Entry> entries = Entries();
  auto find = [&](const std::string& name) {
    for (const Entry& e : entries)
      if (e.name == name) return e;
    ADD_FAILURE() << "no item " << name;
    return Entry{};
  };
  for (const auto& [a, b] : pairs) {
    const Entry ea = find(a), eb = find(b);
    EXPECT_EQ(ea.command, eb.command) << a << " and " << b;
    EXPECT_EQ(Alone(ea.id, 32), Alone(eb.id, 32)) << a << " and " << b;
  }
}

// Every tool button that shows a pictogram names a picture of the tool bars.
TEST(Pictograms, ToolButtonsShowThemUnderTheirOwnKeys) {
  std::vector<std::string> keys;
  for (const auto& k : editor::controls::ToolButtonMainImages()) keys.emplace_back(k.key);
  int shown = 0;
  for (const std::string& key : keys) shown += skingen::ToolButtonPictogram(key) != Pictogram::None;
  EXPECT_EQ(shown, 82);
  int group = -1;
  EXPECT_EQ(skingen::ToolButtonPictogram("Edit Paste Mix", &group), Pictogram::PasteMix);
  EXPECT_EQ(group, 1);
  EXPECT_EQ(skingen::ToolButtonPictogram("Play Stop"), Pictogram::None);
}

}  // namespace
