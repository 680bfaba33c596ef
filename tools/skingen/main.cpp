// skingen: draws every picture of the skin stores into PNG files and writes the resource
// collection file that compiles them into the programs.
//
//   skingen [--set editor|composer] --out DIR [--sheet FILE]
//
// DIR/<store>/<name>.png for each entry of each store's table (opaque, at the table's pixel
// size), DIR/<store>/<name>.pointer.png for the entries that carry a mouse pointer (32 × 32,
// transparent around the shape), DIR/<store>/<list>/<index>.png for image lists, and
// DIR/skins.qrc listing them all under the same paths (the composer's under the prefix
// "/composer"). --sheet writes a contact sheet of every picture with its name and size. Fails
// (exit 1), naming the store and the key, when a table row has no recipe or a recipe draws the
// wrong size.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "ContactSheet.h"
#include "Recipes.h"
#include "composer/skins/tables/ComposerSkinCatalog.h"
#include "editor/controls/SkinCatalog.h"

namespace {

using editor::controls::SkinEntry;

QString Str(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

int Fail(const QString& message) {
  std::fprintf(stderr, "skingen: %s\n", qPrintable(message));
  return 1;
}

struct Output {
  QDir root;
  QStringList files;  // relative to root, for the .qrc
  bool Save(const QString& relative, const QImage& img) {
    const QString path = root.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    if (!img.save(path, "PNG")) return false;
    files << relative;
    return true;
  }
};

// One set of stores: their names, their rows and the book that draws them.
struct PictureSet {
  std::vector<std::string_view> stores;
  const std::vector<SkinEntry>& (*entries)(std::string_view);
  QString qrcPrefix;
  bool withUserGuideList = false;
};

// Draws every row of every store of Set; an empty text when all went well, else the failure.
QString DrawSet(const PictureSet& set, const skingen::RecipeBook& book, Output& out,
                std::vector<skingen::SheetItem>& sheet) {
  std::vector<skingen::SheetItem> pointers;
  for (std::string_view store : set.stores) {
    for (const SkinEntry& e : set.entries(store)) {
      const QString where = Str(store) + "/" + Str(e.name);
      const skingen::Recipe* recipe = book.Find(store, e.name);
      if (!recipe) return "no recipe for " + where;
      QImage img = (*recipe)(e.widthPx, e.heightPx).convertToFormat(QImage::Format_RGB32);
      if (img.width() != e.widthPx || img.height() != e.heightPx)
        return QString("%1 drawn at %2 × %3, not %4 × %5")
            .arg(where).arg(img.width()).arg(img.height()).arg(e.widthPx).arg(e.heightPx);
      if (!out.Save(where + ".png", img)) return "cannot write " + where;
      sheet.push_back({Str(store) + " · " + Str(e.group), Str(e.name), img});
      if (e.hasPointer) {
        const skingen::Recipe* pointer = book.FindPointer(store, e.name);
        if (!pointer) return "no pointer recipe for " + where;
        const QImage cursor = (*pointer)(32, 32).convertToFormat(QImage::Format_ARGB32);
        if (cursor.size() != QSize(32, 32)) return "pointer of " + where + " is not 32 × 32";
        if (!out.Save(where + ".pointer.png", cursor)) return "cannot write pointer of " + where;
        pointers.push_back({Str(store) + " · Mouse pointers", Str(e.name) + " (pointer)", cursor, true, e.hotX, e.hotY});
      }
    }
  }
  if (set.withUserGuideList) {
    int index = 0;
    for (const auto& item : editor::controls::UserGuideImgList()) {
      ++index;
      const skingen::Recipe* recipe = book.FindListPicture(item.list, item.key);
      if (!recipe) return "no recipe for image list picture " + Str(item.key);
      const QImage img = (*recipe)(item.widthPx, item.heightPx).convertToFormat(QImage::Format_RGB32);
      if (img.width() != item.widthPx || img.height() != item.heightPx) return "wrong size: " + Str(item.key);
      if (!out.Save(QString("ResourceFrm/%1/%2.png").arg(Str(item.list)).arg(index), img))
        return "cannot write " + Str(item.key);
      sheet.push_back({"ResourceFrm · " + Str(item.list), Str(item.key), img});
    }
  }
  sheet.insert(sheet.end(), pointers.begin(), pointers.end());
  return {};
}

bool WriteQrc(const Output& out, const QString& prefix) {
  QFile qrc(out.root.filePath("skins.qrc"));
  if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
  QTextStream s(&qrc);
  s << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"" << prefix << "\">\n";
  for (const QString& f : out.files) s << "  <file>" << f << "</file>\n";
  s << "</qresource>\n</RCC>\n";
  s.flush();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QString outDir, sheetPath, setName = "editor";
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == "--out") outDir = args[++i];
    else if (args[i] == "--sheet") sheetPath = args[++i];
    else if (args[i] == "--set") setName = args[++i];
  }
  if (outDir.isEmpty() || (setName != "editor" && setName != "composer"))
    return Fail("usage: skingen [--set editor|composer] --out DIR [--sheet FILE]");

  skingen::RecipeBook book;
  PictureSet set;
  if (setName == "editor") {
    skingen::AddEditorRecipes(book);
    set = {editor::controls::SkinStores(), &editor::controls::SkinStoreEntries, "/", true};
  } else {
    skingen::AddComposerRecipes(book);
    set = {composer::skins::ComposerSkinStores(), &composer::skins::ComposerStoreEntries, "/composer", false};
  }

  Output out{QDir(outDir), {}};
  if (!QDir().mkpath(outDir)) return Fail("cannot make " + outDir);
  std::vector<skingen::SheetItem> sheet;
  if (const QString failure = DrawSet(set, book, out, sheet); !failure.isEmpty()) return Fail(failure);
  if (!WriteQrc(out, set.qrcPrefix)) return Fail("cannot write skins.qrc");

  if (!sheetPath.isEmpty()) {
    QDir().mkpath(QFileInfo(sheetPath).path());
    if (!skingen::MakeContactSheet(sheet).save(sheetPath, "PNG")) return Fail("cannot write " + sheetPath);
  }
  return 0;
}
