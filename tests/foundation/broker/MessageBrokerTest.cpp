/*
 * Publishes topics to a shared message broker and checks who is called, in which order and with
 * what. Callbacks made by Note add their mark to the string heard, so its text is the order of
 * delivery. HeardAfter empties that string, publishes and returns it. Matching is by text prefix,
 * with an optional query that is compared with the parameters.
 */
#include "foundation/broker/MessageBroker.h"

#include <gmock/gmock.h>

namespace varnock::Orlo {
namespace {

using MessageBroker::Publish, MessageBroker::Subscribe, MessageBroker::UnSubscribe;
using testing::HasSubstr;

class Broker : public testing::Test {
 protected:
  // Each call makes a separate callback, even for the same mark; the unsubscribing test depends on
  // that.
  MessageCallback Note(char mark) {
    return [this, mark](const std::string&, const JsonObject*) { heard += mark; };
  }
  template <class... Parameters>
  std::string HeardAfter(std::string_view topic, const Parameters&... parameters) {
    heard.clear();
    Publish(topic, parameters...);
    return heard;
  }

  std::string heard;
};

TEST_F(Broker, DeliversByTextPrefixParentsFirst) {
  Subscribe("//a/b", Note('b'));
  Subscribe("//a", Note('a'));
  EXPECT_EQ(HeardAfter("//a/b"), "ab");
  // The prefix is plain text, not whole path segments: "//a/bc" begins with "//a/b", so b hears it
  // too.
  EXPECT_EQ(HeardAfter("//a/bc"), "ab");
  EXPECT_EQ(HeardAfter("//a"), "a");
  EXPECT_EQ(HeardAfter("//A/b"), "");
  EXPECT_EQ(HeardAfter("/a/b"), "");

  // The callback gets the topic as published, not the one subscribed to, and a null pointer when
  // there are no parameters.
  Subscribe("//Round1", [&](const std::string& topic, const JsonObject* parameters) {
    heard = topic + (parameters ? parameters->Dump() : "");
  });
  Publish("//Round1_End", {{"gcount", "3"}});
  EXPECT_EQ(heard, R"(//Round1_End{"gcount":"3"})");
  EXPECT_EQ(HeardAfter("//Round1_End"), "//Round1_End");
}

TEST_F(Broker, AMatchingQueryIsCalledAgainAfterTheChildren) {
  // Parts of the query that are not a simple key=value pair do not stop k=5 from matching.
  Subscribe("//a?k=5&ignored&x=y=z", Note('q'));
  Subscribe("//a/b", Note('b'));
  // The q callback runs once as a parent, then b, then q again because the query matches.
  EXPECT_EQ(HeardAfter("//a/b", "k", "5"), "qbq");
  EXPECT_EQ(HeardAfter("//a", "k", "6"), "q");
  // The number 5 does not match the query's text "5", so only the plain call is made.
  EXPECT_EQ(HeardAfter("//a", "k", 5), "q");
  EXPECT_EQ(HeardAfter("//a"), "q");
}

TEST_F(Broker, UnsubscribingRemovesOneSubscriptionAndThenItsEmptyNode) {
  const MessageCallback callback = Note('b');
  Subscribe("//a/b", callback);
  Subscribe("//a/b", callback);
  // This callback has the same mark but is another object, so nothing is removed.
  UnSubscribe("//a/b", Note('b'));
  EXPECT_EQ(HeardAfter("//a/b"), "bb");
  UnSubscribe("//a/b", callback);
  EXPECT_EQ(HeardAfter("//a/b"), "b");
  UnSubscribe("//a/b", callback);
  // The emptied node "//a/b" is gone, while its parent "//a" stays in the tree with no callbacks.
  EXPECT_THAT(MessageBroker::Instance().ToString(), HasSubstr("UriPath=//a Callbacks:0"));
  EXPECT_THAT(MessageBroker::Instance().ToString(), Not(HasSubstr("//a/b")));
}

TEST_F(Broker, ACallbackMayChangeSubscriptionsDuringADelivery) {
  const MessageCallback later = Note('x');
  const MessageCallback child = Note('y');
  // It captures itself by reference so that it can unsubscribe while it is running.
  const MessageCallback once = [&](const std::string&, const JsonObject*) {
    UnSubscribe("//a/b", child);
    UnSubscribe("//a", later);
    UnSubscribe("//a", once);
    Subscribe("//a", Note('n'));
    heard += 'o';
  };
  Subscribe("//a", once);
  Subscribe("//a", later);
  Subscribe("//a/b", child);
  // Removals count at once, so x and y stay silent, but the newly added n must wait for the next
  // publication.
  EXPECT_EQ(HeardAfter("//a/b"), "o");
  EXPECT_EQ(HeardAfter("//a/b"), "n");
}

TEST_F(Broker, AFailingCallbackEndsThePublication) {
  Subscribe("//a", [](const std::string&, const JsonObject*) { throw std::runtime_error("no"); });
  Subscribe("//a", Note('a'));
  // The exception reaches the publisher, and the second subscriber is never called.
  EXPECT_THROW(Publish("//a"), std::runtime_error);
  EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace varnock::Orlo
