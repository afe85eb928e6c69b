/*
 * Asks Android whether permissions are granted, requests the missing ones, and keeps the last
 * known answer for each name in a process-wide map. Checks go through the current activity and
 * write their result to the map; the queries in the nested namespace read only the map and never
 * ask Android. Sending a request does not change the map, so a new check or SetStatus must follow
 * before the user's answer shows up there.
 */
#include "foundation/native/Permissions.h"

#include <algorithm>
#include <map>

#include "foundation/native/JavaChain.h"

namespace varnock::Etcetera {
namespace {

constexpr int kRequestCode = 123;

std::map<std::string, bool> recorded;

// A name without a recorded answer is in neither list, so the denied list is not simply everything
// that is not allowed.
PermissionList RecordedAs(bool wanted) {
  PermissionList names;
  for (const auto& [name, isGranted] : recorded) {
    if (isGranted == wanted) names.push_back(name);
  }
  return names;
}

void RequestMissing(PermissionList permissions) {
  // The list is a copy, so the shared constants stay whole. Each check also records its answer: of
  // five names with two granted, five are recorded and three requested. Off Android all are
  // granted and no request is made.
  std::erase_if(permissions, CheckIfPermissionGranted);
  if (!permissions.empty()) RequestPermission(permissions);
}

}  // namespace

bool CheckIfPermissionGranted(const std::string& permission) {
  platform::JavaBridge& java = *platform::Get().java;
  const auto check = [&](const platform::JavaObject& activity) {
    const platform::JavaValue answer = java.CallStatic(
        "android.support.v4.content.ContextCompat", "checkSelfPermission", {activity, permission});
    return platform::JavaAs<int>(answer) == PERMISSION_GRANTED;
  };
  // Without a current activity the chain yields false, so on Android the permission then counts,
  // and is recorded, as not granted.
  const bool isGranted = !java.IsAndroid() || ExecuteNative(nullptr, {CurrentActivity}, check);
  Permissions::SetStatus(permission, isGranted);
  return isGranted;
}

bool IsAnyPermissionDenied(const PermissionList& permissionList) {
  // Stops at the first name not granted: if the second of three is denied, the third is neither
  // checked nor recorded. An empty list gives false.
  return !std::all_of(permissionList.begin(), permissionList.end(), CheckIfPermissionGranted);
}

void RequestPermission(const PermissionList& permissions) {
  ExecuteNative(nullptr, {CurrentActivity}, [&](const platform::JavaObject& activity) {
    platform::Get().java->CallStatic("android.support.v4.app.ActivityCompat", "requestPermissions",
                                     {activity, permissions, kRequestCode});
  });
}

void RequestBasicPermissions() { RequestMissing(Permissions::BASIC_PERMISSIONS); }
void RequestAcctPermissions() { RequestMissing(Permissions::ACCT_PERMISSIONS); }
void RequestAllPermissions() { RequestMissing(Permissions::ALL_PERMISSIONS); }

namespace Permissions {

void SetStatus(const std::string& permission, bool status) { recorded[permission] = status; }

void Forget() { recorded.clear(); }

bool IsGranted(const std::string& permission) {
  // Looks before reading, because operator[] would insert false for an unknown name and so put it
  // among the denied.
  return recorded.contains(permission) && recorded.at(permission);
}

PermissionList ALLOWED_PERMISSIONS() { return RecordedAs(true); }
PermissionList DENIED_PERMISSIONS() { return RecordedAs(false); }

}  // namespace Permissions
}  // namespace varnock::Etcetera
