/*
 * Shows native alerts, progress dialogs and message composers, and opens web pages, by passing
 * each request to the platform's dialogs or shell. An alert's callback waits in one file-wide slot
 * until a click is reported, so a newer alert replaces the callback of an older one. A progress
 * dialog is tracked by a single flag, which the timed variant reads after its wait to learn
 * whether the dialog has been hidden meanwhile. Immersive mode is asked for again after an alert
 * click and after progress is hidden.
 */
#include "engine/Random.h"
#include "engine/Routine.h"
#include "foundation/native/Etcetera.h"
#include "platform/Platform.h"

namespace varnock::Etcetera {
namespace {

AlertCallback alertCallback;
bool isProgressDialogVisible = false;

platform::Dialogs& Dialogs() { return *platform::Get().dialogs; }

void HandleEtceteraAlertButtonClickedEvent(const std::string& button) {
  EnableImmersiveMode();
  m_IsShowingNativePopup = false;
  // A copy, because the callback may replace itself by showing another alert.
  if (const AlertCallback callback = alertCallback) callback(button);
}

void Show(platform::Alert alert, AlertCallback callback) {
  // Stored before the alert goes up, because the click handler finds its receiver only in this
  // slot. It stays there after a click, until the next alert overwrites it.
  alertCallback = std::move(callback);
  alert.onClick = HandleEtceteraAlertButtonClickedEvent;
  Dialogs().SetTheme(THEME_DEVICE_DEFAULT_LIGHT);
  Dialogs().ShowAlert(std::move(alert));
}

}  // namespace

void ShowAlert(const std::string& title, const std::string& message,
               const std::string& positiveButton, AlertCallback callback) {
  Show({title, message, {positiveButton}}, std::move(callback));
}

void ShowAlert(const std::string& title, const std::string& message,
               const std::string& positiveButton, const std::string& negativeButton,
               AlertCallback callback) {
  Show({title, message, {positiveButton, negativeButton}}, std::move(callback));
}

void ShowProgressDialog(const std::string& title, const std::string& message) {
  isProgressDialogVisible = true;
  Dialogs().ShowProgress(title, message);
}

// Takes its strings by value, since the routine outlives the call and references could dangle
// during the wait.
Routine ShowProgressDialog(std::string title, std::string message, Seconds timeoutInSeconds,
                           std::function<void()> timeoutCallback) {
  ShowProgressDialog(title, message);
  co_await Wait(timeoutInSeconds);
  if (!isProgressDialogVisible) co_return;
  // Hidden before the callback runs, so a dialog that the callback opens is not closed again by
  // this line.
  HideProgressDialog();
  if (timeoutCallback) timeoutCallback();
}

void HideProgressDialog() {
  isProgressDialogVisible = false;
  Dialogs().HideProgress();
  EnableImmersiveMode();
}

void EnableImmersiveMode() {
  if (platform::Get().java->IsAndroid()) Dialogs().EnableImmersiveMode();
}

bool IsSMSAvailable() { return Dialogs().IsSmsAvailable(); }

void ShowSMSComposer(const std::string& body) { Dialogs().ShowSmsComposer(body); }

void ShowEmailCompose(const std::string& toAddress, const std::string& subject,
                      const std::string& text, bool isHTML) {
  platform::Get().shell->ComposeEmail({toAddress, subject, text, isHTML});
}

void ShowWebView(const std::string& url) { platform::Get().shell->OpenUrl(url); }

void ShowRateUs() { platform::Get().shell->OpenUrl(AppUrl()); }

std::string AppUrl() { return platform::Setting("storePageUrl"); }

std::string ShareURL() { return platform::Setting("shareUrl"); }

std::string AppImageURL() {
  // Picks anew on each call, so a caller that needs the same picture twice must keep the address.
  return platform::Setting(Random::Range(0, 2) == 0 ? "appImageUrl1" : "appImageUrl2");
}

}  // namespace varnock::Etcetera
