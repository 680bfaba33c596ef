// skingen: draws every picture of the skin stores into PNG files and writes the resource
// collection file that compiles them into the programs.
//
//   skingen --out DIR [--sheet FILE]
//
// DIR/<store>/<name>.png for each entry of each store's table (opaque, at the table's pixel
// size), DIR/<store>/<name>.pointer.png for the entries that carry a mouse pointer (32 × 32,
// transparent around the shape), DIR/<store>/<list>/<index>.png for image lists, and
// DIR/skins.qrc listing them all under the same paths. --sheet writes a contact sheet of every
// picture with its name and size. Fails (exit 1) when a table row has no recipe or a recipe draws
// the wrong size.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "ContactSheet.h"
#include "Recipes.h"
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

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QString outDir, sheetPath;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == "--out") outDir = args[++i];
    else if (args[i] == "--sheet") sheetPath = args[++i];
  }
  if (outDir.isEmpty()) return Fail("usage: skingen --out DIR [--sheet FILE]");

  skingen::RecipeBook book;
  skingen::AddButtonRecipes(book);
  skingen::AddRecordingRecipes(book);
  skingen::AddIconRecipes(book);
  skingen::AddMarkRecipes(book);
  skingen::AddListRecipes(book);
  skingen::AddMeterRecipes(book);
  skingen::AddEqualizerRecipes(book);
  skingen::AddPanelRecipes(book);
  skingen::AddWindowRecipes(book);
  skingen::AddWaveEditorRecipes(book);
  skingen::AddFileTabRecipes(book);
  skingen::AddPlayerRecipes(book);
  skingen::AddColorSchemeRecipes(book);

  Output out{QDir(outDir), {}};
  if (!QDir().mkpath(outDir)) return Fail("cannot make " + outDir);
  std::vector<skingen::SheetItem> sheet, pointers;

  for (std::string_view store : editor::controls::SkinStores()) {
    for (const SkinEntry& e : editor::controls::SkinStoreEntries(store)) {
      const skingen::Recipe* recipe = book.Find(store, e.name);
      if (!recipe) return Fail("no recipe for " + Str(store) + "/" + Str(e.name));
      QImage img = (*recipe)(e.widthPx, e.heightPx).convertToFormat(QImage::Format_RGB32);
      if (img.width() != e.widthPx || img.height() != e.heightPx)
        return Fail(QString("%1/%2 drawn at %3 × %4").arg(Str(store), Str(e.name)).arg(img.width()).arg(img.height()));
      if (!out.Save(Str(store) + "/" + Str(e.name) + ".png", img)) return Fail("cannot write " + Str(e.name));
      sheet.push_back({Str(store) + " · " + Str(e.group), Str(e.name), img});
      if (e.hasPointer) {
        const skingen::Recipe* pointer = book.FindPointer(store, e.name);
        if (!pointer) return Fail("no pointer recipe for " + Str(e.name));
        const QImage cursor = (*pointer)(32, 32).convertToFormat(QImage::Format_ARGB32);
        if (cursor.size() != QSize(32, 32)) return Fail("pointer of " + Str(e.name) + " is not 32 × 32");
        if (!out.Save(Str(store) + "/" + Str(e.name) + ".pointer.png", cursor)) return Fail("cannot write pointer");
        pointers.push_back({"Mouse pointers", Str(e.name) + " (pointer)", cursor, true, e.hotX, e.hotY});
      }
    }
  }
  int index = 0;
  for (const auto& item : editor::controls::UserGuideImgList()) {
    ++index;
    const skingen::Recipe* recipe = book.FindListPicture(item.list, item.key);
    if (!recipe) return Fail("no recipe for image list picture " + Str(item.key));
    const QImage img = (*recipe)(item.widthPx, item.heightPx).convertToFormat(QImage::Format_RGB32);
    if (img.width() != item.widthPx || img.height() != item.heightPx) return Fail("wrong size: " + Str(item.key));
    if (!out.Save(QString("ResourceFrm/%1/%2.png").arg(Str(item.list)).arg(index), img))
      return Fail("cannot write " + Str(item.key));
    sheet.push_back({"ResourceFrm · " + Str(item.list), Str(item.key), img});
  }

  sheet.insert(sheet.end(), pointers.begin(), pointers.end());

  QFile qrc(out.root.filePath("skins.qrc"));
  if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return Fail("cannot write skins.qrc");
  QTextStream s(&qrc);
  s << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
  for (const QString& f : out.files) s << "  <file>" << f << "</file>\n";
  s << "</qresource>\n</RCC>\n";
  s.flush();
  qrc.close();

  if (!sheetPath.isEmpty()) {
    QDir().mkpath(QFileInfo(sheetPath).path());
    if (!skingen::MakeContactSheet(sheet).save(sheetPath, "PNG")) return Fail("cannot write " + sheetPath);
  }
  return 0;
}
