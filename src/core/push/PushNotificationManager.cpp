/*
 * Keeps the push state of the process: two registration handlers, the message listeners and the
 * payload that launched the game. Init connects GCM's callbacks to the Handle functions, then
 * reads the launch data. A registration goes out through GCM and its answer returns through those
 * callbacks to a stored handler, while messages go on to the listeners.
 */
#include "core/push/PushNotificationManager.h"

#include "analytics/EventParameterMapping.h"
#include "core/profile/LocalStorageKeys.h"
#include "core/profile/PlayerProfile.h"
#include "core/push/GCM.h"
#include "foundation/native/Etcetera.h"
#include "foundation/storage/LocalStorage.h"
#include "platform/Platform.h"

namespace varnock::PushNotificationManager {
namespace {

bool isSetUp = false;
Handler registrationSuccessHandler;
Handler registrationFailureHandler;
Listeners notificationListeners;
JsonObjectPtr launchNotification;

void SetUpOnce() {
  if (!isSetUp) Init();
}

LocalStorage& Store() { return LocalStorage::GetLocalStorage(EventParameterMapping::APP_NAME); }

void TakeLaunchPayload(const std::string& text) {
  try {
    // Only an object replaces the payload held so far. A null result or a parse error leaves the
    // earlier one in place.
    if (JsonObjectPtr payload = JsonValue::Parse(text).AsObject()) {
      launchNotification = std::move(payload);
    }
  } catch (const JsonError&) {
    // Any application can launch this one with any text; that is an ordinary launch.
  }
}

std::optional<std::string> LaunchValue(const char* key) {
  // Going through LaunchNotification makes sure the launch data has been read before the key is
  // looked up.
  const JsonObjectPtr& notification = LaunchNotification();
  const JsonValue value = notification ? notification->Get(key) : JsonValue();
  if (value.IsNull()) return std::nullopt;
  return value.ToString();
}

// The handler is a copy, since it may start another registration.
void FinishRegistration(Handler handler, const std::string& answer) {
  // Lowered before the handler runs, so the handler already sees it down, and lowered even when no
  // handler is set.
  Etcetera::m_IsShowingNativePopup = false;
  if (handler) handler(answer);
}

}  // namespace

void Init() {
  // Set before the other steps, so that a callback that reaches SetUpOnce during them doesn't
  // start Init again.
  isSetUp = true;
  // The callbacks go in before Initialize, so that an early answer finds them in place.
  GCM::SetRegisteredCallback(HandleRegistrationSucceededEvent);
  GCM::SetErrorCallback(HandleRegistrationFailedEvent);
  GCM::SetMessageCallback(HandleGoogleCloudMessagingNotificationReceivedEvent);
  GCM::SetUnregisteredCallback(HandleGoogleCloudMessagingUnRegistrationSucceededEvent);
  GCM::Initialize();
  CheckIfLaunchedViaNotification();
}

void Forget() {
  isSetUp = false;
  registrationSuccessHandler = nullptr;
  registrationFailureHandler = nullptr;
  notificationListeners.Clear();
  launchNotification.reset();
}

void RegisterOneSignal() {
  SetUpOnce();
  platform::Get().push->RequestIds(IdsAvailable);
}

void IdsAvailable(const std::string& /*userID*/, const std::string& /*pushToken*/) {
  platform::Get().push->SendTag("group_id", std::to_string(PlayerProfile::GroupId()));
  platform::Get().push->SendTag("pid", PlayerProfile::PlayerId());
}

void Register(Handler onSuccess, Handler onFailure) {
  SetUpOnce();
  // Stored before the request goes out, so that even an immediate answer finds them. A second call
  // replaces both, and a late answer to the first then goes to the newer pair.
  registrationSuccessHandler = std::move(onSuccess);
  registrationFailureHandler = std::move(onFailure);
  try {
    GCM::Register({GCMSenderId});
  } catch (const platform::JavaError&) {
    // A phone without the plug-in plays on without push messages.
  }
}

void Register() {
  // The failure handler is left empty, which FinishRegistration allows for.
  Register([](const std::string& id) { Store().SetString(LocalStorageKeys::GCM_TOKEN, id); }, {});
}

// Unlike Register, this lets a Java failure through to the caller. The stored token stays as it
// is.
void UnRegister() {
  SetUpOnce();
  GCM::Unregister();
}

std::string GCMToken() { return Store().GetStringOrDefault(LocalStorageKeys::GCM_TOKEN); }

std::string APNSToken() { return Store().GetStringOrDefault(LocalStorageKeys::APNS_TOKEN); }

std::string ADPToken() { return Store().GetStringOrDefault(LocalStorageKeys::ADP_TOKEN); }

Listeners& OnNotificationReceived() {
  SetUpOnce();
  return notificationListeners;
}

void HandleRegistrationSucceededEvent(const std::string& registrationId) {
  FinishRegistration(registrationSuccessHandler, registrationId);
}

void HandleRegistrationFailedEvent(const std::string& errorId) {
  FinishRegistration(registrationFailureHandler, errorId);
}

void HandleGoogleCloudMessagingNotificationReceivedEvent(const JsonObjectPtr& message) {
  if (message) notificationListeners.Raise(*message);
}

void HandleEtceteraManagerremoteNotificationReceivedEvent(const JsonObject& message) {
  notificationListeners.Raise(message);
}

void HandleReceivedAtLaunchEvent(const JsonObject& message) {
  // Set-up has to come first. If it ran later, Init could put its own launch data over this
  // payload.
  SetUpOnce();
  TakeLaunchPayload(message.Get("aps").ToString());
}

void CheckIfLaunchedViaNotification() {
  TakeLaunchPayload(Etcetera::GetLaunchNotificationData().value_or(""));
}

JsonObjectPtr& LaunchNotification() {
  SetUpOnce();
  return launchNotification;
}

std::optional<std::string> LaunchSceneName() { return LaunchValue(LAUNCH_SCENE_NAME_KEY); }

std::optional<std::string> LaunchSceneSection() { return LaunchValue(LAUNCH_SCENE_SECTION_KEY); }

std::optional<std::string> LaunchRoomName() { return LaunchValue(LAUNCH_ROOM_NAME_KEY); }

std::optional<std::string> LaunchUserName() { return LaunchValue(LAUNCH_USER_NAME_KEY); }

void ClearRoomOptions() {
  for (const char* key : {LAUNCH_ROOM_NAME_KEY, LAUNCH_USER_NAME_KEY}) {
    // A value found here also proves that launchNotification isn't null, so it can be followed
    // without another check.
    if (LaunchValue(key)) launchNotification->Erase(key);
  }
}

// LaunchNotification returns a reference to the held pointer, so this assignment empties it. It
// also sets up first if needed, so a later first use can't bring the payload back.
void ClearLaunchNotification() { LaunchNotification() = nullptr; }

}  // namespace varnock::PushNotificationManager
