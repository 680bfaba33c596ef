// A second editor for the clipboard tests: the application core's copy and paste in a process of
// its own, with its own block store and instance folder, sharing the test's clipboard file.
// Usage: qv_clip_peer <instance folder> <clipboard file>. Commands, one a line on standard input;
// each reply ends with the line "end":
//   answer yes|no                 the answer to the next question
//   copy <code> <bits> <rate> <n> <base>
//                                 copies N samples per channel, left Base + i % 1000 and right its
//                                 negative (i from 0); replies "copy 1|0"
//   paste <code> [<rate> <bits>]  pastes (with a target format when given); replies "paste 1|0",
//                                 then "left"/"right" and "kinds"-lines of each output filled
//   quit                          withdraws its clip, deletes its swap files and ends
// Every message shown is replied as "message <title>|<text>".
#include <QCoreApplication>
#include <cstdint>
#include <filesystem>
#include <deque>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editor/core/Clipboard.h"
#include "editor/core/base/TempFolders.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "fakes/FileClipboard.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Messages.h"

namespace {

using editor::store::BlkCarrBuffClass;

class PrintedMessages final : public platform::ui::MessagePresenter {
 public:
  std::deque<bool> answers;
  platform::ui::MsgAnswer Show(const std::string& text, const std::string& title, platform::ui::MsgButtons buttons,
                               platform::ui::MsgIcon) override {
    std::string t = text;
    for (size_t p; (p = t.find("\r\n")) != std::string::npos;) t.replace(p, 2, "|");
    std::cout << "message " << title << "|" << t << "\n";
    if (buttons != platform::ui::MsgButtons::YesNo) return platform::ui::MsgAnswer::Ok;
    const bool yes = !answers.empty() && answers.front();
    if (!answers.empty()) answers.pop_front();
    return yes ? platform::ui::MsgAnswer::Yes : platform::ui::MsgAnswer::No;
  }
};

std::unique_ptr<BlkCarrBuffClass> Channel(int32_t n, int32_t base, int32_t sign) {
  std::vector<int16_t> samples(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) samples[static_cast<size_t>(i)] = static_cast<int16_t>(sign * (base + i % 1000));
  auto c = std::make_unique<BlkCarrBuffClass>();
  c->BuffBlocksPutFresh({0, editor::store::Store().BlockNewFrom(samples.data(), n, 1)});
  return c;
}

void Print(const char* name, const std::unique_ptr<BlkCarrBuffClass>& buffer) {
  if (!buffer || buffer->WaveINos == 0) return;
  std::cout << name;
  for (int32_t p = 1; p <= buffer->WaveINos; ++p) std::cout << " " << buffer->WaveLR(p);
  std::cout << "\nkinds";
  std::vector<int32_t> ids;
  buffer->BuffBlocksGet(ids);
  for (size_t i = 1; i < ids.size(); ++i)
    std::cout << " " << static_cast<int32_t>(buffer->Store().Block(ids[i]).Kind);
  std::cout << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  QCoreApplication app(argc, argv);
  editor::core::InstanceTempFolder = argv[1];
  editor::core::TempBaseFolder = std::filesystem::path(argv[1]).parent_path().string();
  editor::core::MemoryBudget = 10'000'000;
  editor::store::InstallStore(std::make_unique<editor::store::BlockStore>(argv[1], 10'000'000));
  platform::ui::Clipboards::Install(std::make_unique<qvtest::FileClipboard>(argv[2]));
  auto messages = std::make_unique<PrintedMessages>();
  PrintedMessages& printed = *messages;
  platform::ui::Messages::Install(std::move(messages));
  platform::ui::Randoms::Get().Seed(7);

  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    if (command == "answer") {
      std::string a;
      in >> a;
      printed.answers.push_back(a == "yes");
    } else if (command == "copy") {
      int32_t code = 0, bits = 16, rate = 44100, n = 0, base = 0;
      in >> code >> bits >> rate >> n >> base;
      auto l = Channel(n, base, 1), r = Channel(n, base, -1);
      std::cout << "copy " << editor::core::CopyToClipboard(code, bits, rate, l.get(), r.get()) << "\n";
    } else if (command == "paste") {
      int32_t code = 0;
      in >> code;
      std::optional<editor::core::ClipTarget> target;
      editor::core::ClipTarget t;
      if (in >> t.Rate >> t.Bits) target = t;
      std::unique_ptr<BlkCarrBuffClass> l, r;
      std::cout << "paste " << editor::core::PasteFromClipboard(l, r, code, target) << "\n";
      Print("left", l);
      Print("right", r);
    } else if (command == "quit") {
      editor::core::ReleaseClipboardClip();
      editor::store::Store().BlockStoreShutdown();
      std::cout << "end" << std::endl;
      return 0;
    }
    std::cout << "end" << std::endl;
  }
  return 0;
}
