/*
 * Fetches over HTTP with libcurl, one thread per request, and delivers each answer on the main
 * thread. Send returns an unfinished response at once and leaves the work to a Transfer on a
 * worker. The worker holds the response only weakly, so its expiry is the sign to stop. The result
 * travels through Post, and the shared response is filled in during Pump, so its readers need no
 * lock.
 */
#include "platform/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <future>
#include <list>

#include "platform/MainThread.h"
#include "platform/Url.h"

namespace varnock::platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kConnectTimeoutSeconds = 15;
// The longest wait between two looks at isWanted, and so about how long an abandoned request
// lingers.
constexpr int kPollMilliseconds = 50;
constexpr int kFirstErrorStatus = 400;

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
template <typename T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// One request, from start to end on a worker thread.
class Transfer {
 public:
  explicit Transfer(const HttpRequest& request) : request_(request) {}

  HttpResponse Run(const std::function<bool()>& isWanted) {
    // Set first so that every return carries it. The caller sees nothing of response_ until the
    // whole result is posted.
    response_.isDone = true;
    if (!IsWebAddress(request_.url)) {
      response_.error = "Only http and https addresses can be fetched";
      return response_;
    }
    Configure();
    const CURLcode result = Perform(isWanted);
    ReadStatusAndHeaders();
    // A failed transfer loses its partial body but keeps any status and headers. A 404 is a
    // completed transfer: it keeps its body and gets the error "HTTP 404".
    if (result != CURLE_OK) {
      response_.error =
          result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
      response_.body.clear();
    } else if (response_.status >= kFirstErrorStatus) {
      response_.error = fmt::format("HTTP {}", response_.status);
    }
    return std::move(response_);
  }

 private:
  static size_t Receive(const char* bytes, size_t, size_t count, void* context) {
    auto& self = *static_cast<Transfer*>(context);
    // The body never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, 3 more are refused: returning less than count makes curl end with
    // CURLE_WRITE_ERROR, which Run reports as too large.
    if (count > self.request_.maxBytes - self.response_.body.size()) return 0;
    self.response_.body.append(bytes, count);
    return count;
  }

  void Configure() {
    CURL* curl = curl_.get();
    curl_easy_setopt(curl, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Without this curl may use signals for timeouts, which does not work with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    if (request_.body) {
      // The explicit size lets the body hold zero bytes. curl does not copy the data, so request_
      // must outlive the transfer.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body->size()));
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request_.body->data());
    }
    for (const auto& [name, value] : request_.headers) {
      // release comes first because append returns the head of the same list, which reset would
      // otherwise free.
      headers_.reset(
          curl_slist_append(headers_.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers_.get());
  }

  // The multi interface, because it lets an abandoned request stop while the peer is silent.
  CURLcode Perform(const std::function<bool()>& isWanted) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    curl_multi_add_handle(multi.get(), curl_.get());
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && isWanted()) {
      curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    // Only a finished transfer leaves a message; an abandoned one gets the abort code instead. The
    // code is copied out here because removing the handle invalidates the message.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), curl_.get());
    return result;
  }

  void ReadStatusAndHeaders() {
    long status = 0;
    curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    curl_header* header = nullptr;
    // Status 0 means that no answer came. The -1 picks the last request, so headers of redirects
    // are left out. A repeated name keeps its last value.
    while (status != 0 && (header = curl_easy_nextheader(curl_.get(), CURLH_HEADER, -1, header))) {
      std::string name = header->name;
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      response_.headers[name] = header->value;
    }
  }

  const HttpRequest& request_;
  HttpResponse response_;
  // Declared before curl_ so that it is destroyed after it, since the curl handle refers to this
  // list.
  Owned<curl_slist, curl_slist_free_all> headers_;
  Owned<CURL, curl_easy_cleanup> curl_{curl_easy_init()};
};

class CurlHttp : public Http {
 public:
  // The flag stops the workers, then the destruction of workers_ waits for them. workers_ must
  // stay declared after isClosing_, which the threads read until they end.
  ~CurlHttp() override { isClosing_ = true; }

  std::shared_ptr<const HttpResponse> Send(HttpRequest request) override {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    // Only finished workers are removed, because destroying the future of a running one would
    // block here.
    workers_.remove_if([](const std::future<void>& worker) {
      return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    auto response = std::make_shared<HttpResponse>();
    workers_.push_back(std::async(std::launch::async, &CurlHttp::Work, this, std::move(request),
                                  std::weak_ptr(response)));
    return response;
  }

 private:
  void Work(const HttpRequest& request, const std::weak_ptr<HttpResponse>& target) {
    HttpResponse result = Transfer(request).Run([&] { return !isClosing_ && !target.expired(); });
    // Captures no `this`, as the callback may run after the CurlHttp is gone.
    Post([target, result = std::move(result)]() mutable {
      if (const auto response = target.lock()) *response = std::move(result);
    });
  }

  std::atomic<bool> isClosing_ = false;
  std::list<std::future<void>> workers_;  // each waits for its thread when it ends
};

}  // namespace

std::shared_ptr<Http> DesktopHttp() { return std::make_shared<CurlHttp>(); }

}  // namespace varnock::platform
