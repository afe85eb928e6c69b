#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/json/JsonValue.h"
#include "foundation/util/CallbackList.h"

// Registration for push messages, and the data of the notification that launched the game. It sets
// itself up when first used.
namespace varnock::PushNotificationManager {

inline constexpr char LAUNCH_SCENE_NAME_KEY[] = "scene";
inline constexpr char LAUNCH_SCENE_SECTION_KEY[] = "scene_section";
inline constexpr char LAUNCH_ROOM_NAME_KEY[] = "room";
inline constexpr char LAUNCH_USER_NAME_KEY[] = "un";
inline constexpr char GCMSenderId[] = "";

using Handler = std::function<void(const std::string&)>;
using Listeners = CallbackList<const JsonObject&>;

void Init();
// Puts the manager back as a new process has it, not set up and with no listeners. For tests,
// which run many games in one.
void Forget();

// Tags the player at the push service, once that has ids for this device.
void RegisterOneSignal();
void IdsAvailable(const std::string& userID, const std::string& pushToken);

// Cloud messaging answers later, with a registration id or an error id.
void Register(Handler onSuccess, Handler onFailure);
// Stores the registration id as the GCMToken.
void Register();
void UnRegister();

// "" until one is stored.
std::string GCMToken();
inline std::string NotificationIdentifier() { return GCMToken(); }
std::string APNSToken();
std::string ADPToken();

// Any thread may add and remove listeners, once the main thread has set the manager up.
Listeners& OnNotificationReceived();

// What the plug-ins report.
void HandleRegistrationSucceededEvent(const std::string& registrationId);
void HandleRegistrationFailedEvent(const std::string& errorId);
void HandleGoogleCloudMessagingNotificationReceivedEvent(const JsonObjectPtr& message);
void HandleEtceteraManagerremoteNotificationReceivedEvent(const JsonObject& message);
void HandleReceivedAtLaunchEvent(const JsonObject& message);
inline void HandleGoogleCloudMessagingUnRegistrationSucceededEvent(const std::string& /*id*/) {}
inline void HandleGoogleCloudMessagingUnRegistrationFailedEvent(const std::string& /*errorId*/) {}

void CheckIfLaunchedViaNotification();
// Null unless a notification launched the game.
JsonObjectPtr& LaunchNotification();
std::optional<std::string> LaunchSceneName();
std::optional<std::string> LaunchSceneSection();
std::optional<std::string> LaunchRoomName();
std::optional<std::string> LaunchUserName();
// Forgets the room and the user.
void ClearRoomOptions();
void ClearLaunchNotification();

}  // namespace varnock::PushNotificationManager
