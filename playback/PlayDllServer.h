#pragma once
#include <memory>

#include "platform/rpc/Server.h"
#include "playback/PlayDllClass.h"

namespace playback {

// Serves one PlayDllClass to the editor over the descriptor the editor handed down: each call
// goes to the member of its number, by-reference arguments go back in the reply, and the class's
// MsgBoxOb becomes the event (dropped once the editor has released the object). Messages that
// code of the component shows through the message service travel the same way, with their title
// as Ttl (empty for the program's own title). When the editor releases the object or goes away,
// the class ends (Terminate) and OnEnd runs.
class PlayDllServer {
 public:
  PlayDllServer(int fd, std::unique_ptr<PlayDllClass> object);
  ~PlayDllServer();

  std::function<void()> OnEnd;
  PlayDllClass& Object() { return *object_; }

 private:
  std::unique_ptr<PlayDllClass> object_;
  std::unique_ptr<platform::rpc::LocalServer> server_;
};

}  // namespace playback
