#include "playback/PlayDllServer.h"

#include "editor/store/BlockStore.h"
#include "platform/ui/Messages.h"
#include "playback/interface/PlayDllInterface.h"
#include "playback/interface/PlayDllMembers.h"

namespace playback {

using platform::rpc::Value;

namespace {

// Shows a message by raising MsgBoxOb: the component has no window of its own.
class EventMessages final : public platform::ui::MessagePresenter {
 public:
  explicit EventMessages(PlayDllClass& object) : object_(object) {}
  platform::ui::MsgAnswer Show(const std::string& text, const std::string& title,
                               platform::ui::MsgButtons, platform::ui::MsgIcon) override {
    std::string msg = text, ttl = title;
    if (object_.MsgBoxOb) object_.MsgBoxOb(msg, ttl);
    return platform::ui::MsgAnswer::Ok;
  }

 private:
  PlayDllClass& object_;
};

}  // namespace

PlayDllServer::PlayDllServer(int fd, std::unique_ptr<PlayDllClass> object)
    : object_(std::move(object)) {
  // The store's own messages reach the editor as MsgBoxOb with an empty title.
  InstallComponentStore([this](const std::string& text) {
    std::string msg = text, ttl;
    if (object_->MsgBoxOb) object_->MsgBoxOb(msg, ttl);
  });
  server_ = std::make_unique<platform::rpc::LocalServer>(
      fd, PlayDllInterface(),
      [this](uint16_t member, std::vector<Value>& a) { return DispatchPlayDll(*object_, member, a); });
  object_->MsgBoxOb = [this](std::string& Msg, std::string& Ttl) {
    std::vector<Value> a{Msg, Ttl};
    if (server_->RaiseEvent(kMsgBoxOb, a)) {
      Msg = std::get<std::string>(a[0]);
      Ttl = std::get<std::string>(a[1]);
    }
  };
  // A message with no title of its own reaches the editor with an empty Ttl, so the editor's
  // box shows the editor's title.
  platform::ui::SetProgramTitle("");
  platform::ui::Messages::Install(std::make_unique<EventMessages>(*object_));
  server_->OnEnd = [this] {
    object_->Terminate();
    if (OnEnd) OnEnd();
  };
}

PlayDllServer::~PlayDllServer() {
  platform::ui::Messages::Install(nullptr);
  object_->MsgBoxOb = nullptr;
  server_.reset();
  object_.reset();  // lets go of the audio held in the store
  editor::store::InstallStore(nullptr);  // and of the store, whose messages came here
}

}  // namespace playback
