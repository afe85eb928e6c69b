/*
 * The fixture shared by the home screen tests opens the home scene as a returning player and plays
 * the server's part by hand. A test calls OpenHome, then AnswerLogin, and after that sends further
 * replies with Answer.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/profile/Settings.h"
#include "foundation/broker/MessageBroker.h"
#include "home/menu/MainMenuScript.h"
#include "support/FakePlatform.h"
#include "support/GameTest.h"
#include "support/TopicLog.h"

namespace varnock::test {

class HomeTest : public GameTest, protected TopicLog {
 protected:
  static net::Object Profile(int chips = 2500) {
    return {{"playerId", "p7"}, {"token", "secret"}, {"name", "Asha"},
            {"avatar", 3},      {"pot", chips},      {"gold", 12}};
  }

  // A returning player's home screen, still connecting to a scripted server. The trick-taking game
  // is left out.
  void OpenHome() {
    LaunchScripted();
    AddEmptyScene(kTrickGameScene);
    Open(kEmptyScene);
    PlayerProfile::PlayerName("Asha");
    // These flags must be set before the main scene opens, so that it goes straight to connecting.
    PlayerProfile::isProfileInit(true);
    PlayerProfile::isShowedWelcomeTutorial(true);
    Open(kMainScene);
  }

  void AnswerLogin(net::Object reply = {}) {
    // The reply has to wait until the client is signing in.
    Until("Signing in to account", 1);
    Answer(1801, reply.Put("profile", Profile()));
  }

  void OpenSignedInHome() {
    OpenHome();
    AnswerLogin();
  }

  void Answer(int action, net::Object reply = {}) {
    Reply(std::nullopt, reply.Put("action", action));
  }
};

}  // namespace varnock::test
