/*
 * Sends real requests through the desktop HTTP service to a small server on the loopback address,
 * whose handler picks an answer by path. Send returns at once with a response that is filled in
 * later, so Fetch pumps the main thread until it is done and returns a copy. The tests cover
 * redirects, posting, error statuses, the limits on a request and shutting down while one waits.
 */
#include <gmock/gmock.h>

#include "platform/Http.h"
#include "platform/MainThread.h"
#include "support/LoopbackHttpServer.h"

namespace varnock::platform {
namespace {

using test::LoopbackHttpServer;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class HttpTest : public testing::Test {
 protected:
  HttpResponse Fetch(HttpRequest request) {
    const auto response = http->Send(std::move(request));
    // Nothing else pumps in a test, so a loop that merely waited could miss a completion that is
    // delivered by Pump.
    while (!response->isDone) {
      std::this_thread::yield();
      Pump();
    }
    return *response;
  }

  LoopbackHttpServer server{[](const std::string& path) -> std::string {
    if (path == "/hello") return LoopbackHttpServer::Answer(200, "hi there", "X-Table: 7\r\n");
    if (path == "/moved") return LoopbackHttpServer::Answer(302, "", "Location: /hello\r\n");
    if (path == "/escape")
      return LoopbackHttpServer::Answer(302, "", "Location: file:///etc/passwd\r\n");
    // The empty string stands for no answer, which leaves the request waiting.
    return path == "/silent" ? "" : LoopbackHttpServer::Answer(404, "no such page");
  }};
  std::shared_ptr<Http> http = DesktopHttp();
};

TEST_F(HttpTest, GetFollowsARedirect) {
  const HttpResponse response = Fetch({.url = server.Url("/moved")});
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "hi there");
  // The server sends X-Table, but the names of headers are looked up in lower case.
  EXPECT_EQ(response.headers.at("x-table"), "7");
}

TEST_F(HttpTest, PostCarriesItsHeadersAndBody) {
  // No method is given: having a body is what makes this a POST.
  Fetch({.url = server.Url("/hello"), .body = "{\"a\":1}", .headers = {{"X-Seat", "2"}}});
  EXPECT_THAT(server.Requests().at(0),
              AllOf(StartsWith("POST /hello "), HasSubstr("X-Seat: 2\r\n"), EndsWith("{\"a\":1}")));
}

TEST_F(HttpTest, AnErrorStatusIsAnErrorWithABody) {
  const HttpResponse response = Fetch({.url = server.Url("/other")});
  // The status is reported as an error, yet the page that came with it is kept.
  EXPECT_EQ(response.error, "HTTP 404");
  EXPECT_EQ(response.body, "no such page");
}

TEST_F(HttpTest, RefusesOtherSchemesLargeAnswersAndEndlessWaits) {
  // The third case starts with an allowed address and is redirected to a file, so the scheme has
  // to be checked again on the way. In the fourth the answer has 8 bytes, one more than allowed.
  const HttpRequest cases[] = {{.url = "file:///etc/passwd"},
                               {.url = "127.0.0.1/no-scheme"},
                               {.url = server.Url("/escape")},
                               {.url = server.Url("/hello"), .maxBytes = 7},
                               {.url = server.Url("/silent"), .timeoutSeconds = 0.05}};
  for (const HttpRequest& request : cases) {
    const HttpResponse response = Fetch(request);
    EXPECT_NE(response.error, "") << request.url;
    // Also holds for the answer that is too large, so no part of it may be handed out.
    EXPECT_EQ(response.body, "") << request.url;
  }
}

TEST_F(HttpTest, EndingTheServiceAbortsAWaitingRequest) {
  const auto response = http->Send({.url = server.Url("/silent"), .timeoutSeconds = 3600});
  while (server.Requests().empty()) std::this_thread::yield();
  // The request has reached the server by now and its limit is an hour, so the error can come only
  // from ending the service. A single Pump must be enough to deliver it.
  http.reset();
  Pump();
  EXPECT_NE(response->error, "");
}

}  // namespace
}  // namespace varnock::platform
