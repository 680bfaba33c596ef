// The server side against a peer that writes frames by hand: bad input gets error frames and
// the server stays up.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "TestInterface.h"
#include "support/TempDir.h"
#include "platform/rpc/Frame.h"
#include "platform/rpc/Handshake.h"
#include "platform/rpc/RpcError.h"
#include "platform/rpc/ServerProcess.h"

using namespace platform::rpc;
using namespace rpctest;

namespace {

// Owns the server process and this side's end of the socket. The constructor does no handshake; a
// test calls Hello when it wants one, which lets it also try calls before it.
class RawPeer {
 public:
  RawPeer() : p_(StartServerProcess(RPC_TEST_SERVER, {})) {}
  // The socket is closed first because that is what makes the server end; the other way round the
  // wait would use up its five seconds. A test that closes the socket itself sets fd to -1 so that
  // it is not closed twice.
  ~RawPeer() {
    if (p_.fd >= 0) ::close(p_.fd);
    WaitProcessExit(p_.pid, 5000);
  }
  void Write(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
      // into an error result, where SIGPIPE would end the whole test program.
      const ssize_t n = ::send(p_.fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      ASSERT_GT(n, 0);
      done += static_cast<size_t>(n);
    }
  }
  void Send(const Frame& f) { Write(EncodeFrame(f)); }
  // Bytes received beyond the first frame stay in reader_ for the next call. If the connection
  // closes, a made-up Release frame comes back, which fails the callers' checks on kind instead of
  // looping for ever.
  Frame Read() {
    Frame f;
    while (reader_.Next(f) != FrameReader::Status::Complete) {
      char buf[4096];
      const ssize_t n = ::recv(p_.fd, buf, sizeof buf, 0);
      if (n <= 0) return Frame{FrameKind::Release, 0, 0, "closed"};
      reader_.Append(buf, static_cast<size_t>(n));
    }
    return f;
  }
  void Hello() {
    Send(Frame{FrameKind::Hello, 1, 0, EncodeIdentity(TestInterface().identity)});
    ASSERT_EQ(Read().kind, FrameKind::Hello);
  }
  // The error frame's number, or -1 when another frame came.
  int ErrorNumber(uint32_t id) {
    Frame f = Read();
    if (f.kind != FrameKind::Error || f.callId != id) return -1;
    return std::get<int32_t>(DecodeValues(f.payload, {ArgType::Long, ArgType::String})[0]);
  }
  // A full call and reply, so it also proves that the server still reads frames from the right
  // place in the stream.
  bool Alive() {
    Send(Frame{FrameKind::Call, 99, kCounter, ""});
    const Frame f = Read();
    return f.kind == FrameKind::Reply && f.callId == 99;
  }
  ServerProcess& Process() { return p_; }

 private:
  ServerProcess p_;
  FrameReader reader_;
};

std::string Le32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

TEST(RpcRawProtocol, BadCallsGetErrorFramesAndTheServerStaysUp) {
  RawPeer peer;
  // Refused with an error frame only: the connection stays open, and the Hello that follows on it
  // must still succeed.
  peer.Send(Frame{FrameKind::Call, 2, kCounter, ""});
  EXPECT_EQ(peer.ErrorNumber(2), kErrCannotCreate) << "a call before the handshake";
  peer.Hello();
  // In the case with the string past the end, the text claims 100 bytes and one follows. Each case
  // has its own call id, so a late answer to an earlier one is not taken for its own.
  struct Case {
    const char* what;
    Frame frame;
    int number;
  } cases[] = {
      {"unknown member", {FrameKind::Call, 3, 99, ""}, kErrUnknownMember},
      {"member 0", {FrameKind::Call, 4, 0, ""}, kErrUnknownMember},
      {"missing argument", {FrameKind::Call, 5, kRaiseEvents, ""}, kErrTypeMismatch},
      {"argument too many", {FrameKind::Call, 6, kCounter, Le32(1)}, kErrTypeMismatch},
      {"string past the end", {FrameKind::Call, 7, kFail, Le32(1) + Le32(100) + "x"},
       kErrTypeMismatch},
      {"unknown kind", {static_cast<FrameKind>(77), 8, 1, ""}, kErrTypeMismatch},
  };
  for (const auto& c : cases) {
    peer.Send(c.frame);
    EXPECT_EQ(peer.ErrorNumber(c.frame.callId), c.number) << c.what;
  }
  EXPECT_TRUE(peer.Alive());
}

TEST(RpcRawProtocol, AFrameOverTheLimitIsRefusedAndSkipped) {
  RawPeer peer;
  peer.Hello();
  peer.Write(Le32(kMaxFrameBytes + 1) + "\x02" + Le32(10) + std::string("\x03\x00", 2));
  // Read before any of the body is sent, so the refusal must rest on the header alone.
  EXPECT_EQ(peer.ErrorNumber(10), kErrFrameTooLong);
  const std::string zeros(1 << 20, '\0');
  // The body still has to be sent in full. The server counts it off, and with bytes missing it
  // would swallow the start of the next call.
  uint64_t left = kMaxFrameBytes + 1 - kMinFrameLength;
  while (left > 0) {
    const size_t n = static_cast<size_t>(std::min<uint64_t>(left, zeros.size()));
    peer.Write(zeros.substr(0, n));
    left -= n;
  }
  EXPECT_TRUE(peer.Alive());
}

TEST(RpcRawProtocol, TheServerEndsWhenTheClientsEndCloses) {
  RawPeer peer;
  peer.Hello();
  ::close(peer.Process().fd);
  // Keeps the destructor from closing the same number again, which by then could belong to another
  // file.
  peer.Process().fd = -1;
  int code = -1;
  EXPECT_TRUE(WaitProcessExit(peer.Process().pid, 5000, &code));
  EXPECT_EQ(code, 0);
}

TEST(RpcRawProtocol, OnlyTheNamedDescriptorIsInherited) {
  // A file this process holds open without close-on-exec, and our own end of the pair, must not
  // reach the server: it holds descriptors 0 to 3 only.
  const std::string path = qvtest::MakeTempSubdir("held") + "/held-open.txt";
  const int opened = ::open(path.c_str(), O_CREAT | O_WRONLY, 0600);
  // F_DUPFD picks the lowest free descriptor from 20 up and leaves close-on-exec off, so this copy
  // would pass to a child that does not close it.
  const int held = ::fcntl(opened, F_DUPFD, 20);  // above the server's own descriptor
  ::close(opened);
  ASSERT_GE(held, 20);
  // Started only now, because a child can inherit only what is open when it is created.
  RawPeer peer;
  // The answer proves that the server program itself is running; before its exec, /proc would
  // still list this process's descriptors.
  peer.Hello();
  std::vector<int> fds;
  const std::string dir = "/proc/" + std::to_string(peer.Process().pid) + "/fd";
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const int fd = std::stoi(e.path().filename().string());
    char target[512] = {};
    // readlink adds no terminating zero, so the buffer is cleared and one byte is held back for
    // it.
    if (::readlink(e.path().c_str(), target, sizeof target - 1) > 0 &&
        std::string(target).find("socket:") == 0 && fd != 3)
      ADD_FAILURE() << "a socket besides descriptor 3: " << fd;
    fds.push_back(fd);
  }
  ::close(held);
  for (int fd : fds) {
    char target[512] = {};
    const std::string link = dir + "/" + std::to_string(fd);
    if (::readlink(link.c_str(), target, sizeof target - 1) > 0) {
      EXPECT_NE(std::string(target), path);
    }
  }
}

}  // namespace
