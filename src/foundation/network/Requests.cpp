/*
 * Sends GET and JSON POST requests as routines that wait frame by frame for the response and then
 * call back. All of them end in Send; the Util versions wrap those of Orlo::Util and advance a
 * request count of their own first. GETs depend on the reachability flag kept by the ping check,
 * while POSTs are sent regardless. A separate helper repeats an API call until it succeeds or its
 * attempts run out.
 */
#include "foundation/network/Requests.h"

#include <atomic>

#include "foundation/network/Reachability.h"
#include "foundation/util/Hash.h"
#include "platform/Platform.h"

namespace varnock {
namespace {

// The last request numbers handed out, by Util and by Orlo::Util.
std::atomic<int> lastNumber = 0, lastOrloNumber = 0;

platform::HttpRequest JsonPost(std::string url, std::string data) {
  return {std::move(url), std::move(data), {{"Content-Type", "application/json"}}};
}

// Takes both parameters by value, as they must live in the routine across its waits.
Routine Send(platform::HttpRequest request, RequestCallback callback) {
  // Having no body is what marks a GET. The flag starts out true, so requests made before the
  // first ping has ended are sent.
  if (!request.body && !Util::IsInternetReachable()) {
    callback(nullptr);
    co_return;
  }
  const auto response = platform::Get().http->Send(std::move(request));
  while (!response->isDone) co_await NextFrame();
  // The response is held by this routine, whose hold ends soon after the call, so the callback
  // should copy what it needs and not keep the pointer.
  callback(response.get());
}

// Owns the wrapped routine as a parameter, so abandoning this one abandons the request too. The
// number itself is not passed on; drawing it just advances the count.
Routine Numbered(Routine request) {
  Util::GetRequestNumber();
  co_await request;
}

}  // namespace

namespace Orlo::Util {

Routine ExecuteGetCommand(std::string url, RequestCallback callback) {
  return Send({.url = std::move(url)}, std::move(callback));
}

Routine ExecutePostCommand(std::string url, std::string data, RequestCallback callback) {
  return Send(JsonPost(std::move(url), std::move(data)), std::move(callback));
}

Routine ExecutePostCommandWithBasicAuth(std::string url, std::string username, std::string password,
                                        std::string data, RequestCallback callback) {
  platform::HttpRequest request = JsonPost(std::move(url), std::move(data));
  // HTTP Basic authentication: the name, a colon and the password, in Base64. The name "ab" with
  // the password "c" gives "ab:c" and so "YWI6Yw==". A colon in the name would shift where the
  // password begins.
  request.headers["Authorization"] =
      "Basic " + ToBase64(ToAscii(std::move(username) + ':' + std::move(password)));
  return Send(std::move(request), std::move(callback));
}

int GetRequestNumber() { return ++lastOrloNumber; }

void TryApiCall(int count, const ApiCall& method) { TryApiCall(false, count, method); }

void TryApiCall(bool status, int count, const ApiCall& method) {
  if (status || count <= 0) return;
  // With a count of 3, method is told 2, then 1, then 0 attempts left, and a failure after that
  // ends the series. The lambda holds a copy of method, because done may be called long after the
  // caller's has gone.
  method(count - 1, [count, method](bool succeeded) { TryApiCall(succeeded, count - 1, method); });
}

}  // namespace Orlo::Util

namespace Util {

Routine ExecuteGetCommand(std::string url, RequestCallback callback) {
  return Numbered(Orlo::Util::ExecuteGetCommand(std::move(url), std::move(callback)));
}

Routine ExecutePostCommand(std::string url, std::string data, RequestCallback callback) {
  return Numbered(
      Orlo::Util::ExecutePostCommand(std::move(url), std::move(data), std::move(callback)));
}

Routine ExecutePostCommandWithBasicAuth(std::string url, std::string username, std::string password,
                                        std::string data, RequestCallback callback) {
  return Numbered(Orlo::Util::ExecutePostCommandWithBasicAuth(std::move(url), std::move(username),
                                                              std::move(password), std::move(data),
                                                              std::move(callback)));
}

int GetRequestNumber() { return ++lastNumber; }

void ForgetRequestNumbers() { lastNumber = lastOrloNumber = 0; }

}  // namespace Util
}  // namespace varnock
