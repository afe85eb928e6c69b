/*
 * Checks which services an event reaches and with which parameters, as the settings and event
 * documents decide. Register writes a game document and starts the facade with a small converter,
 * after which ReceiversOf or ParametersOf shows what came of one event. Tests that need the
 * tracker's own events use Launch instead. The documents must be in place before either of these,
 * since both set up the providers and events from them.
 */
#include "analytics/AnalyticsTest.h"
#include "analytics/config/AnalyticsSettingsManager.h"
#include "analytics/dispatch/GameAnalyticsManager.h"
#include "analytics/providers/Providers.h"
#include "foundation/json/Documents.h"

namespace varnock::test {
namespace {

namespace Facade = Kestrune::Analytics::GameAnalyticsManager;
using Orlo::Analytics::AnalyticsSettingsManager;
using testing::IsEmpty;

class DispatchTest : public AnalyticsTest {
 protected:
  // With the social SDK ready. The game's own parameters are "a" and "b".
  void Register(std::string_view gameDocument, const EventParameters& common = std::nullopt) {
    // Written first, because InitGame needs the document. The step after it gives the social SDK
    // the frame it needs to become ready.
    Override(kGameDocument, gameDocument);
    const auto convert = [](const std::string&, const std::string& name) {
      return JsonObject{{"a", 2}, {"b", 3}}.Get(name);
    };
    Facade::InitGame("kt_varnock", kGame, convert, common);
    Step();
  }

  // Returns the services in the order in which they were called. The log is emptied first, so
  // calls left from the setup do not count, and a service called twice would appear twice.
  static Names ReceiversOf(const std::string& eventName, const char* product = kGame) {
    ForgetCalls();
    Facade::LogEvent(product, eventName);
    Names services;
    for (const Json& call : ServiceCalls("", "event")) services.push_back(call.at("service"));
    return services;
  }
};

TEST_F(DispatchTest, AConfiguredEventReachesOnlyItsProviders) {
  Register(
      R"({"events": {"one": {"providers": ["Singular", "amplitude"]}, "none": {}, "odd": 5}})");

  // Provider names are matched by case, so "amplitude" adds nobody to "one". An entry without
  // providers reaches no service, whereas an entry that is no object, such as 5, is treated like
  // an event that is not listed and reaches all three.
  const Names all{"Amplitude", "Facebook", "Singular"};
  EXPECT_EQ(ReceiversOf("one"), Names{"Singular"});
  EXPECT_EQ(ReceiversOf("one", "Unregistered"), Names{"Singular"});
  // The game's entry does not bind the platform's event of the same name, while a product that was
  // never registered does follow it.
  EXPECT_EQ(ReceiversOf("one", kPlatform), all);
  EXPECT_THAT(ReceiversOf("none"), IsEmpty());
  EXPECT_EQ(ReceiversOf("odd"), all);
  EXPECT_EQ(ReceiversOf("unlisted"), all);
}

TEST_F(DispatchTest, ConfiguredValuesFillWhatTheCallerLeftOut) {
  // The counter holds 9 and the common parameters say 0. The user property must come out as 9,
  // which shows that the configured value replaces the common one; "shared" is not configured and
  // goes through as it was.
  Counters::setTotalRounds(kGame, 9);
  Register(R"({
      "parameters": {"A": {"name": "a", "ic": true}, "B": {"name": "b", "ic": true},
                     "R": {"name": "total_rounds"}, "W": {"name": "wallet_sc"}, "N": {}},
      "events": {"e": {"providers": ["Amplitude", "Singular"],
                       "params": ["A", "missing", "N", "W", "B"], "userpar": ["R"]}}})",
           JsonObject{{"total_rounds", 0}, {"shared", true}});

  // The caller's a stays 1 and does not become the converter's 2; b was left out and is filled
  // with 3. "missing" has no definition, N has no name and W has no value, so none of the three is
  // sent.
  Facade::LogEvent(kGame, "e", JsonObject{{"a", 1}});
  EXPECT_EQ(ParametersOf("e").dump(), R"({"a":1,"b":3})");
  EXPECT_EQ(ParametersOf("e", "Singular").dump(), R"({"a":1,"b":3})");
  EXPECT_EQ(ServiceCalls("Amplitude", "userProperties").at(0).at("params").dump(),
            R"({"total_rounds":9,"shared":true})");

  // Leaving the argument out and passing nullopt are two different things: the first lets the
  // configured values be filled in, the second sends none of them.
  Facade::LogEvent(kGame, "e");
  EXPECT_EQ(ParametersOf("e").dump(), R"({"a":2,"b":3})");

  Facade::LogEvent(kGame, "e", std::nullopt);
  EXPECT_EQ(ParametersOf("e").dump(), "{}");
  EXPECT_TRUE(ParametersOf("e", "Singular").is_null()) << "sent by name alone";
}

TEST_F(DispatchTest, TheFirstSettingOfATypeDecides) {
  // The first Amplitude entry has no "isact" and so counts as off, and the active one after it
  // does not change that. The second Facebook entry does not bring a second call either.
  Override(kSettingsDocument, R"({"analytics": [
      {"prov": "Singular", "isact": true, "excl": ["e"], "grp": [{"id": "g", "incl": ["in"]}]},
      {"prov": "Amplitude"}, {"prov": "Amplitude", "isact": true},
      {"prov": "Facebook", "isact": true}, {"prov": "Facebook", "isact": true},
      {"prov": "Flurry", "isact": true}, {"isact": true}]})");
  Register("{}");

  EXPECT_THAT(ServiceCalls("Amplitude"), IsEmpty());
  EXPECT_EQ(Orlo::Analytics::AnalyticsEventManager::Providers().size(), 3);
  // The receivers follow the order of the settings document, here Singular before Facebook.
  EXPECT_EQ(ReceiversOf("e"), (Names{"Singular", "Facebook"})) << "exclusions are only queried";

  // An inactive provider still exists for this query, and its name is matched by case.
  EXPECT_TRUE(AnalyticsSettingsManager::ProviderExists("Amplitude"));
  EXPECT_FALSE(AnalyticsSettingsManager::ProviderExists("amplitude"));
  EXPECT_TRUE(AnalyticsSettingsManager::IsEventExcluded("Singular", "e"));
  // With a group the event must be on that group's list: "in" is, "e" is not. Without a group "e"
  // counts as included even though it is on the exclusion list.
  EXPECT_TRUE(AnalyticsSettingsManager::IsEventIncluded("Singular", "in", "g"));
  EXPECT_FALSE(AnalyticsSettingsManager::IsEventIncluded("Singular", "e", "g"));
  EXPECT_TRUE(AnalyticsSettingsManager::IsEventIncluded("Singular", "e"));
}

TEST_F(DispatchTest, FacebookGetsEachEarlyNameOnceWhenItIsReady) {
  // Logged before a single frame has run, so Facebook is not ready and the names have to wait. Of
  // A, B, A the second A is dropped and the order of first use is kept.
  for (const char* name : {"A", "B", "A"}) Facade::LogEvent(kGame, name);
  EXPECT_THAT(EventNames("Facebook"), IsEmpty());
  Step(2);
  EXPECT_EQ(EventNames("Facebook"), (Names{"A", "B"}));
}

TEST_F(DispatchTest, ARevenueEventBecomesAPurchase) {
  Launch();
  Step();
  // Everything the launch itself sent is dropped, so that index 0 below is the first purchase.
  ForgetCalls();
  Tracker::LogRevenue("chips_small", 1.99, "t1");
  // Without parameters the event still becomes a purchase, with "NA" as the product and a price of
  // 0.
  Facade::LogAnalyticsEvent("iap_success", std::nullopt);

  EXPECT_EQ(EventNames("Facebook"), (Names{"iap_success", "iap_success"}));
  // Singular receives these two as revenue calls in place of plain events, while Facebook receives
  // both an event and a purchase.
  EXPECT_THAT(EventNames("Singular"), IsEmpty());
  const auto purchases = ServiceCalls("Facebook", "purchase");
  const auto revenues = ServiceCalls("Singular", "revenue");
  const std::pair<const char*, double> expected[] = {{"chips_small", 1.99}, {"NA", 0}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto [product, price] = expected[i];
    EXPECT_EQ(purchases.at(i).at("params").at("iap_pkgnm"), product);
    EXPECT_EQ(purchases.at(i).at("amount"), price);
    EXPECT_EQ(revenues.at(i).at("sku"), product);
    EXPECT_EQ(revenues.at(i).at("amount"), price);
    EXPECT_EQ(revenues.at(i).at("currency"), "USD");
  }
}

TEST_F(DispatchTest, ThePlaceholderKeyStopsTheStart) {
  platform::Get().settings.Set("amplitudeApiKey", "ADD_YOUR_KEY");
  EXPECT_THROW(Facade::Init(), std::logic_error);
  // The exception has to come before the first service is started, so the log must be empty.
  EXPECT_THAT(ServiceCalls(), IsEmpty());
}

TEST_F(DispatchTest, DamagedSettingsSwitchTheProvidersOffAndTheCountersGoOn) {
  Override(kSettingsDocument, "{broken");
  Launch();
  ExpectError(kSettingsDocument);
  // With no provider left nothing is sent, but the round is still counted in the store.
  Tracker::LogRoundStarted(kGame, {});
  EXPECT_THAT(ServiceCalls(), IsEmpty());
  EXPECT_EQ(Counters::getTotalRounds(kGame), 1);
}

TEST_F(DispatchTest, DamagedEventDocumentsAndSwitchesLoseNoEvent) {
  // Four values are of the wrong kind: "isact" as 1, the platform document as an array, "ic" as
  // "no" and "ir" as 0. Four errors are expected for them.
  Override(kSettingsDocument, R"({"analytics": [{"prov": "Facebook", "isact": 1},
                                                {"prov": "Amplitude", "isact": true}]})");
  Override(kPlatformDocument, "[]");
  Override(kGameDocument, R"({"parameters": {"c": {"name": "app_code", "ic": "no"}},
      "events": {"session_start": {"providers": ["Amplitude"], "params": ["c"], "ir": 0}}})");
  Launch();

  EXPECT_EQ(TakeErrors().size(), 4);
  // The platform's session_start shows "?" because its document gave no app code. The game's still
  // carries one, in spite of the bad "ic" beside its name.
  EXPECT_EQ(TakeEvents(), (Names{"first_launch", "player_retained", "session_start ?", "ftue 1",
                                 "session_start kt_varnock"}));
}

TEST_F(DispatchTest, EveryParameterOfThePackagedDocumentsHasAValue) {
  Launch();
  // The session source stays null after a launch until it is set, and a null parameter would fail
  // the check below.
  Counters::SetSessionSrc("");
  for (const std::string product : {kGame, kPlatform}) {
    const Orlo::Analytics::AnalyticsEditor::AnalyticsConfigModel config(
        Orlo::Util::DeSerializeJsonDocFromResource(product + "/Events"),
        EventParameterMapping::GetParameterValue, product);
    EXPECT_THAT(config.AllEvents(), testing::Not(IsEmpty()));
    for (const auto& event : config.AllEvents()) {
      for (const Names& codes : {event.Parameters(), event.UserParameters()}) {
        // A code without a value is left out of the dictionary, so equal sizes mean that each code
        // found one.
        EXPECT_EQ(config.GetEventParameterDict(codes).size(), codes.size()) << event.ToString();
      }
    }
  }
}

}  // namespace
}  // namespace varnock::test
