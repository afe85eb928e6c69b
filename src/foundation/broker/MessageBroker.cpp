#include "foundation/broker/MessageBroker.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "foundation/util/Lists.h"
#include "foundation/util/Text.h"

namespace varnock::Orlo {
namespace {

constexpr char kSeparator = '/';
constexpr char kQueryStart = '?';
constexpr char kQueryAppend = '&';
constexpr char kQueryKeyValueSeparator = '=';

using Pair = std::pair<std::string, std::string>;

std::vector<std::string> Pieces(std::string_view text, char separator) {
  std::vector<std::string> pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::vector<Pair> ParseQuery(std::string_view query) {
  std::vector<Pair> pairs;
  for (const std::string& piece : Pieces(query, kQueryAppend)) {
    const std::vector<std::string> sides = Pieces(piece, kQueryKeyValueSeparator);
    if (sides.size() == 2) pairs.emplace_back(sides[0], sides[1]);
  }
  return pairs;
}

bool Matches(const std::vector<Pair>& pairs, const JsonObject& parameters) {
  return Util::All(pairs,
                   [&](const Pair& pair) { return parameters.Get(pair.first) == pair.second; });
}

std::string PairText(const Pair& pair) { return fmt::format("[{}, {}]", pair.first, pair.second); }

}  // namespace

MessageBrokerFragment::MessageBrokerFragment(MessageBrokerFragment* parent, std::string uriFragment)
    : parent_(parent),
      uriFragment_(std::move(uriFragment)),
      uriPath_(parent ? parent->UriPath() + kSeparator + uriFragment_ : uriFragment_) {}

void MessageBrokerFragment::Subscribe(std::string_view message, const MessageCallback& callback) {
  MessageBrokerFragment* node = this;
  std::optional<std::string> query;
  for (const std::string& piece : Pieces(message, kSeparator)) {
    const std::size_t queryStart = piece.find(kQueryStart);
    if (queryStart != std::string::npos) query = piece.substr(queryStart + 1);
    node = &node->Child(piece.substr(0, queryStart));
  }
  node->callbacks_.push_back(std::make_shared<const MessageCallback>(callback));
  if (query) node->queries_.push_back({ParseQuery(*query), callback});
}

void MessageBrokerFragment::UnSubscribe(std::string_view message, const MessageCallback& callback) {
  MessageBrokerFragment* node = this;
  for (const std::string& fragment : Pieces(message, kSeparator)) {
    const auto child = node->subscribers_.find(fragment);
    if (child == node->subscribers_.end()) return;
    node = child->second.get();
  }
  auto& callbacks = node->callbacks_;
  const int index = Util::IndexOf(callbacks, [&](const auto& entry) { return *entry == callback; });
  if (index < 0) return;
  callbacks.erase(callbacks.begin() + index);
  if (callbacks.empty() && node->subscribers_.empty() && node->parent_) {
    auto& siblings = node->parent_->subscribers_;
    siblings.erase(siblings.find(node->uriFragment_));
  }
}

void MessageBrokerFragment::Publish(const std::string& message,
                                    const JsonObject* parameters) const {
  if (!message.starts_with(uriPath_)) return;
  // Callbacks may change all three, and the copies keep what they remove alive.
  const auto callbacks = callbacks_;
  const auto subscribers = subscribers_;
  const auto queries = queries_;

  for (const auto& callback : callbacks) {
    if (Util::Contains(callbacks_, callback)) (*callback)(message, parameters);
  }
  for (const auto& [fragment, child] : subscribers) child->Publish(message, parameters);
  for (const Query& query : queries) {
    if (parameters && Matches(query.pairs, *parameters)) query.callback(message, parameters);
  }
}

std::string MessageBrokerFragment::ToString() const {
  const auto children =
      Util::Select(subscribers_, [](const auto& child) { return child.second->ToString(); });
  const auto queries = Util::Select(queries_, [](const Query& query) {
    return fmt::format("[{}]", Join(Util::Select(query.pairs, PairText), ",\n\t"));
  });
  const std::string base =
      fmt::format("[IMessageBroker: UriPath={} Callbacks:{} Subscribers:\n\t{}]", uriPath_,
                  callbacks_.size(), Join(children, "\n\t"));
  return fmt::format("[MessageBrokerFragment: Base={} Query:\n\t{}]", base, Join(queries, "\n\t"));
}

MessageBrokerFragment& MessageBrokerFragment::Child(const std::string& fragment) {
  auto& child = subscribers_[fragment];
  if (!child) child = std::make_shared<MessageBrokerFragment>(this, fragment);
  return *child;
}

namespace MessageBroker {

MessageBrokerFragment& Instance() {
  static MessageBrokerFragment root(nullptr, "/");
  return root;
}

void Subscribe(std::string_view messageUri, const MessageCallback& callback) {
  Instance().Subscribe(messageUri, callback);
}

void UnSubscribe(std::string_view messageUri, const MessageCallback& callback) {
  Instance().UnSubscribe(messageUri, callback);
}

void Publish(std::string_view messageUri) { Instance().Publish(std::string(messageUri), nullptr); }

void Publish(std::string_view messageUri, const JsonObject& msgParameters) {
  Instance().Publish(std::string(messageUri), &msgParameters);
}

void Publish(std::string_view messageUri, std::string_view paramKey1, JsonValue paramValue1) {
  Publish(messageUri, {{std::string(paramKey1), std::move(paramValue1)}});
}

}  // namespace MessageBroker
}  // namespace varnock::Orlo
