#pragma once

#include <memory>
#include <string>

#include "platform/Http.h"

namespace varnock {

// Starts the download of a picture whose address comes from outside: over http or https only, and
// within a limit on bytes and time. Bitmap::Decode, which limits its size, reads the body.
std::shared_ptr<const platform::HttpResponse> FetchPicture(const std::string& url);

}  // namespace varnock
