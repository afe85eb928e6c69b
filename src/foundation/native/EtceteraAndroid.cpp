#include "foundation/constants/GameProduct.h"
#include "foundation/native/Etcetera.h"
#include "foundation/native/JavaChain.h"
#include "foundation/storage/LocalStorage.h"
#include "foundation/util/Logging.h"
#include "foundation/util/Text.h"

namespace varnock::Etcetera {
namespace {

using platform::JavaAs;
using platform::JavaObject;
using platform::JavaValue;

constexpr char kEmailKey[] = "email";

std::string bundleVersion;
int bundleVersionCode = 0;

platform::JavaBridge& Java() { return *platform::Get().java; }

// Null when the Java side fails.
template <class Query>
JavaValue Ask(const Query& query) {
  try {
    return query();
  } catch (const platform::JavaError& error) {
    if (Java().IsAndroid()) Orlo::DebugLogger::LogException(error);
    return {};
  }
}

template <class Result>
JavaValue Ask(std::initializer_list<JavaStep> steps, const Result& result) {
  return Ask([&] { return ExecuteNative(nullptr, steps, result); });
}

JavaValue PackageField(const std::string& field) {
  return Ask({CurrentActivity, CallStep("getPackageManager"),
              CallStep("getPackageInfo", {platform::Setting("packageId"), 0})},
             [&](const JavaObject& info) { return Java().Get(info, field); });
}

JavaObject AccountManagerOf(const JavaObject& activity) {
  return platform::AsJavaObject(
      Java().CallStatic("android.accounts.AccountManager", "get", {activity}));
}

JavaValue FirstGoogleAccountName(const JavaObject& manager) {
  const auto accounts = JavaAs<std::vector<JavaObject>>(Java().Call(manager, "getAccounts"));
  for (const JavaObject& account : accounts.value_or(std::vector<JavaObject>())) {
    const auto type = JavaAs<std::string>(Java().Get(account, "type"));
    if (type && ToLower(*type) == "com.google") return Java().Get(account, "name");
  }
  return {};
}

JavaValue InstallReferrer(const JavaObject& activity) {
  return Java().CallStatic("com.orlosoftware.installtracker.InstallTrackerReceiver", "getReferrer",
                           {activity});
}

// Anyone can craft the link that a referrer comes from, so a malformed one counts as none.
JsonObjectPtr ParseReferrer(const std::string& referrer) {
  try {
    return JsonValue::Parse(referrer).AsObject();
  } catch (const JsonError&) {
    return nullptr;
  }
}

}  // namespace

std::string GetBundleVersion() {
  if (bundleVersion.empty())
    bundleVersion = JavaAs<std::string>(PackageField("versionName")).value_or("");
  return bundleVersion;
}

int GetBundleVersionCode() {
  bundleVersionCode = JavaAs<int>(PackageField("versionCode")).value_or(bundleVersionCode);
  return bundleVersionCode;
}

std::optional<std::string> GetIntentExtraString(const std::string& key) {
  if (key.empty() || !Java().IsAndroid()) return "";
  return JavaAs<std::string>(
      Ask({CurrentActivity, CallStep("getIntent"), CallStep("getExtras")},
          [&](const JavaObject& extras) { return Java().Call(extras, "getString", {key}); }));
}

std::optional<std::string> GetLaunchNotificationData() {
  return GetIntentExtraString("Notification_Data");
}

JavaObject GetAppLaunchIntent(const std::string& bundleID) {
  return platform::AsJavaObject(
      Ask({CurrentActivity, CallStep("getPackageManager")}, [&](const JavaObject& manager) {
        return Java().Call(manager, "getLaunchIntentForPackage", {bundleID});
      }));
}

bool IsAppInstalled(const std::string& bundleID) { return GetAppLaunchIntent(bundleID) != nullptr; }

bool IsFacebookAppInstalled() { return IsAppInstalled("com.facebook.katana"); }

int GetAndroidDeviceSDKCode() {
  const JavaValue level =
      Ask([] { return Java().GetStatic("android.os.Build$VERSION", "SDK_INT"); });
  return JavaAs<int>(level).value_or(ANDROID_DEVICE_SDK_CODE);
}

std::string GetDefaultLanguage() {
  const JavaValue language = Ask([] {
    const JavaValue locale = Java().CallStatic("java.util.Locale", "getDefault");
    return Java().Call(platform::AsJavaObject(locale), "getLanguage");
  });
  return JavaAs<std::string>(language).value_or("");
}

std::map<std::string, std::string> GetInstallAttributionParams() {
  std::map<std::string, std::string> parameters{{"pid", "NA"}};
  const auto referrer = JavaAs<std::string>(Ask({CurrentActivity}, InstallReferrer));
  if (const JsonObjectPtr document = referrer ? ParseReferrer(*referrer) : nullptr) {
    for (const auto& [key, value] : *document) parameters[key] = value.ToString();
  }
  return parameters;
}

bool CheckIfAccountPresent() {
  const auto name =
      JavaAs<std::string>(Ask({CurrentActivity, AccountManagerOf}, FirstGoogleAccountName));
  if (name) AccountEmail(*name);
  return name.has_value();
}

std::string AccountEmail() {
  return LocalStorage::GetLocalStorage(kGameProductName).GetStringOrDefault(kEmailKey);
}

void AccountEmail(const std::string& email) {
  if (!email.empty()) LocalStorage::GetLocalStorage(kGameProductName).SetString(kEmailKey, email);
}

void Forget() {
  bundleVersion.clear();
  bundleVersionCode = 0;
  m_IsShowingNativePopup = false;
}

}  // namespace varnock::Etcetera
