#pragma once

#include <string>

#include "analytics/attribution/AttributionManager.h"
#include "foundation/json/JsonValue.h"
#include "foundation/util/CallbackList.h"
#include "foundation/util/Lists.h"

namespace varnock {
namespace Kestrune::Core {

// The manager of an attribution service whose SDK the game does not carry: it sends nothing, and
// nothing raises its callbacks.
class AdjustManager : public AttributionManager {
 public:
  using ValuesCallbacks = CallbackList<const JsonObject&>;
  using EventCallbacks = CallbackList<const std::string&, const JsonObject&>;

  // Any of the three may be left out.
  struct Listeners {
    ValuesCallbacks::Callback onAdjAttrChanged;
    EventCallbacks::Callback onEvtLogged;
    ValuesCallbacks::Callback onRevEvtLogged;
  };

  static constexpr char TYPE_FIELD[] = "TYPE";
  static constexpr char CURRVAL_FIELD[] = "CURRVALUE";
  static constexpr char IAP_PACK_FIELD[] = "IAP_PACK";

  // From the settings.
  static std::string AdjustAPIKey();
  static std::string ADJUST_PURCHASE_EVENT_TOKEN();
  static std::string ADJUST_ROUND_END_EVENT_TOKEN();

  static Ref<AdjustManager> Instance();
  static void Init(const Listeners& listeners);
  static void AddListeners(const Listeners& listeners);
  static void RemoveListeners(const Listeners& listeners);

  static void SetUpAdjust() {}
  static void LogEvent(const std::string& /*evtToken*/) {}
  static void LogInappPurchase(const std::string& /*receipt*/, int /*defaultPrice*/,
                               const std::string& /*productId*/, const std::string& /*iapType*/,
                               const std::string& /*transactionId*/) {}
  static void LogRoundEndEvent() {}

  static std::string AdjParameter(const std::string& baseParam);
  static void Log(const JsonValue& message);
  template <class List, class T>
  static bool Contains(const List& data, const T& value) {
    return Util::Contains(data, value);
  }

  ValuesCallbacks OnAdjustAttrChanged;
  EventCallbacks OnAdjustEvtLogged;
  ValuesCallbacks OnAdjustRevEvtLogged;

 private:
  static inline Ref<AdjustManager> instance_;
};

}  // namespace Kestrune::Core

using Kestrune::Core::AdjustManager;

}  // namespace varnock
