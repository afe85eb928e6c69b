#pragma once

#include <array>
#include <chrono>
#include <span>
#include <string>
#include <string_view>

// Reminders that the phone shows by itself, under the game's name.
namespace varnock::LocalNotificationManager {

inline constexpr int SECOND = 1;
inline constexpr int MINUTE = 60 * SECOND;
inline constexpr int HOUR = 60 * MINUTE;
inline constexpr int DAY = 24 * HOUR;
inline constexpr int REMINDER_SECONDS = 2 * HOUR;

// Each Hindi list says, line for line, what its English one does.
extern const std::array<std::string_view, 7> ENGLISH_DAILY_REWARD_MESSAGES;
extern const std::array<std::string_view, 7> HINGLISH_DAILY_REWARD_MESSAGES;
extern const std::array<std::string_view, 12> ENGLISH_MESSAGES;
extern const std::array<std::string_view, 12> HINGLISH_MESSAGE;

void ScheduleNotification(const std::string& body, int delayInSeconds);
void ScheduleNotification(const std::string& body, std::chrono::sys_seconds alertTime);
void CancelAllNotification();
// The phone's library can only clear them all.
inline void CancelNotification(const std::string& /*body*/) { CancelAllNotification(); }

// "" for an empty list.
std::string RandomMessage(std::span<const std::string_view> messageList);

// Replaces whatever is scheduled with one invitation to come back.
void SetupBasicNotifications();

}  // namespace varnock::LocalNotificationManager
