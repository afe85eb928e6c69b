/*
 * Replaces four service SDKs with local objects that write their calls to a log. UseStandInSdks
 * makes one ServiceLog and hands it to each object, whose methods pass through StandIn::Note,
 * where the service's name is added. Two calls, Init and RequestIds, also owe their caller an
 * answer, which they hand to Post instead of calling back directly.
 */
#include "platform/StandIns.h"

#include <nlohmann/json.hpp>

#include "platform/Platform.h"
#include "platform/ServiceLog.h"

namespace varnock::platform {
namespace {

using Json = nlohmann::ordered_json;

// The four classes below inherit this privately, so Note stays out of reach for code that holds
// them as SDKs.
class StandIn {
 public:
  // The service name is held as a view and not copied, so it must outlive the object; the string
  // literals passed below do.
  StandIn(ServiceLog log, std::string_view service) : log_(std::move(log)), service_(service) {}

 protected:
  void Note(std::string_view call, std::string_view name = "", const Json& details = {}) const {
    log_.Write(service_, call, name, details);
  }

  // Null parameters become an empty object, so the details read {"params":{}} and not
  // {"params":null}.
  static Json WithParameters(const Json& parameters) {
    return {{"params", parameters.is_null() ? Json::object() : parameters}};
  }

 private:
  ServiceLog log_;
  std::string_view service_;
};

class AnalyticsStandIn : public AnalyticsSdk, StandIn {
 public:
  explicit AnalyticsStandIn(const ServiceLog& log) : StandIn(log, "Amplitude") {}

  // Notes only that the call came; the argument is left out of the log. The same goes for the
  // other methods here with unnamed parameters.
  void Start(const std::string&) override { Note("start"); }
  void SetUserId(const std::string& userId) override { Note("userId", userId); }
  void SetUserProperties(const Json& properties) override {
    Note("userProperties", "", WithParameters(properties));
  }
  void LogEvent(const std::string& name, const Json& properties) override {
    Note("event", name, WithParameters(properties));
  }
  void StartSession() override { Note("startSession"); }
  void EndSession() override { Note("endSession"); }
};

class SocialStandIn : public SocialSdk, StandIn {
 public:
  explicit SocialStandIn(const ServiceLog& log) : StandIn(log, "Facebook") {}

  bool IsInitialized() override { return *isInitialized_; }
  void Init(std::function<void()> onComplete) override {
    Note("start");
    // The flag is set before the callback runs, so onComplete already finds IsInitialized true. An
    // empty onComplete is allowed and skipped.
    Post([isInitialized = isInitialized_, onComplete = std::move(onComplete)] {
      *isInitialized = true;
      if (onComplete) onComplete();
    });
  }
  void ActivateApp() override { Note("activate"); }
  void LogAppEvent(const std::string& name) override { Note("event", name); }
  void LogPurchase(double amount, const std::string& currency, const Json& parameters) override {
    // The parameters go in as they came, without the change from null to an empty object that
    // WithParameters makes.
    Note("purchase", "", {{"amount", amount}, {"currency", currency}, {"params", parameters}});
  }

 private:
  // Shared with a pending completion, which may outlive this object.
  std::shared_ptr<bool> isInitialized_ = std::make_shared<bool>(false);
};

class AttributionStandIn : public AttributionSdk, StandIn {
 public:
  explicit AttributionStandIn(const ServiceLog& log) : StandIn(log, "Singular") {}

  void SetSocialAppId(const std::string&) override { Note("socialAppId"); }
  void Start(const std::string&, const std::string&) override { Note("start"); }
  void LogEvent(const std::string& name) override { Note("event", name); }
  void LogEvent(const std::string& name, const Json& parameters) override {
    Note("event", name, WithParameters(parameters));
  }
  void LogRevenue(const Revenue& revenue) override {
    // The product name takes the place an event's name has, and the rest goes into the details, in
    // this order because Json is an ordered_json.
    Note("revenue", revenue.productName,
         {{"currency", revenue.currency},
          {"amount", revenue.amount},
          {"sku", revenue.productSku},
          {"category", revenue.productCategory},
          {"quantity", revenue.quantity},
          {"price", revenue.productPrice}});
  }
  void SetCustomUserId(const std::string& userId) override { Note("userId", userId); }
  void SetPushToken(const std::string&) override { Note("registerPush"); }
};

class PushStandIn : public PushSdk, StandIn {
 public:
  explicit PushStandIn(const ServiceLog& log) : StandIn(log, "OneSignal") {}

  void Start(PushOptions options) override {
    Note("start", "", {{"showsWhileInFront", options.showsWhileInFront}});
  }
  void RequestIds(IdsCallback onAvailable) override {
    Note("requestIds");
    // The answer is the same fixed pair for every request, so code that waits for its ids can go
    // on without the service.
    Post([onAvailable = std::move(onAvailable)] { onAvailable("local-user", "local-push-token"); });
  }
  void SendTag(const std::string& key, const std::string& value) override {
    Note("tag", key, {{"value", value}});
  }
};

}  // namespace

// The data folder must be set in `services` before this call, since the log is built from it here.
// Whatever SDKs the four pointers held before are released.
void UseStandInSdks(Services& services) {
  const ServiceLog log(services.folders.data);
  services.analytics = std::make_shared<AnalyticsStandIn>(log);
  services.social = std::make_shared<SocialStandIn>(log);
  services.attribution = std::make_shared<AttributionStandIn>(log);
  services.push = std::make_shared<PushStandIn>(log);
}

}  // namespace varnock::platform
