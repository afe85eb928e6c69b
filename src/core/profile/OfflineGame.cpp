/*
 * Prepares the stored profile and the session flags for a game without a server, then loads its
 * scene.
 */
#include "core/profile/OfflineGame.h"

#include "core/profile/PlayerProfile.h"
#include "core/scene/SceneNames.h"
#include "engine/GameObject.h"
#include "foundation/broker/MessageBroker.h"
#include "foundation/broker/Messages.h"

namespace varnock {

void StartOfflineGame(bool isTutorial) {
  using namespace PlayerProfile;
  // Set on every start, so a tutorial's flag does not carry over into the next ordinary game.
  isTutorialMode = isTutorial;
  isLiveMode = false;
  // Raised before the message is published, so gcount includes this game: a stored 4 is reported
  // as "5".
  gameCounts(gameCounts() + 1);
  cumulativeScore(0);
  roundCount(0);
  highestScore(0);
  currentPosition(0);
  Orlo::MessageBroker::Publish(Orlo::Messages::Home_GameStart, "gcount",
                               std::to_string(gameCounts()));
  LoadScene(kTrickGameScene);
}

}  // namespace varnock
