// composercontent: makes the composer's installed content, the "Pimb" folder beside the program,
// from the project's own sources: synthesised beats with their pictures, the Stars folder's
// pictures and star tunes, the tunes of resources/composer/tunes.txt, the sample song "Tolvi",
// and the tutorial's script, pictures and spoken narration (espeak-ng). Every file is written
// through the composer's own engine where it has a writer, read back with its reader, and given
// one fixed time (1 Dec 2010, 12:00:00 local), so two builds make the same bytes.
//
//   composercontent --resources DIR --out DIR [--stamp FILE]
//
// Fails (exit 1) with a message naming the file, the beat, the tune or the store at fault.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "Content.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::string resources, out, stamp;
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--resources") resources = argv[++i];
    else if (a == "--out") out = argv[++i];
    else if (a == "--stamp") stamp = argv[++i];
  }
  if (resources.empty() || out.empty()) {
    std::fprintf(stderr, "usage: composercontent --resources DIR --out DIR [--stamp FILE]\n");
    return 1;
  }
  // Qt looks into the session's runtime folder as it starts and, when XDG_RUNTIME_DIR is not set,
  // makes one in the system's temporary folder. The tool brings its own, beside its output, so it
  // writes nothing outside the folders it makes.
  const fs::path runtime = fs::absolute(out).lexically_normal().string() + ".runtime";
  int status = 0;
  try {
    fs::remove_all(runtime);
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    composercontent::MakeContent(resources, out);
    if (!stamp.empty()) composercontent::WriteStamp(stamp);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "composercontent: %s\n", e.what());
    status = 1;
  }
  std::error_code ignored;
  fs::remove_all(runtime, ignored);
  return status;
}
