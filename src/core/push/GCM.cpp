/*
 * Connects the game to the Java plugins for push registration and local notifications. Outgoing
 * calls go through CallRegistration or CallNotifications, which do nothing off Android, so callers
 * need no platform check. Incoming events reach GCMReceiver as text, and it converts them where
 * needed and passes them to the callbacks set through the GCM functions. Those callbacks are
 * shared statics, and an event that arrives while its callback is unset is dropped.
 */
#include "core/push/GCM.h"

#include "engine/Singleton.h"
#include "foundation/json/Documents.h"
#include "foundation/util/Text.h"
#include "platform/Platform.h"

namespace varnock {

void GCMReceiver::OnError(const std::string& errorId) {
  if (_onError) _onError(errorId);
}

void GCMReceiver::OnMessage(const std::string& message) {
  // The JSON is parsed only when someone listens.
  if (_onMessage) _onMessage(Util::DeSerializeJSON(message));
}

void GCMReceiver::OnRegistered(const std::string& registrationId) {
  if (_onRegistered) _onRegistered(registrationId);
}

void GCMReceiver::OnUnregistered(const std::string& registrationId) {
  if (_onUnregistered) _onUnregistered(registrationId);
}

void GCMReceiver::OnDeleteMessages(const std::string& total) {
  // The count arrives as text and is turned into a number for the callback, so "3" is passed on as
  // 3.
  if (_onDeleteMessages) _onDeleteMessages(JsonValue(total).ToInt());
}

namespace GCM {
namespace {

using platform::JavaArguments;
using platform::JavaAs;

constexpr char kRegistrationClass[] = "com.orlosoftware.gcm.plugin.Registration";
constexpr char kUtilityClass[] = "com.orlosoftware.gcm.plugin.Utility";
constexpr char kNotificationClass[] =
    "com.orlosoftware.localnotification.plugin.library.LocalNotificationManager";

platform::JavaBridge& Java() { return *platform::Get().java; }

// Off Android the result is an empty value, which the callers below turn into false, 0 or no
// value. A JavaError is not caught here and reaches the caller, unlike in CallNotifications.
platform::JavaValue CallRegistration(const char* method, const JavaArguments& arguments = {}) {
  if (!Java().IsAndroid()) return {};
  return Java().CallStatic(kRegistrationClass, method, arguments);
}

// Says whether the Java method expects the current activity as its first argument.
enum class Activity { GoesFirst, NotPassed };

// True means only that the Java call returned without an error. False covers a platform other than
// Android, no current activity and a JavaError alike. The arguments are taken by value because the
// activity may be inserted in front of them.
bool CallNotifications(const char* method, Activity passing, JavaArguments arguments = {}) {
  if (!Java().IsAndroid()) return false;
  try {
    const platform::JavaObject activity = Java().CurrentActivity();
    // Applies to NotPassed calls too: with no current activity they are skipped, although they
    // would not hand it over.
    if (!activity) return false;
    if (passing == Activity::GoesFirst) arguments.emplace(arguments.begin(), activity);
    Java().CallStatic(kNotificationClass, method, arguments);
    return true;
  } catch (const platform::JavaError&) {
    return false;
  }
}

}  // namespace

void Initialize() {
  // Static, so the reference outlives the call and a repeated Initialize starts from the receiver
  // already found.
  static Ref<GCMReceiver> receiver;
  if (Java().IsAndroid()) FindOrCreate(receiver, "GCMReceiver");
}

void Register(const std::vector<std::string>& senderIds) {
  // The ids travel as one string argument: "111" and "222" become "111,222".
  CallRegistration("register", {Join(senderIds, ",")});
}

void Unregister() { CallRegistration("unregister"); }

// False can also mean that there is no Java side to ask.
bool IsRegistered() { return JavaAs<bool>(CallRegistration("isRegistered")).value_or(false); }

// Gives no value, rather than empty text, when the Java side returns no string.
std::optional<std::string> GetRegistrationId() {
  return JavaAs<std::string>(CallRegistration("getRegistrationId"));
}

void SetRegisteredOnServer(bool isRegistered) {
  CallRegistration("setRegisteredOnServer", {isRegistered});
}

bool IsRegisteredOnServer() {
  return JavaAs<bool>(CallRegistration("isRegisteredOnServer")).value_or(false);
}

void SetRegisterOnServerLifespan(std::int64_t lifespan) {
  CallRegistration("setRegisterOnServerLifespan", {lifespan});
}

// A result of 0 may be a real lifespan or the lack of an answer; the caller cannot tell them
// apart.
std::int64_t GetRegisterOnServerLifespan() {
  return JavaAs<std::int64_t>(CallRegistration("getRegisterOnServerLifespan")).value_or(0);
}

void ShowToast(const std::string& message) {
  if (Java().IsAndroid()) Java().CallStatic(kUtilityClass, "showToast", {message});
}

// Like the setters below, this replaces the earlier callback, so there is one listener per event.
// Passing an empty function turns the event off.
void SetErrorCallback(GCMReceiver::TextCallback callback) {
  GCMReceiver::_onError = std::move(callback);
}

void SetMessageCallback(GCMReceiver::MessageCallback callback) {
  GCMReceiver::_onMessage = std::move(callback);
}

void SetRegisteredCallback(GCMReceiver::TextCallback callback) {
  GCMReceiver::_onRegistered = std::move(callback);
}

void SetUnregisteredCallback(GCMReceiver::TextCallback callback) {
  GCMReceiver::_onUnregistered = std::move(callback);
}

void SetDeleteMessagesCallback(std::function<void(int)> callback) {
  GCMReceiver::_onDeleteMessages = std::move(callback);
}

bool ScheduleLocalNotification(std::int64_t delayInSeconds, const LocalNotification& notification) {
  // The arguments are matched by position, so their order must agree with the Java method. With
  // the activity in front and the delay last, twelve are passed.
  return CallNotifications("createNotification", Activity::GoesFirst,
                           {notification.largeIcon, notification.smallIcon, notification.title,
                            notification.text, notification.tickerText, notification.groupHeader,
                            notification.groupDescription, notification.expandedHeader,
                            notification.expandedSummary, notification.data, delayInSeconds});
}

bool ScheduleLocalNotification(std::int64_t delayInSeconds, const std::string& title,
                               const std::string& text) {
  // Fills the headers from the title and the longer fields from the text, leaving the large icon
  // and data at their defaults. The designators must follow the order in which LocalNotification
  // declares its fields.
  return ScheduleLocalNotification(delayInSeconds, {.title = title,
                                                    .text = text,
                                                    .tickerText = text,
                                                    .groupHeader = title,
                                                    .groupDescription = text,
                                                    .expandedHeader = title,
                                                    .expandedSummary = text,
                                                    .smallIcon = "ic_stat_onesignal_default"});
}

// The result is dropped here and in the two functions below, so a failed call passes without
// notice.
void ClearAllNotifications() { CallNotifications("clearAllNotifications", Activity::GoesFirst); }

void SetApplicationPaused() { CallNotifications("setAppPaused", Activity::NotPassed); }

void SetApplicationStarted() { CallNotifications("setAppStarted", Activity::NotPassed); }

}  // namespace GCM
}  // namespace varnock
