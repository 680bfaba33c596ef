#pragma once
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

class QSocketNotifier;

namespace platform::rpc {

// The client side of one object of a local server: creating it starts the server program and
// checks its identity; calls are synchronous; the server's events are delivered to OnEvent on the
// thread that created the client: while a call waits for its reply, and otherwise from the Qt
// event loop through a socket notifier (when a QCoreApplication exists). A handler may make calls
// of its own and may run a nested event loop (a message box); each event is acknowledged when
// its handler returns. Not thread-safe: use it from one thread.
class LocalServerClient {
 public:
  // Event N with its arguments, which the handler may change (they go back in the
  // acknowledgement).
  using EventHandler = std::function<void(uint16_t event, std::vector<Value>& args)>;

  // Starts Program (see StartServerProcess) and performs the handshake. Throws RpcError
  // (kErrCannotCreate) with the system's text when the program cannot be started, with the
  // server's text when it refuses the identity, and "Server execution failed" when it ends or
  // stays silent for HandshakeTimeoutMs instead of identifying itself.
  LocalServerClient(const std::string& program, InterfaceDescription iface, EventHandler onEvent,
                    const std::vector<std::string>& extraArgs = {}, int handshakeTimeoutMs = 10000);
  // Releases the object (see Release) and reaps the server in the background.
  ~LocalServerClient();
  LocalServerClient(const LocalServerClient&) = delete;
  LocalServerClient& operator=(const LocalServerClient&) = delete;

  // Calls member N with Args (in the member's argument types). Returns the reply: the result
  // first when the member has one, then every argument as the server left it. Throws RpcError:
  // the server's number and text for an error frame, kErrServerUnavailable once the connection
  // is lost (for this and every later call), kErrTypeMismatch for arguments of the wrong types.
  // A server that stays silent for the call timeout while a call waits (no reply, no event, no
  // byte taken of the call) is taken for hung: the connection is ended as lost and the server
  // process is killed.
  std::vector<Value> Call(uint16_t member, const std::vector<Value>& args);

  static constexpr int kDefaultCallTimeoutMs = 30000;
  // How long a waiting call bears the server's silence; below 0 for ever. Time spent in this
  // side's own event handlers does not count.
  void SetCallTimeout(int timeoutMs) { callTimeoutMs_ = timeoutMs; }
  int CallTimeout() const { return callTimeoutMs_; }

  // Tells the server that the object is released and closes this end. Later calls fail with
  // kErrServerUnavailable. Events that the server raises after this are not delivered.
  void Release();
  bool Connected() const { return conn_ && conn_->Open(); }

  int ServerPid() const { return pid_; }
  // Waits up to TimeoutMs for the server process to end (see WaitProcessExit).
  bool WaitServerExit(int timeoutMs, int* exitCode = nullptr);

  const InterfaceDescription& Interface() const { return iface_; }

 private:
  // The answer to call Id; nothing when the server stayed silent for SilenceMs (below 0: waits
  // for ever). Throws the lost error when the connection ends first.
  std::optional<Frame> Await(uint32_t id, int silenceMs);
  // Ends a server that stopped answering: closes the connection and kills and reaps the process.
  void AbandonServer();
  // Handles one buffered frame; false when none is complete.
  bool PumpOne();
  void DeliverEvent(const Frame& f);
  void OnReadable();
  void DeliverLeftoversLater();
  [[noreturn]] void ThrowLost() const;

  InterfaceDescription iface_;
  EventHandler onEvent_;
  std::unique_ptr<Connection> conn_;
  std::unique_ptr<QSocketNotifier> notifier_;
  int pid_ = -1;
  int callTimeoutMs_ = kDefaultCallTimeoutMs;
  bool reaped_ = false;
  uint32_t nextId_ = 1;
  std::set<uint32_t> pending_;
  std::map<uint32_t, Frame> answered_;
};

}  // namespace platform::rpc
