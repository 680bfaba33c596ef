// ScreenshotSheet <folder>: draws every PNG screenshot of the folder, sorted by name, on
// <folder>/contact-sheet.png with its name and size. Exit code 0 when the sheet was written or
// the folder holds no screenshot.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "ContactSheet.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // fonts need the application
  if (argc != 2) {
    std::fprintf(stderr, "usage: ScreenshotSheet <screenshot folder>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const QString sheetName = "contact-sheet.png";
  std::vector<skingen::SheetItem> items;
  for (const QString& file : folder.entryList({"*.png"}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
    if (file == sheetName) continue;
    QImage picture(folder.filePath(file));
    if (picture.isNull()) {
      std::fprintf(stderr, "ScreenshotSheet: cannot read %s\n", qPrintable(file));
      continue;
    }
    items.push_back({"Windows and controls", file.chopped(4), std::move(picture)});
  }
  if (items.empty()) {  // a run of tests that took none
    std::printf("ScreenshotSheet: no screenshots in %s\n", argv[1]);
    return 0;
  }
  skingen::SheetLayout layout;
  layout.title = "Screenshots";
  layout.legend = "name, width × height in pixels; small ones magnified, wide ones reduced";
  layout.width = 2000;
  layout.widest = 460;
  if (!skingen::MakeContactSheet(items, layout).save(folder.filePath(sheetName), "PNG")) {
    std::fprintf(stderr, "ScreenshotSheet: cannot write %s\n", qPrintable(folder.filePath(sheetName)));
    return 1;
  }
  return 0;
}
