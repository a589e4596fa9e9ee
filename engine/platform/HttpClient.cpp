#include "engine/platform/HttpClient.h"

#include <cstddef>
#include <optional>
#include <utility>

#include <curl/curl.h>

#include "engine/actions/Scheduler.h"

namespace engine {
namespace {

constexpr std::size_t kMaxBodyBytes = 16 << 20;
constexpr long kMaxRedirects = 5;

std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kMaxBodyBytes) return 0;
  body.append(bytes, count);
  return count;
}

int shouldAbort(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(flag)->load();
}

// For the whole process, once: libcurl's global set-up is not safe to repeat while transfers of
// another engine run, and its cleanup would be.
void setUpLibcurl() {
  [[maybe_unused]] static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpResponse transfer(const std::optional<std::string>& address, const HttpRequest& request,
                      std::atomic<bool>& abortFlag) {
  HttpResponse response;
  response.tag = request.tag;
  const std::unique_ptr<CURL, void (*)(CURL*)> owner(address ? curl_easy_init() : nullptr,
                                                     curl_easy_cleanup);
  CURL* curl = owner.get();
  if (!curl) {
    response.error = "No network";
    return response;
  }
  // First of all: without it, libcurl swaps the process's SIGPIPE handler around each transfer
  // and its cleanup, and threads that do so at once can leave the wrong one behind.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);

  curl_slist* headers = nullptr;
  for (const std::string& line : request.headers) {
    headers = curl_slist_append(headers, line.c_str());
  }
  curl_easy_setopt(curl, CURLOPT_URL, address->c_str());
  // Addresses come from other players' profiles: "file:" and its like must not be followed.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, shouldAbort);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abortFlag);

  const CURLcode result = curl_easy_perform(curl);
  curl_slist_free_all(headers);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);

  response.status = static_cast<int>(status);
  if (result != CURLE_OK) {
    response.error = curl_easy_strerror(result);
  } else if (status / 100 != 2) {
    response.error = "HTTP status " + std::to_string(status);
  }
  response.succeeded = response.error.empty();
  return response;
}

}  // namespace

HttpClient::HttpClient(Scheduler& scheduler, std::shared_ptr<HttpRoute> route)
    : scheduler_(scheduler), route_(std::move(route)) {
  setUpLibcurl();
}

HttpClient::~HttpClient() { abandonAll(); }

void HttpClient::get(HttpRequest request, Callback callback) {
  const int id = ++lastId_;
  auto work = [this, id, address = route_->resolve(request.address), request] {
    scheduler_.post([this, id, response = transfer(address, request, isAbandoning_)] {
      deliver(id, response);
    });
  };
  transfers_[id] = {std::move(callback), std::async(std::launch::async, std::move(work))};
}

void HttpClient::finishTransfers() {
  for (const auto& entry : transfers_) entry.second.worker.wait();
}

void HttpClient::abandonAll() {
  isAbandoning_ = true;
  finishTransfers();
  transfers_.clear();
  isAbandoning_ = false;
}

void HttpClient::deliver(int id, const HttpResponse& response) {
  if (const auto finished = transfers_.extract(id)) finished.mapped().callback(response);
}

}  // namespace engine
