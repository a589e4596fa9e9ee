#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/HttpRoute.h"

// A small HTTP server on 127.0.0.1, and the route that sends every web address to it, so that no
// test reaches another machine. An address without a reply gets a 404.
class LoopbackServer : public engine::HttpRoute {
 public:
  struct Reply {
    int status = 200;
    std::string body = {};
    bool neverComes = false;
  };
  struct Request {
    std::string address;
    std::string head;
  };

  LoopbackServer();
  ~LoopbackServer() override;

  void serve(const std::string& address, Reply reply);
  // What the server has received, in order.
  std::vector<Request> requests() const;
  std::vector<std::string> requestedAddresses() const;

  std::optional<std::string> resolve(const std::string& address) override;

 private:
  void acceptConnections();
  Reply record(const std::string& head);

  int socket_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::vector<Request> requests_;
  std::thread thread_;
};
