#pragma once
// Header only; the including test defines QV_CLIP_PEER (the qv_clip_peer program) and links
// Qt6::Core. A second editor for clipboard tests, driven over its standard input.
#include <QProcess>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace qvtest {

// A second editor in its own process over the same clipboard file.
class ClipPeerProcess {
 public:
  ClipPeerProcess(const std::string& programFolder, const std::string& clipFile) {
    std::filesystem::copy_file(QV_CLIP_PEER, programFolder + "/qv_clip_peer",
                               std::filesystem::copy_options::overwrite_existing);
    instance_ = qvtest::MakeTempSubdir("peer");
    process_.start(QString::fromStdString(programFolder + "/qv_clip_peer"),
                   {QString::fromStdString(instance_), QString::fromStdString(clipFile)});
    started_ = process_.waitForStarted(10000);
  }
  ~ClipPeerProcess() {
    if (process_.state() != QProcess::NotRunning) {
      Ask("quit");
      process_.waitForFinished(10000);
    }
  }
  // Sends a command; the reply lines before "end".
  std::vector<std::string> Ask(const std::string& command) {
    std::vector<std::string> reply;
    if (!started_) return reply;
    process_.write((command + "\n").c_str());
    process_.waitForBytesWritten(10000);
    for (;;) {
      while (!process_.canReadLine())
        if (!process_.waitForReadyRead(20000)) return reply;
      const std::string line = process_.readLine().trimmed().toStdString();
      if (line == "end") return reply;
      reply.push_back(line);
    }
  }
  const std::string& Instance() const { return instance_; }

 private:
  QProcess process_;
  std::string instance_;
  bool started_ = false;
};

}  // namespace qvtest
