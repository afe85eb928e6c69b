#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/broker/MessageBroker.h"

namespace varnock::test {

// For a fixture that checks what is published on the message broker.
class TopicLog {
 protected:
  TopicLog() = default;
  TopicLog(const TopicLog&) = delete;
  TopicLog& operator=(const TopicLog&) = delete;
  // The callbacks hold this log, so they must not outlive it.
  ~TopicLog() {
    for (const auto& [path, callback] : subscriptions_)
      Orlo::MessageBroker::UnSubscribe(path, callback);
  }

  // From now on `topics` gets each publication of these, followed by its parameters.
  void Overhear(std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
      const Orlo::MessageCallback callback = [this](const std::string& topic,
                                                    const JsonObject* data) {
        topics.push_back(topic + (data ? data->Dump() : ""));
      };
      Orlo::MessageBroker::Subscribe(path, callback);
      subscriptions_.emplace_back(path, callback);
    }
  }

  std::vector<std::string> topics;

 private:
  std::vector<std::pair<std::string, Orlo::MessageCallback>> subscriptions_;
};

}  // namespace varnock::test
