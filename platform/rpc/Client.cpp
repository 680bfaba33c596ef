/*
 * Runs a server program as a child process and exchanges frames with it over a socket. The
 * constructor starts the process and compares identities; Call then sends a frame and stays in
 * Await, which alternates between PumpOne, handling one buffered frame, and Fill, reading more,
 * until its answer turns up. PumpOne files awaited answers in answered_ and passes events to the
 * handler, which may call the server again, so several Await loops can be nested on the stack and
 * share pending_ and answered_. Between calls the socket notifier drives the same PumpOne.
 */
#include "platform/rpc/Client.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <cstdio>

#include "platform/rpc/Handshake.h"
#include "platform/rpc/RpcError.h"
#include "platform/rpc/ServerProcess.h"

namespace platform::rpc {
namespace {

constexpr const char* kLostText = "The remote server machine does not exist or is unavailable";
constexpr const char* kExecFailedText = "Server execution failed";

}  // namespace

LocalServerClient::LocalServerClient(const std::string& program, InterfaceDescription iface,
                                     EventHandler onEvent,
                                     const std::vector<std::string>& extraArgs,
                                     int handshakeTimeoutMs)
    : iface_(std::move(iface)), onEvent_(std::move(onEvent)) {
  const ServerProcess started = StartServerProcess(program, extraArgs);
  pid_ = started.pid;
  conn_ = std::make_unique<Connection>(started.fd);

  Frame answer;
  bool silent = false;
  try {
    const uint32_t id = nextId_++;
    // The id has to be in pending_ before PumpOne sees the answer, because PumpOne drops answers
    // to ids that are not there.
    pending_.insert(id);
    conn_->Send(Frame{FrameKind::Hello, id, 0, EncodeIdentity(iface_.identity)});
    if (std::optional<Frame> f = Await(id, handshakeTimeoutMs)) {
      answer = std::move(*f);
    } else {
      answer = Frame{FrameKind::Error, id, 0, {}};
      silent = true;
    }
  } catch (const RpcError&) {
    // An Error frame made up here has no payload, so decoding it below fails and the general text
    // stays as the refusal.
    answer = Frame{FrameKind::Error, 0, 0, {}};
  }
  std::string refusal;
  if (answer.kind == FrameKind::Hello) {
    try {
      // The client compares the identities itself as well, so a Hello from a server of another
      // class is still refused.
      if (DecodeIdentity(answer.payload) != iface_.identity) refusal = "Class not registered";
    } catch (const RpcError&) {
      refusal = kExecFailedText;
    }
  } else if (answer.kind == FrameKind::Error) {
    refusal = kExecFailedText;
    try {
      auto v = DecodeValues(answer.payload, {ArgType::Long, ArgType::String});
      refusal = std::get<std::string>(v[1]);
    } catch (const RpcError&) {
    }
  } else {
    refusal = kExecFailedText;
  }
  if (!refusal.empty()) {
    // A server that refused ends when its socket closes; a program that never answered is not
    // one of ours and is ended.
    conn_->Close();
    // The destructor does not run for a constructor that throws, so the process has to be reaped
    // here. One that answered or hung up gets 2000 ms to end by itself, a silent one none.
    if (!WaitProcessExit(pid_, silent ? 0 : 2000)) {
      ::kill(pid_, SIGKILL);
      WaitProcessExit(pid_, -1);
    }
    reaped_ = true;
    throw RpcError(refusal, kErrCannotCreate);
  }

  if (QCoreApplication::instance()) {
    notifier_ = std::make_unique<QSocketNotifier>(conn_->Fd(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { OnReadable(); });
  }
  // Events may already have arrived with the handshake's answer.
  while (PumpOne()) {
  }
}

LocalServerClient::~LocalServerClient() {
  Release();
  if (!reaped_) ReapInBackground(pid_);
}

// Can be repeated: the second run finds no notifier and a closed connection. The notifier goes
// first, so that it never watches a closed descriptor.
void LocalServerClient::Release() {
  if (notifier_) notifier_->setEnabled(false);
  notifier_.reset();
  if (conn_ && conn_->Open()) {
    conn_->TrySend(Frame{FrameKind::Release, nextId_++, 0, {}});
    conn_->Close();
  }
}

bool LocalServerClient::WaitServerExit(int timeoutMs, int* exitCode) {
  // Once reaped, the process id may belong to another process, so it is not waited for again;
  // exitCode is then left untouched.
  if (reaped_) return true;
  reaped_ = WaitProcessExit(pid_, timeoutMs, exitCode);
  return reaped_;
}

void LocalServerClient::ThrowLost() const { throw RpcError(kLostText, kErrServerUnavailable); }

std::vector<Value> LocalServerClient::Call(uint16_t member, const std::vector<Value>& args) {
  const MemberSignature* sig = iface_.Member(member);
  if (!sig)
    throw RpcError("Object doesn't support this property or method", kErrUnknownMember);
  // The sizes are compared first, which keeps the index into the signature's arguments within
  // range.
  bool typesMatch = args.size() == sig->args.size();
  for (size_t i = 0; typesMatch && i < args.size(); ++i)
    typesMatch = TypeOf(args[i]) == sig->args[i];
  if (!typesMatch) throw RpcError("Type mismatch: arguments of " + sig->name, kErrTypeMismatch);
  if (!conn_ || !conn_->Open()) ThrowLost();

  const uint32_t id = nextId_++;
  pending_.insert(id);
  try {
    conn_->Send(Frame{FrameKind::Call, id, member, EncodeValues(args)}, callTimeoutMs_);
  } catch (...) {
    pending_.erase(id);
    // A frame over the size limit is refused before a byte is sent and leaves the connection open,
    // so the server lives on. Only a lost or stalled connection ends it.
    if (!conn_->Open()) AbandonServer();
    throw;
  }
  std::optional<Frame> reply = Await(id, callTimeoutMs_);
  if (!reply) {
    AbandonServer();
    ThrowLost();
  }
  const Frame answer = std::move(*reply);
  // Scheduled before the answer is decoded, because an Error frame leaves this method by throwing.
  DeliverLeftoversLater();
  if (answer.kind == FrameKind::Reply) return DecodeValues(answer.payload, sig->ReplyTypes());
  auto err = DecodeValues(answer.payload, {ArgType::Long, ArgType::String});
  throw RpcError(std::get<std::string>(err[1]), std::get<int32_t>(err[0]));
}

// Looks in answered_ before anything else on each round, since a nested call made by an event
// handler may already have read and filed this call's answer.
std::optional<Frame> LocalServerClient::Await(uint32_t id, int silenceMs) {
  using Clock = std::chrono::steady_clock;
  const auto window = std::chrono::milliseconds(silenceMs < 0 ? 0 : silenceMs);
  auto until = Clock::now() + window;
  for (;;) {
    if (auto it = answered_.find(id); it != answered_.end()) {
      Frame f = std::move(it->second);
      answered_.erase(it);
      return f;
    }
    if (PumpOne()) {
      // The server spoke (or an event handler of ours ran): its silence starts again.
      until = Clock::now() + window;
      continue;
    }
    // Tested only when no complete frame is buffered, so an answer that arrived just before the
    // server hung up is still returned.
    if (!conn_->Open()) break;
    int wait = -1;
    if (silenceMs >= 0) {
      // The cast rounds down: with 0.4 ms remaining, left is 0 and the wait ends instead of
      // spinning on Fill(0).
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      if (left <= 0) {
        pending_.erase(id);
        return std::nullopt;
      }
      wait = static_cast<int>(left);
    }
    conn_->Fill(wait);
  }
  pending_.erase(id);
  ThrowLost();
}

void LocalServerClient::AbandonServer() {
  // The notifier may be the caller further up (a handler's call): disabled, not destroyed.
  if (notifier_) notifier_->setEnabled(false);
  if (conn_) conn_->Close();
  // kill with 0 or -1 would signal a whole set of processes instead of one, hence the test of
  // pid_.
  if (reaped_ || pid_ <= 0) return;
  // Not yet reaped, so the id is still this server's even when it has ended already.
  ::kill(pid_, SIGKILL);
  // If the process is not gone after 5000 ms, reaped_ stays false and the destructor leaves it to
  // the background reaper.
  reaped_ = WaitProcessExit(pid_, 5000);
}

// True means that input was consumed, even if it was only a malformed frame, so callers loop until
// false to empty the buffer.
bool LocalServerClient::PumpOne() {
  Frame f;
  switch (conn_->Next(f)) {
    case FrameReader::Status::None: return false;
    case FrameReader::Status::Malformed: return true;
    case FrameReader::Status::TooLong:
      // The oversized answer is replaced by an Error frame under the same id, so the waiting call
      // fails at once with a reason instead of running into its timeout.
      if (pending_.erase(f.callId)) {
        answered_[f.callId] =
            Frame{FrameKind::Error, f.callId, f.member,
                  EncodeValues({int32_t{kErrFrameTooLong},
                                std::string("The server's answer is longer than the limit of " +
                                            std::to_string(kMaxFrameBytes) + " bytes")})};
      }
      return true;
    case FrameReader::Status::Complete: break;
  }
  switch (f.kind) {
    case FrameKind::Hello:
    case FrameKind::Reply:
    case FrameKind::Error:
      // An answer that no Await is waiting for, or a second one to the same id, is dropped, so it
      // cannot pile up in answered_.
      if (pending_.erase(f.callId)) answered_[f.callId] = std::move(f);
      break;
    case FrameKind::Event: DeliverEvent(f); break;
    default: break;  // frames only a client sends: ignored
  }
  return true;
}

void LocalServerClient::DeliverEvent(const Frame& f) {
  // The acknowledgement starts as the arguments received. It is replaced only after the handler
  // has returned normally, so a handler that throws halfway sends back none of its changes.
  std::string ack = f.payload;
  if (const MemberSignature* sig = iface_.Event(f.member); sig && onEvent_) {
    try {
      auto args = DecodeValues(f.payload, sig->args);
      onEvent_(f.member, args);
      ack = EncodeValues(args);
    } catch (const std::exception& e) {
      // A handler must trap its own errors; the event is acknowledged all the same, so the
      // server never waits for ever.
      std::fprintf(stderr, "error in the handler of event %u: %s\n", f.member, e.what());
    }
  }
  // The handler may have released the object or lost the server, in which case there is nobody to
  // acknowledge to.
  if (conn_->Open()) conn_->TrySend(Frame{FrameKind::EventAck, f.callId, f.member, ack});
}

void LocalServerClient::DeliverLeftoversLater() {
  // Frames read while waiting for this answer but behind it (an event the server raised right
  // after) would otherwise wait for the next byte on the socket, and the server for their
  // acknowledgement.
  if (!notifier_ || !conn_ || conn_->Buffered() == 0) return;
  // The notifier is the timer's context object, so a Release before the timer fires cancels the
  // delivery.
  QTimer::singleShot(0, notifier_.get(), [this] {
    while (conn_ && PumpOne()) {
    }
  });
}

void LocalServerClient::OnReadable() {
  conn_->Fill(0);
  while (conn_ && PumpOne()) {
  }
  // A socket whose peer has closed stays readable, so the notifier would fire again and again.
  // Both pointers are tested because a handler run above may have called Release.
  if (notifier_ && conn_ && !conn_->Open()) notifier_->setEnabled(false);
}

}  // namespace platform::rpc
