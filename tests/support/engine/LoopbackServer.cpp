/*
 * Answers HTTP requests on a thread of its own, one connection after another. resolve() turns a
 * web address into a path on this server; the thread reads the head of the request, and record()
 * notes it and finds the reply that serve() set for that address. The mutex guards what both the
 * test and the thread touch: the replies and the recorded requests.
 */
#include "tests/support/engine/LoopbackServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <utility>

#include <gtest/gtest.h>

namespace {

// Reads single bytes so as to stop right at the blank line that ends the head; a body is left
// unread. A closed connection or a failed read ends it early with what has come so far.
std::string readHead(int connection) {
  std::string head;
  char byte = 0;
  while (head.find("\r\n\r\n") == std::string::npos && read(connection, &byte, 1) == 1)
    head += byte;
  return head;
}

}  // namespace

LoopbackServer::LoopbackServer() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  // HTTP clients such as libcurl read this variable; without it a proxy set in the environment
  // could catch the requests.
  setenv("no_proxy", "127.0.0.1", 1);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t length = sizeof address;
  // The zeroed address asks for port 0, so the system picks a free one, and getsockname() writes
  // it back into the address.
  EXPECT_TRUE(bind(socket_, generic, length) == 0 && listen(socket_, SOMAXCONN) == 0 &&
              getsockname(socket_, generic, &length) == 0);
  port_ = ntohs(address.sin_port);
  // Started last, when the socket listens and the port is known.
  thread_ = std::thread([this] { acceptConnections(); });
}

LoopbackServer::~LoopbackServer() {
  shutdown(socket_, SHUT_RDWR);  // Wakes the thread from accept().
  // The thread must be done before the close, or the descriptor's number could be reused while
  // accept() still has it.
  thread_.join();
  close(socket_);
}

void LoopbackServer::serve(const std::string& address, Reply reply) {
  const std::lock_guard lock(mutex_);
  replies_[address] = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<std::string> LoopbackServer::requestedAddresses() const {
  std::vector<std::string> addresses;
  // Walks a copy. Taking the lock here as well would deadlock, as requests() takes it itself.
  for (const Request& request : requests()) addresses.push_back(request.address);
  return addresses;
}

// The whole address becomes the path. A local file's is left for the client to refuse.
std::optional<std::string> LoopbackServer::resolve(const std::string& address) {
  if (address.rfind("file:///", 0) == 0) return address;
  return "http://127.0.0.1:" + std::to_string(port_) + "/" + address;
}

void LoopbackServer::acceptConnections() {
  std::vector<int> unanswered;
  for (int connection; (connection = accept(socket_, nullptr, nullptr)) >= 0;) {
    const Reply reply = record(readHead(connection));
    if (reply.neverComes) {
      // Kept open until the server ends, so that the client goes on waiting instead of seeing a
      // hang-up.
      unanswered.push_back(connection);
      continue;
    }
    const std::string bytes = "HTTP/1.1 " + std::to_string(reply.status) +
                              " Status\r\nContent-Length: " + std::to_string(reply.body.size()) +
                              "\r\n\r\n" + reply.body;
    // Without MSG_NOSIGNAL, a client that has already gone would raise SIGPIPE and end the test
    // program.
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    close(connection);
  }
  for (const int connection : unanswered) close(connection);
}

LoopbackServer::Reply LoopbackServer::record(const std::string& head) {
  std::string method, address;
  char slash = 0;
  // The line reads "GET /ADDRESS HTTP/1.1": the single character takes the slash that resolve()
  // put in, and the word up to the next space is the address as serve() knows it.
  std::istringstream(head) >> method >> slash >> address;
  const std::lock_guard lock(mutex_);
  requests_.push_back({address, head});
  const auto reply = replies_.find(address);
  // The reply is copied under the lock, so serve() may replace it while this one is being sent.
  // Any method but GET gets the 404, though it is recorded too.
  return method == "GET" && reply != replies_.end() ? reply->second : Reply{404};
}
