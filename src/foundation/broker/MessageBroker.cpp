/*
 * Keeps subscriptions in a tree with a node for each path fragment, and delivers a publication by
 * walking that tree. Subscribe splits the path, makes the nodes that are missing and leaves the
 * callback at the last one. Publish enters a node when the topic begins with the node's full path,
 * then calls its plain callbacks, its children and last its query callbacks. The free functions
 * all work on one root node.
 */
#include "foundation/broker/MessageBroker.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/util/Lists.h"
#include "foundation/util/Logging.h"
#include "foundation/util/Text.h"

namespace varnock::Orlo {
namespace {

constexpr char SEPARATOR = '/';
constexpr char QUERY_START = '?';
constexpr char QUERY_APPEND = '&';
constexpr char QUERY_KEY_VALUE_SEPARATOR = '=';

using Pair = std::pair<std::string, std::string>;

// Dropping empty pieces makes leading and doubled separators harmless: "//home/play_tap" gives
// "home" and "play_tap".
std::vector<std::string> Pieces(std::string_view text, char separator) {
  std::vector<std::string> pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::vector<Pair> ParseQuery(std::string_view query) {
  std::vector<Pair> pairs;
  for (const std::string& piece : Pieces(query, QUERY_APPEND)) {
    const std::vector<std::string> sides = Pieces(piece, QUERY_KEY_VALUE_SEPARATOR);
    // "k=v" has two sides and is kept; "k=" has one and "a=b=c" three, so both are skipped.
    if (sides.size() == 2) pairs.emplace_back(sides[0], sides[1]);
  }
  return pairs;
}

// Each pair of the query must agree with the parameters; parameters the query does not name are
// ignored.
bool Matches(const std::vector<Pair>& pairs, const JsonObject& parameters) {
  return Util::All(pairs,
                   [&](const Pair& pair) { return parameters.Get(pair.first) == pair.second; });
}

std::string PairText(const Pair& pair) { return fmt::format("[{}, {}]", pair.first, pair.second); }

}  // namespace

void IMessageBroker::RemoveSubscriber(const std::string& message) {
  // Not by key, as `message` may belong to the child that goes.
  const auto child = subscribers_.find(message);
  if (child != subscribers_.end()) subscribers_.erase(child);
}

std::string IMessageBroker::ToString() const {
  const auto children =
      Util::Select(subscribers_, [](const auto& child) { return child.second->ToString(); });
  return fmt::format("[IMessageBroker: UriPath={} Callbacks:{} Subscribers:\n\t{}]", UriPath(),
                     callbacks_.size(), Join(children, "\n\t"));
}

// The root's fragment is "/", so its child "home" has the path "//home", and "play_tap" below that
// "//home/play_tap".
std::string MessageBrokerFragment::UriPath() const {
  return Parent() ? Parent()->UriPath() + SEPARATOR + UriFragment() : UriFragment();
}

void MessageBrokerFragment::Subscribe(std::string_view message, const MessageCallback& callback) {
  // The temporary vector lives until this call returns, which keeps the spans passed down the tree
  // valid.
  SubscribeFragments(Pieces(message, SEPARATOR), std::nullopt, callback);
}

void MessageBrokerFragment::SubscribeFragments(Fragments fragments,
                                               std::optional<std::string> query,
                                               const MessageCallback& callback) {
  // The path is used up, so this is the node subscribed to. A callback with a query goes into both
  // lists, and the plain one is called whatever the parameters are.
  if (fragments.empty()) {
    callbacks_.push_back(std::make_shared<const MessageCallback>(callback));
    if (query) queryCallbacks_.push_back({ParseQuery(*query), callback});
    return;
  }
  const std::size_t queryStart = fragments.front().find(QUERY_START);
  // "a?k=v" splits into "a" and "k=v". Without a question mark queryStart is npos, and substr then
  // takes the whole fragment.
  const std::string fragment = fragments.front().substr(0, queryStart);
  if (queryStart != std::string::npos) {
    query = fragments.front().substr(queryStart + 1);
    Util::Log("[QUERY] : " + *query);
    Util::Log("[CF] : " + fragment);
  }
  // The index operator adds a null entry for a new fragment, which the next line fills.
  auto& child = subscribers_[fragment];
  if (!child) child = std::make_shared<MessageBrokerFragment>(this, fragment);
  child->SubscribeFragments(fragments.subspan(1), std::move(query), callback);
}

void MessageBrokerFragment::UnSubscribe(std::string_view message, const MessageCallback& callback) {
  UnSubscribeFragments(Pieces(message, SEPARATOR), callback);
}

void MessageBrokerFragment::UnSubscribeFragments(Fragments fragments,
                                                 const MessageCallback& callback) {
  if (!fragments.empty()) {
    const auto child = subscribers_.find(fragments.front());
    if (child != subscribers_.end())
      child->second->UnSubscribeFragments(fragments.subspan(1), callback);
    return;
  }
  const int index =
      Util::IndexOf(callbacks_, [&](const auto& entry) { return *entry == callback; });
  if (index < 0) return;
  callbacks_.erase(callbacks_.begin() + index);
  // A node left without callbacks and children has its parent drop it. That may destroy this node,
  // so no member may be touched afterwards.
  if (callbacks_.empty() && subscribers_.empty() && Parent())
    Parent()->RemoveSubscriber(UriFragment());
}

void MessageBrokerFragment::Publish(const std::string& message,
                                    const JsonObject* parameters) const {
  // Compares text, not fragments: the node "//home" also accepts "//homestead". A child's path
  // extends its parent's, so a topic refused here would suit no child either.
  if (!message.starts_with(UriPath())) return;
  // Callbacks may change all three, and the copies keep what they remove alive.
  const auto callbacks = callbacks_;
  const auto subscribers = subscribers_;
  const auto queries = queryCallbacks_;

  for (const auto& callback : callbacks) {
    // Compares entry pointers, not callbacks. One callback subscribed twice has two entries, and
    // removing one during the publication skips just that one.
    if (Util::Contains(callbacks_, callback)) (*callback)(message, parameters);
  }
  for (const auto& [fragment, child] : subscribers) child->Publish(message, parameters);
  for (const Query& query : queries) {
    if (parameters && Matches(query.pairs, *parameters)) query.callback(message, parameters);
  }
}

std::string MessageBrokerFragment::ToString() const {
  const auto queries = Util::Select(queryCallbacks_, [](const Query& query) {
    return fmt::format("[{}]", Join(Util::Select(query.pairs, PairText), ",\n\t"));
  });
  return fmt::format("[MessageBrokerFragment: Base={} Query:\n\t{}]", IMessageBroker::ToString(),
                     Join(queries, "\n\t"));
}

namespace MessageBroker {

MessageBrokerFragment& Instance() {
  static MessageBrokerFragment root(nullptr, "/");
  return root;
}

// Assigns an empty node to the root instead of replacing the object, so references from Instance()
// stay valid.
void UnSubscribeAll() { Instance() = MessageBrokerFragment(nullptr, "/"); }

void Subscribe(std::string_view messageUri, const MessageCallback& callback) {
  Instance().Subscribe(messageUri, callback);
}

void UnSubscribe(std::string_view messageUri, const MessageCallback& callback) {
  Instance().UnSubscribe(messageUri, callback);
}

// The null parameters mean that no query callback is called.
void Publish(std::string_view messageUri) { Instance().Publish(std::string(messageUri), nullptr); }

void Publish(std::string_view messageUri, const JsonObject& msgParameters) {
  Instance().Publish(std::string(messageUri), &msgParameters);
}

void Publish(std::string_view messageUri, std::string_view paramKey1, JsonValue paramValue1) {
  Publish(messageUri, {{std::string(paramKey1), std::move(paramValue1)}});
}

}  // namespace MessageBroker
}  // namespace varnock::Orlo
