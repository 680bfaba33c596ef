/*
 * Moves frames over a non-blocking socket: Send encodes and writes one whole frame, while Fill
 * gathers arriving bytes in reader_, from which Next cuts frames. Send also reads while it waits
 * for room, so both directions feed the same reader. Losing the peer only clears open_; the
 * descriptor stays valid until Close, and frames already read can still be taken out.
 */
#include "platform/rpc/Connection.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/rpc/RpcError.h"

namespace platform::rpc {

Connection::Connection(int fd) : fd_(fd), open_(fd >= 0) {
  if (fd_ >= 0) {
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    ::fcntl(fd_, F_SETFD, FD_CLOEXEC);
  }
}

Connection::~Connection() { Close(); }

void Connection::Close() {
  open_ = false;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void Connection::Lost() { open_ = false; }

void Connection::Send(const Frame& f, int stallTimeoutMs) {
  // Encoding comes first, so a frame over the limit throws before a byte is written and the
  // connection stays usable.
  const std::string bytes = EncodeFrame(f);
  if (!open_)
    throw RpcError("The remote server machine does not exist or is unavailable",
                   kErrServerUnavailable);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd_, POLLOUT | POLLIN, 0};
      // The time limit applies to each wait and not to the whole frame: any progress starts it
      // again.
      const int r = ::poll(&p, 1, stallTimeoutMs);
      if (r < 0 && errno != EINTR) break;
      if (r == 0) break;  // the peer stalled
      if (p.revents & POLLIN) {
        if (!ReadSome() && !open_) break;
      } else if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) {
        break;
      }
      continue;
    }
    break;
  }
  if (done < bytes.size()) {
    // Part of the frame may already be out, and the peer would take the next frame's bytes for the
    // rest of it, so the stream cannot be used further.
    Lost();
    throw RpcError("The remote server machine does not exist or is unavailable",
                   kErrServerUnavailable);
  }
}

bool Connection::TrySend(const Frame& f) {
  try {
    Send(f);
    return true;
  } catch (const RpcError&) {
    return false;
  }
}

bool Connection::ReadSome() {
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    if (n > 0) {
      reader_.Append(chunk, static_cast<size_t>(n));
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
    Lost();  // 0: the peer closed its end; otherwise the socket failed
    return false;
  }
}

bool Connection::Fill(int timeoutMs) {
  if (!open_) return false;
  bool any = false;
  while (ReadSome()) any = true;
  // Waits only if the first pass found nothing; data already there is returned without delay.
  if (any || !open_ || timeoutMs == 0) return any;
  for (;;) {
    pollfd p{fd_, POLLIN, 0};
    const int r = ::poll(&p, 1, timeoutMs);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    break;
  }
  while (ReadSome()) any = true;
  return any;
}

}  // namespace platform::rpc
