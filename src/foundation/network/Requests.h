#pragma once

#include <functional>
#include <string>

#include "engine/Routine.h"
#include "platform/Http.h"

// A request calls back when it is done, also when it failed. Abandoning its routine abandons it.
// Util's requests each take a request number; Orlo::Util's do not.
namespace varnock {

// Null when nothing was sent: a GET while the internet counts as unreachable.
using RequestCallback = std::function<void(const platform::HttpResponse* response)>;

namespace Util {

Routine ExecuteGetCommand(std::string url, RequestCallback callback);
// `data` is sent as JSON.
Routine ExecutePostCommand(std::string url, std::string data, RequestCallback callback);
Routine ExecutePostCommandWithBasicAuth(std::string url, std::string username, std::string password,
                                        std::string data, RequestCallback callback);
// Counts from 1, on any thread.
int GetRequestNumber();
// Has both counts start from 1 again, as in a new process. For tests, which run many games in one.
void ForgetRequestNumbers();

}  // namespace Util

namespace Orlo::Util {

Routine ExecuteGetCommand(std::string url, RequestCallback callback);
Routine ExecutePostCommand(std::string url, std::string data, RequestCallback callback);
Routine ExecutePostCommandWithBasicAuth(std::string url, std::string username, std::string password,
                                        std::string data, RequestCallback callback);
int GetRequestNumber();

using ApiCall = std::function<void(int attemptsLeft, std::function<void(bool succeeded)> done)>;

// Runs `method` until it reports success, at most `count` times.
void TryApiCall(int count, const ApiCall& method);
void TryApiCall(bool status, int count, const ApiCall& method);

}  // namespace Orlo::Util
}  // namespace varnock
