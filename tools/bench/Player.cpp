/*
 * Plays the game through its widgets, as taps from a Driver. GoHome comes first; PlayGame and
 * PlayRound then call Act again and again, with a short run of frames between, and Act answers
 * whatever the table shows at that moment. LeaveTable leads back to the home screen, where
 * PlayGame can start again.
 */
#include "bench/Player.h"

#include "core/scene/SceneNames.h"
#include "engine/Collider.h"
#include "engine/Time.h"
#include "trickgame/VN_InGameManager.h"
#include "trickgame/seat/VN_CardDeckManager.h"
#include "trickgame/seat/VN_Player.h"

namespace varnock::bench {
namespace {

// How often a player looks at the table.
constexpr Seconds kGlance = 0.25;
// Counted in the game's time, which can run far faster than the clock on the wall.
constexpr Seconds kLongestGame = 3600;

// The table enables the collider of a card only while it may be played, so an empty result also
// means that it is not this player's turn.
Ref<CardScript> FirstPlayableCard() {
  const Ref<VN_InGameManager> table = VN_InGameManager::Instance;
  if (!table) return {};
  for (const Ref<CardScript>& card : table->LocalPlayer()->cardDeckManagerScript->listCards) {
    if (card->Get<BoxCollider>()->Enabled()) return card;
  }
  return {};
}

bool Shows(std::string_view name) { return static_cast<bool>(Driver::Find(name)); }

}  // namespace

void QuickPlayer::GoHome() {
  driver_.Until(
      [] { return Driver::CanTap("m_PlayWithComButton") || Driver::CanTap("m_PlayerInput"); });
  // The name is asked for only on a first run; with a stored profile the play button comes
  // straight away.
  if (Driver::CanTap("m_PlayerInput")) {
    driver_.Tap("m_PlayerInput");
    driver_.Type("Bench");
    driver_.Tap("avatarNickNameScript/Box/m_CloseButton");
    driver_.Until([] { return Driver::CanTap("m_NoButton"); });
    driver_.Tap("m_NoButton");
  }
  driver_.Until([] { return Driver::CanTap("m_PlayWithComButton"); });
}

bool QuickPlayer::Act() {
  // One step at most for each call. The order matters: a playable card goes first, and the final
  // ranks are looked for only when nothing else wants an answer.
  if (const Ref<CardScript> card = FirstPlayableCard()) {
    driver_.Tap(card);
  } else if (Shows("vn_MakeBitScreen") && Driver::CanTap("m_HintButton")) {
    driver_.Tap("m_HintButton");
    driver_.Tap("vn_MakeBitScreen/Box/m_OkButton");
  } else if (Driver::CanTap("m_NextRoundButton")) {
    driver_.Tap("m_NextRoundButton");
  } else if (Shows("m_NewGameButton")) {
    return true;
  }
  return false;
}

void QuickPlayer::PlayGame() {
  driver_.Tap("m_PlayWithComButton");
  driver_.Until([] { return CurrentScene() == kTrickGameScene; });
  const Seconds end = Time::Now() + kLongestGame;
  while (!Act()) {
    if (Time::Now() > end) throw DriverError("the game never ended");
    driver_.Run(kGlance);
  }
}

void QuickPlayer::PlayRound() {
  const Seconds end = Time::Now() + kLongestGame;
  // The boards are looked for before Act, which would otherwise tap the first one away. For the
  // same reason its result is not needed here.
  while (!Shows("m_NextRoundButton") && !Shows("m_NewGameButton")) {
    if (Time::Now() > end) throw DriverError("the round never ended");
    Act();
    driver_.Run(kGlance);
  }
}

void QuickPlayer::LeaveTable() {
  driver_.Tap("m_BackButton");
  driver_.Until([] { return Driver::CanTap("m_ExitLobbyButton"); });
  driver_.Tap("m_ExitLobbyButton");
  driver_.Until([] { return Driver::CanTap("m_PositiveButton"); });
  driver_.Tap("m_PositiveButton");
  // Both are awaited, since the scene can be home before its button takes a tap.
  driver_.Until(
      [] { return CurrentScene() == kTrickHomeScene && Driver::CanTap("m_PlayWithComButton"); });
}

}  // namespace varnock::bench
