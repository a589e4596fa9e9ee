#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HttpRoute.h"

namespace engine {

class Scheduler;

struct HttpRequest {
  std::string address;
  std::vector<std::string> headers = {};
  std::string tag = {};
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

struct HttpResponse {
  // The whole answer arrived and its status is 2xx.
  bool succeeded = false;
  int status = 0;
  std::string body;
  // Never holds the address, which may carry a secret.
  std::string error;
  std::string tag;
};

// GET requests over http and https. Each transfer runs on a worker thread of its own; callbacks
// never leave the engine thread, where each is run once, in a later frame.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  HttpClient(Scheduler& scheduler, std::shared_ptr<HttpRoute> route);
  ~HttpClient();

  void get(HttpRequest request, Callback callback);

  // Blocks until every transfer has posted its answer, so that the next frame delivers them all.
  void finishTransfers();
  // For the engine's root: breaks the transfers off; their callbacks are never run.
  void abandonAll();

 private:
  struct Transfer {
    Callback callback;
    std::future<void> worker;
  };

  void deliver(int id, const HttpResponse& response);

  Scheduler& scheduler_;
  std::shared_ptr<HttpRoute> route_;
  std::atomic<bool> isAbandoning_{false};
  int lastId_ = 0;
  std::map<int, Transfer> transfers_;
};

}  // namespace engine
