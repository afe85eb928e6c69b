#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/json/JsonValue.h"

namespace varnock::Orlo {

// Gets the topic and its parameters, null when it has none. Copies are equal, so to unsubscribe
// keep the MessageCallback that was subscribed.
class MessageCallback {
 public:
  template <class Function>
  requires std::is_invocable_v<Function&, const std::string&, const JsonObject*> &&
      (!std::is_same_v<Function, MessageCallback>)MessageCallback(Function function)
      : function_(std::make_shared<Erased>(std::move(function))) {}

  void operator()(const std::string& message, const JsonObject* parameters) const {
    (*function_)(message, parameters);
  }
  bool operator==(const MessageCallback&) const = default;

 private:
  using Erased = std::function<void(const std::string&, const JsonObject*)>;
  std::shared_ptr<Erased> function_;
};

class MessageBrokerFragment;

// One node of the tree of topics.
class IMessageBroker {
 public:
  IMessageBroker(IMessageBroker* parent, std::string uriFragment)
      : parent_(parent), uriFragment_(std::move(uriFragment)) {}
  virtual ~IMessageBroker() = default;

  IMessageBroker* Parent() const { return parent_; }
  const std::string& UriFragment() const { return uriFragment_; }
  virtual std::string UriPath() const = 0;

  virtual void Subscribe(std::string_view message, const MessageCallback& callback) = 0;
  virtual void UnSubscribe(std::string_view message, const MessageCallback& callback) = 0;
  virtual void Publish(const std::string& message, const JsonObject* parameters) const = 0;
  // Drops the child of that fragment.
  void RemoveSubscriber(const std::string& message);

  virtual std::string ToString() const;

 protected:
  std::map<std::string, std::shared_ptr<MessageBrokerFragment>> subscribers_;
  std::vector<std::shared_ptr<const MessageCallback>> callbacks_;

 private:
  IMessageBroker* parent_;
  std::string uriFragment_;
};

// A callback may subscribe and unsubscribe while it is called: a node calls those that were
// subscribed when the publication reached it, and still are.
class MessageBrokerFragment : public IMessageBroker {
 public:
  using IMessageBroker::IMessageBroker;

  std::string UriPath() const override;
  void Subscribe(std::string_view message, const MessageCallback& callback) override;
  void UnSubscribe(std::string_view message, const MessageCallback& callback) override;
  void Publish(const std::string& message, const JsonObject* parameters) const override;
  std::string ToString() const override;

 private:
  using Fragments = std::span<const std::string>;
  struct Query {
    std::vector<std::pair<std::string, std::string>> pairs;
    MessageCallback callback;
  };

  void SubscribeFragments(Fragments fragments, std::optional<std::string> query,
                          const MessageCallback& callback);
  void UnSubscribeFragments(Fragments fragments, const MessageCallback& callback);

  std::vector<Query> queryCallbacks_;
};

// Publish and subscribe by path, such as "//home/play_tap". A subscription gets every topic whose
// text begins with its path. One with a query, "//a?k=v", is called a second time when the
// parameters match. Delivery is immediate, and a callback's exception goes to the publisher.
namespace MessageBroker {

MessageBrokerFragment& Instance();

void Subscribe(std::string_view messageUri, const MessageCallback& callback);
void UnSubscribe(std::string_view messageUri, const MessageCallback& callback);

void Publish(std::string_view messageUri);
void Publish(std::string_view messageUri, const JsonObject& msgParameters);
void Publish(std::string_view messageUri, std::string_view paramKey1, JsonValue paramValue1);

// Drops every subscription, as a new process has none. For tests, which run many games in one.
void UnSubscribeAll();

}  // namespace MessageBroker
}  // namespace varnock::Orlo
