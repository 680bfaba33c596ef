// QuilvatoneAudioEditorDll: the editor's playback component, a program without windows that the
// editor starts with its end of a socket pair ("--rpc-fd N"). It serves one PlayDllClass and ends
// 300 ms after the editor releases it or goes away.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include "platform/rpc/ServerProcess.h"
#include "platform/system/File.h"
#include "playback/PlayDllServer.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  platform::system::IgnoreFileSizeSignal();
  const int fd = platform::rpc::DescriptorFromArguments(argc, argv);
  if (fd < 0) {
    std::fprintf(stderr,
                 "QuilvatoneAudioEditorDll is started by the audio editor, not by hand.\n");
    return 2;
  }
  playback::PlayDllServer server(fd, std::make_unique<playback::PlayDllClass>());
  server.OnEnd = [&app] { QTimer::singleShot(300, &app, [&app] { app.exit(0); }); };
  return app.exec();
}
