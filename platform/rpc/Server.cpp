/*
 * Serves one client over a socket from the Qt event loop. OnReadable reads bytes and
 * ProcessBuffered handles the frames: calls go to onCall_, acknowledgements into acks_. RaiseEvent
 * sends an event and runs a nested event loop until its acknowledgement is there, and calls from
 * the client are served meanwhile, so Serve and RaiseEvent can be stacked in each other. depth_
 * counts these levels, and once End has run, the connection is closed and OnEnd called only when
 * they have all returned.
 */
#include "platform/rpc/Server.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include "platform/error/ProjectError.h"
#include "platform/rpc/Handshake.h"
#include "platform/rpc/RpcError.h"

namespace platform::rpc {

LocalServer::LocalServer(int fd, InterfaceDescription iface, CallHandler onCall)
    : iface_(std::move(iface)),
      onCall_(std::move(onCall)),
      conn_(std::make_unique<Connection>(fd)),
      notifier_(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read)),
      context_(std::make_unique<QObject>()) {
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, context_.get(),
                   [this] { OnReadable(); });
  // OnEnd is called from a timer and not from here, which leaves the creator time to set it.
  if (!conn_->Open()) End();
}

// Deleting the context drops the notifier's connection and a pending end timer, so neither lambda
// can run on a destroyed object.
LocalServer::~LocalServer() {
  notifier_.reset();
  context_.reset();
}

void LocalServer::OnReadable() {
  conn_->Fill(0);
  // Runs before the test for a closed connection, so frames that arrived together with the hang-up
  // are still handled.
  ProcessBuffered();
  if (!conn_->Open()) {
    notifier_->setEnabled(false);
    End();
  }
  // Wakes the nested loops in RaiseEvent so that each looks again for its own acknowledgement.
  QuitWaits();
}

void LocalServer::ProcessBuffered() {
  Frame f;
  // Tested for each frame: whatever follows a Release in the buffer is not handled.
  while (!ended_) {
    switch (conn_->Next(f)) {
      case FrameReader::Status::None: return;
      case FrameReader::Status::Malformed:
        // A malformed frame has no usable call id, so the error carries 0, which no client call
        // has as ids start at 1.
        SendError(0, 0, kErrTypeMismatch, "Type mismatch: a message shorter than its header");
        break;
      case FrameReader::Status::TooLong:
        SendError(f.callId, f.member, kErrFrameTooLong,
                  "A message longer than the limit of " + std::to_string(kMaxFrameBytes) +
                      " bytes was refused");
        break;
      case FrameReader::Status::Complete: Handle(f); break;
    }
  }
}

void LocalServer::Handle(const Frame& f) {
  switch (f.kind) {
    case FrameKind::Hello: {
      std::string refusal;
      try {
        refusal = IdentityRefusal(iface_.identity, DecodeIdentity(f.payload));
      } catch (const RpcError& e) {
        refusal = e.Description();
      }
      if (!refusal.empty()) {
        SendError(f.callId, 0, kErrCannotCreate, refusal);
        return;
      }
      // Set only after a match; until then calls are refused and RaiseEvent sends nothing.
      identified_ = true;
      conn_->TrySend(Frame{FrameKind::Hello, f.callId, 0, EncodeIdentity(iface_.identity)});
      return;
    }
    case FrameKind::Call:
      if (!identified_) {
        SendError(f.callId, f.member, kErrCannotCreate, "The object has not been created");
        return;
      }
      Serve(f);
      return;
    case FrameKind::EventAck: acks_[f.callId] = f.payload; return;
    case FrameKind::Release: End(); return;
    default:
      SendError(f.callId, f.member, kErrTypeMismatch, "Type mismatch: a message of unknown kind");
      return;
  }
}

void LocalServer::Serve(const Frame& f) {
  const MemberSignature* sig = iface_.Member(f.member);
  if (!sig) {
    SendError(f.callId, f.member, kErrUnknownMember,
              "Object doesn't support this property or method (member " +
                  std::to_string(f.member) + ")");
    return;
  }
  std::vector<Value> args;
  try {
    args = DecodeValues(f.payload, sig->args);
  } catch (const RpcError& e) {
    SendError(f.callId, f.member, e.Number(), e.Description() + " (" + sig->name + ")");
    return;
  }
  ++depth_;
  // The result and the arguments are collected here and sent only if everything succeeded, so a
  // failure midway yields an Error frame and never half a reply.
  std::string reply;
  int errNumber = 0;
  std::string errText;
  try {
    std::optional<Value> result = onCall_(f.member, args);
    if (sig->result) {
      if (!result || TypeOf(*result) != *sig->result)
        throw RpcError("Automation error: " + sig->name + " gave no result of its type",
                       kErrAutomation);
      AppendValue(reply, *result);
    }
    // The handler works on args directly, so its changes travel back to the client after the
    // result.
    for (const auto& a : args) AppendValue(reply, a);
  } catch (const qv::ProjectError& e) {
    errNumber = e.Number();
    errText = e.Description();
  } catch (const std::exception& e) {
    errNumber = kErrAutomation;
    errText = e.what();
  }
  --depth_;
  if (errNumber != 0)
    SendError(f.callId, f.member, errNumber, errText);
  else if (!conn_->TrySend(Frame{FrameKind::Reply, f.callId, f.member, std::move(reply)}))
    End();
  ScheduleEndWhenUnwound();
}

void LocalServer::SendError(uint32_t id, uint16_t member, int number, const std::string& text) {
  if (!conn_->TrySend(
          Frame{FrameKind::Error, id, member, EncodeValues({int32_t{number}, text})}))
    End();
}

// Blocks until the client has acknowledged the event, then puts the returned arguments into args.
// False means that the event was not sent or the connection ended before the acknowledgement.
bool LocalServer::RaiseEvent(uint16_t event, std::vector<Value>& args) {
  if (ended_ || !identified_ || !conn_->Open()) return false;
  const MemberSignature* sig = iface_.Event(event);
  if (!sig) return false;
  const uint32_t id = nextEventId_++;
  if (!conn_->TrySend(Frame{FrameKind::Event, id, event, EncodeValues(args)})) {
    End();
    ScheduleEndWhenUnwound();
    return false;
  }
  ++depth_;
  while (!acks_.count(id) && !ended_) {
    // The acknowledgement may already be in the buffer, and the notifier does not fire for bytes
    // that have been read, so the buffer is emptied before the loop starts to wait.
    ProcessBuffered();
    if (acks_.count(id) || ended_) break;
    QEventLoop loop;
    waits_.push_back(&loop);
    loop.exec();
    // The loop lives on this stack frame, so its pointer must leave waits_ before it is destroyed.
    // Nested waits end innermost first, which makes the last entry the right one.
    waits_.pop_back();
  }
  --depth_;
  auto it = acks_.find(id);
  const bool acknowledged = it != acks_.end();
  if (acknowledged) {
    try {
      args = DecodeValues(it->second, sig->args);
    } catch (const RpcError&) {
      // An acknowledgement without the arguments leaves them as they were sent.
    }
    acks_.erase(it);
  }
  ScheduleEndWhenUnwound();
  return acknowledged;
}

// Only the first call has an effect. It stops reading and wakes the waits, which then see ended_
// and return.
void LocalServer::End() {
  if (ended_) return;
  ended_ = true;
  if (notifier_) notifier_->setEnabled(false);
  QuitWaits();
  ScheduleEndWhenUnwound();
}

void LocalServer::QuitWaits() {
  for (QEventLoop* l : waits_) l->quit();
}

void LocalServer::ScheduleEndWhenUnwound() {
  // While a level is still active nothing is scheduled; Serve and RaiseEvent call this again after
  // lowering depth_, and the outermost one sets the timer, once.
  if (!ended_ || endScheduled_ || depth_ > 0) return;
  endScheduled_ = true;
  QTimer::singleShot(0, context_.get(), [this] {
    conn_->Close();
    if (OnEnd) OnEnd();
  });
}

}  // namespace platform::rpc
