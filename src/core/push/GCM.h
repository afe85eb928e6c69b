#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "foundation/json/JsonValue.h"

namespace varnock {

// The cloud-messaging plug-in answers by calling this component, on the object "GCMReceiver".
class GCMReceiver : public Component {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  // Gets null for a message that is JSON's null.
  using MessageCallback = std::function<void(const JsonObjectPtr&)>;

  void OnError(const std::string& errorId);
  void OnMessage(const std::string& message);
  void OnRegistered(const std::string& registrationId);
  void OnUnregistered(const std::string& registrationId);
  void OnDeleteMessages(const std::string& total);

  static inline TextCallback _onError;
  static inline MessageCallback _onMessage;
  static inline TextCallback _onRegistered;
  static inline TextCallback _onUnregistered;
  static inline std::function<void(int)> _onDeleteMessages;

 private:
  void Awake() override { KeepAcrossScenes(this); }
};

// The way to Android's cloud-messaging plug-in and to the maker's library of local notifications.
// Anywhere else each call does nothing, and answers false, 0 or none.
namespace GCM {

void Initialize();

// A failure on the Java side reaches the caller of these.
void Register(const std::vector<std::string>& senderIds);
void Unregister();
bool IsRegistered();
std::optional<std::string> GetRegistrationId();
void SetRegisteredOnServer(bool isRegistered);
bool IsRegisteredOnServer();
void SetRegisterOnServerLifespan(std::int64_t lifespan);
std::int64_t GetRegisterOnServerLifespan();
void ShowToast(const std::string& message);

void SetErrorCallback(GCMReceiver::TextCallback callback);
void SetMessageCallback(GCMReceiver::MessageCallback callback);
void SetRegisteredCallback(GCMReceiver::TextCallback callback);
void SetUnregisteredCallback(GCMReceiver::TextCallback callback);
void SetDeleteMessagesCallback(std::function<void(int)> callback);

struct LocalNotification {
  std::string title;
  std::string text;
  std::string tickerText;
  std::string groupHeader;
  std::string groupDescription;
  std::string expandedHeader;
  std::string expandedSummary;
  std::string data;
  std::string largeIcon;
  std::string smallIcon;
};

// These never fail, and call nothing while there is no activity. Scheduling tells whether the call
// went through.
bool ScheduleLocalNotification(std::int64_t delayInSeconds, const LocalNotification& notification);
bool ScheduleLocalNotification(std::int64_t delayInSeconds, const std::string& title,
                               const std::string& text);
void ClearAllNotifications();
void SetApplicationPaused();
void SetApplicationStarted();

}  // namespace GCM
}  // namespace varnock
