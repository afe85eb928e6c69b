#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "platform/JavaBridge.h"

namespace varnock {

class Routine;

// The game's way to the system it runs on. Permissions are in Permissions.h.
namespace Etcetera {

// Dialogs and composers.

inline constexpr int THEME_TRADITIONAL = 1;
inline constexpr int THEME_HOLO_DARK = 2;
inline constexpr int THEME_HOLO_LIGHT = 3;
inline constexpr int THEME_DEVICE_DEFAULT_DARK = 4;
inline constexpr int THEME_DEVICE_DEFAULT_LIGHT = 5;

using AlertCallback = std::function<void(const std::string& button)>;

inline bool m_IsShowingNativePopup = false;

// Returns at once. A click on any alert goes to the callback of the latest one.
void ShowAlert(const std::string& title, const std::string& message,
               const std::string& positiveButton, AlertCallback callback = {});
void ShowAlert(const std::string& title, const std::string& message,
               const std::string& positiveButton, const std::string& negativeButton,
               AlertCallback callback);

void ShowProgressDialog(const std::string& title, const std::string& message);
Routine ShowProgressDialog(std::string title, std::string message, Seconds timeoutInSeconds,
                           std::function<void()> timeoutCallback);
void HideProgressDialog();
void EnableImmersiveMode();

bool IsSMSAvailable();
void ShowSMSComposer(const std::string& body);
inline bool IsEmailAvailable() { return true; }
void ShowEmailCompose(const std::string& toAddress, const std::string& subject,
                      const std::string& text, bool isHTML);

// Links.

void ShowWebView(const std::string& url);
void ShowRateUs();
std::string AppUrl();
std::string ShareURL();
// One of two, at random.
std::string AppImageURL();

// The package and the phone. A failure on the Java side gives the same answer as a desktop.

inline constexpr int ANDROID_DEVICE_SDK_CODE = -1;

// "" and 0 until a read has succeeded.
std::string GetBundleVersion();
int GetBundleVersionCode();
// Forgets what was read of the package, and that a native popup shows, as a new process has
// neither. For tests, which run many games in one.
void Forget();

// "" off Android; none when the launch intent has no such extra.
std::optional<std::string> GetIntentExtraString(const std::string& key);
std::optional<std::string> GetLaunchNotificationData();

platform::JavaObject GetAppLaunchIntent(const std::string& bundleID);
bool IsAppInstalled(const std::string& bundleID);
bool IsFacebookAppInstalled();

int GetAndroidDeviceSDKCode();
std::string GetDefaultLanguage();
// Always holds "pid".
std::map<std::string, std::string> GetInstallAttributionParams();

// Looks for a Google account on the phone, and keeps its address as AccountEmail.
bool CheckIfAccountPresent();
std::string AccountEmail();
void AccountEmail(const std::string& email);

// These two have no meaning on Android or a desktop.
inline void setBadgeCount(int /*count*/) {}
inline std::string getInfoPlistValue(const std::string& /*key*/) { return ""; }

}  // namespace Etcetera
}  // namespace varnock
