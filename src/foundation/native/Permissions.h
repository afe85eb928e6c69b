#pragma once

#include <string>
#include <vector>

namespace varnock::Etcetera {

using PermissionList = std::vector<std::string>;

inline constexpr int PERMISSION_GRANTED = 0;
inline constexpr int PERMISSION_DENIED = -1;

// Asks Android and records the answer. A desktop needs no permissions, so it has them all.
bool CheckIfPermissionGranted(const std::string& permission);
bool IsAnyPermissionDenied(const PermissionList& permissionList);

void RequestPermission(const PermissionList& permissions);
// Each asks, in one request, for those of its list that are not granted.
void RequestBasicPermissions();
void RequestAcctPermissions();
void RequestAllPermissions();

namespace Permissions {

inline constexpr char GET_TASKS[] = "android.permission.GET_TASKS";
inline constexpr char USE_CREDENTIALS[] = "android.permission.USE_CREDENTIALS";
inline constexpr char BILLING[] = "com.android.vending.BILLING";
inline constexpr char READ_PHONE_STATE[] = "android.permission.READ_PHONE_STATE";
inline constexpr char WRITE_EXTERNAL_STORAGE[] = "android.permission.WRITE_EXTERNAL_STORAGE";
inline constexpr char ACCESS_COARSE_LOCATION[] = "android.permission.ACCESS_COARSE_LOCATION";
inline constexpr char ACCESS_FINE_LOCATION[] = "android.permission.ACCESS_FINE_LOCATION";
inline constexpr char RECORD_AUDIO[] = "android.permission.RECORD_AUDIO";
inline constexpr char GET_ACCOUNTS[] = "android.permission.GET_ACCOUNTS";
inline constexpr char WRITE_SETTINGS[] = "android.permission.WRITE_SETTINGS";
inline constexpr char RECEIVE_BOOT_COMPLETED[] = "android.permission.RECEIVE_BOOT_COMPLETED";
inline constexpr char ACCESS_WIFI_STATE[] = "android.permission.ACCESS_WIFI_STATE";
inline constexpr char ACCESS_NETWORK_STATE[] = "android.permission.ACCESS_NETWORK_STATE";
inline constexpr char INTERNET[] = "android.permission.INTERNET";
inline constexpr char WAKE_LOCK[] = "android.permission.WAKE_LOCK";
inline constexpr char VIBRATE[] = "android.permission.VIBRATE";
inline constexpr char ACCESS_LOCATION_EXTRA_COMMANDS[] =
    "android.permission.ACCESS_LOCATION_EXTRA_COMMANDS";

inline const PermissionList BASIC_PERMISSIONS = {INTERNET, WAKE_LOCK, BILLING, GET_TASKS};
inline const PermissionList ACCT_PERMISSIONS = {GET_ACCOUNTS};
inline const PermissionList ALL_PERMISSIONS = {
    READ_PHONE_STATE, GET_ACCOUNTS, WRITE_EXTERNAL_STORAGE, ACCESS_COARSE_LOCATION, RECORD_AUDIO};

// The answers last recorded.
void SetStatus(const std::string& permission, bool status);
bool IsGranted(const std::string& permission);
PermissionList ALLOWED_PERMISSIONS();
PermissionList DENIED_PERMISSIONS();
// Forgets every answer, as a new process has none. For tests, which run many games in one.
void Forget();

}  // namespace Permissions
}  // namespace varnock::Etcetera
