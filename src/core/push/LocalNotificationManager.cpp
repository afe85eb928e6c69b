/*
 * Schedules local notifications through GCM, all under one title, and holds the texts they can
 * show. A reminder can be set by a delay or by a clock time, which is first turned into a delay.
 * SetupBasicNotifications runs a whole sequence: start the plug-in, clear what is pending,
 * schedule one message.
 */
#include "core/push/LocalNotificationManager.h"

#include "core/push/GCM.h"
#include "engine/Random.h"
#include "foundation/util/Lists.h"
#include "platform/Platform.h"

namespace varnock::LocalNotificationManager {
namespace {

constexpr char kTitle[] = "Varnock";

}  // namespace

// The header fixes the size as well, so a new text means changing both. With fewer texts than the
// size this still compiles, and the missing entries become empty views that can be picked.
const std::array<std::string_view, 7> ENGLISH_DAILY_REWARD_MESSAGES = {
    "Your free reward is ready. Come and collect it!",
    "A new day, a new gift. Open it now!",
    "Free chips are waiting for you.",
    "Don't miss today's reward!",
    "We kept a present for you at the table.",
    "One tap, and today's bonus is yours.",
    "Start your day with a free reward!",
};

const std::array<std::string_view, 7> HINGLISH_DAILY_REWARD_MESSAGES = {
    "Aapka free inaam taiyaar hai. Aakar le lijiye!", "Naya din, naya tohfa. Abhi kholiye!",
    "Free chips aapka intezaar kar rahe hain.",       "Aaj ka inaam chhoot na jaaye!",
    "Table par aapke liye ek tohfa rakha hai.",       "Bas ek tap, aur aaj ka bonus aapka.",
    "Din ki shuruaat free inaam se kijiye!",
};

const std::array<std::string_view, 12> ENGLISH_MESSAGES = {
    "The cards are shuffled. Shall we play?",
    "Your seat at the table is still free.",
    "How many hands will you bid today?",
    "Spades are trumps, and it's your turn!",
    "Time for a quick round?",
    "Call your friends and start a table.",
    "The table is dull without you.",
    "Luck may be on your side today!",
    "Can you beat your best score?",
    "Your rivals want a rematch.",
    "Take a break and win a few hands.",
    "Three players are waiting for a fourth.",
};

const std::array<std::string_view, 12> HINGLISH_MESSAGE = {
    "Patte phent diye hain. Khelein?",
    "Table par aapki jagah abhi bhi khaali hai.",
    "Aaj kitne haath bolenge?",
    "Hukum turup hai, aur baari aapki!",
    "Ek chhota sa round ho jaaye?",
    "Doston ko bulaiye aur table jamaiye.",
    "Aapke bina table sooni hai.",
    "Aaj kismat aapke saath ho sakti hai!",
    "Kya aap apna best score tod sakte hain?",
    "Aapke virodhi ek aur baazi chahte hain.",
    "Thoda aaram kijiye aur kuch haath jeetiye.",
    "Teen khiladi chauthe ka intezaar kar rahe hain.",
};

// GCM's answer is dropped, so the caller doesn't learn when the call didn't go through.
void ScheduleNotification(const std::string& body, int delayInSeconds) {
  GCM::ScheduleLocalNotification(delayInSeconds, kTitle, body);
}

void ScheduleNotification(const std::string& body, std::chrono::sys_seconds alertTime) {
  const std::chrono::duration<double> now(platform::Get().clock->UtcSeconds());
  // The clock's seconds can have a fraction, which the cast cuts off: an alert 90.7 seconds ahead
  // gets a delay of 90. The subtraction relies on the clock counting from 1970, as sys_seconds
  // does.
  const auto delay = duration_cast<std::chrono::seconds>(alertTime.time_since_epoch() - now);
  GCM::ScheduleLocalNotification(delay.count(), kTitle, body);
}

void CancelAllNotification() { GCM::ClearAllNotifications(); }

std::string RandomMessage(std::span<const std::string_view> messageList) {
  if (messageList.empty()) return "";
  // The index must stay below size(), so this relies on Range leaving out its upper bound.
  return std::string(messageList[Random::Range(0, static_cast<int>(messageList.size()))]);
}

void SetupBasicNotifications() {
  GCM::Initialize();
  // Clearing has to come before scheduling, or it would remove the new reminder too.
  CancelAllNotification();
  ScheduleNotification(std::string(Util::Shuffle(ENGLISH_MESSAGES).front()), REMINDER_SECONDS);
}

}  // namespace varnock::LocalNotificationManager
