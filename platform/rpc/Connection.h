#pragma once
#include <string>

#include "platform/rpc/Frame.h"

namespace platform::rpc {

// One end of a stream socket carrying frames. Owns the descriptor (non-blocking, close-on-exec).
// Single-threaded: every member runs on the thread that owns the connection.
class Connection {
 public:
  explicit Connection(int fd);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  int Fd() const { return fd_; }
  // False once the peer has closed its end, the socket failed, or Close ran.
  bool Open() const { return open_; }
  void Close();

  // Writes the whole frame, waiting for room as long as needed; bytes that arrive meanwhile are
  // kept for Next, so two peers writing large frames to each other never block each other.
  // Throws RpcError (kErrServerUnavailable) when the connection is lost, (kErrFrameTooLong) for a
  // frame over the limit. With StallTimeoutMs >= 0 a peer that neither takes nor sends a byte
  // for that long counts as lost too (the connection is then no longer open).
  void Send(const Frame& f, int stallTimeoutMs = -1);
  // Same, without throwing; false when the frame could not be sent.
  bool TrySend(const Frame& f);

  // Reads what has arrived. TimeoutMs 0 returns at once, -1 waits for data or the end of the
  // connection. Returns false when nothing arrived within the time or the connection ended.
  bool Fill(int timeoutMs);
  FrameReader::Status Next(Frame& out) { return reader_.Next(out); }
  size_t Buffered() const { return reader_.Buffered(); }

 private:
  // Reads once without waiting; false when nothing was available.
  bool ReadSome();
  void Lost();

  int fd_ = -1;
  bool open_ = false;
  FrameReader reader_;
};

}  // namespace platform::rpc
