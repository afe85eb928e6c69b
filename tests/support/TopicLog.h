#pragma once

#include <string>
#include <vector>

#include "foundation/broker/MessageBroker.h"

namespace varnock::test {

// For a fixture that checks what is published on the message broker.
class TopicLog {
 protected:
  // From now on `topics` gets each publication of these, followed by its parameters.
  void Overhear(std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
      Orlo::MessageBroker::Subscribe(path,
                                     [this](const std::string& topic, const JsonObject* data) {
                                       topics.push_back(topic + (data ? data->Dump() : ""));
                                     });
    }
  }

  std::vector<std::string> topics;
};

}  // namespace varnock::test
