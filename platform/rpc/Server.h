#pragma once
#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/rpc/Connection.h"
#include "platform/rpc/Values.h"

class QEventLoop;
class QSocketNotifier;

namespace platform::rpc {

// The server side of one object, on the thread of a Qt event loop. Calls are served one at a
// time in the order they arrive. An event waits for its acknowledgement in a nested event loop:
// meanwhile timers keep running and calls that arrive are served, so a client whose event
// handler calls back (or shows a message box while its timer calls) never deadlocks.
class LocalServer {
 public:
  // Serves member N: Args arrive in the member's types and may be changed (they all go back in
  // the reply). Returns the result for a member that has one. A thrown qv::ProjectError becomes
  // an error frame with its number and description; any other exception an error frame with
  // kErrAutomation and its text.
  using CallHandler = std::function<std::optional<Value>(uint16_t member, std::vector<Value>& args)>;

  // Takes Fd (from DescriptorFromArguments). Needs a QCoreApplication.
  LocalServer(int fd, InterfaceDescription iface, CallHandler onCall);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Runs once, from the event loop, after the client released the object or its end of the
  // socket closed, and after every call and event wait in progress has unwound.
  std::function<void()> OnEnd;

  // Sends event N and returns once the client's handler has returned, with Args as the handler
  // left them. False, at once, when the event is dropped: before the handshake, after the
  // release, or once the connection is lost.
  bool RaiseEvent(uint16_t event, std::vector<Value>& args);

  // True from the release or the end of the connection on.
  bool Ended() const { return ended_; }

 private:
  void OnReadable();
  void ProcessBuffered();
  void Handle(const Frame& f);
  void Serve(const Frame& f);
  void SendError(uint32_t id, uint16_t member, int number, const std::string& text);
  void End();
  void QuitWaits();
  void ScheduleEndWhenUnwound();

  InterfaceDescription iface_;
  CallHandler onCall_;
  std::unique_ptr<Connection> conn_;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::unique_ptr<QObject> context_;  // owner of queued work; gone with the server
  bool identified_ = false;
  bool ended_ = false;
  bool endScheduled_ = false;
  int depth_ = 0;  // calls being served plus event waits in progress
  uint32_t nextEventId_ = 1;
  std::map<uint32_t, std::string> acks_;  // acknowledged events and the arguments they returned
  std::vector<QEventLoop*> waits_;
};

}  // namespace platform::rpc
