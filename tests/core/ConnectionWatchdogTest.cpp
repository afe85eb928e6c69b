/*
 * Runs the routine that checks the connection at intervals beside an alert popup, and lets
 * simulated time pass to see when the alert appears. Each test signs in, starts the routine
 * through Watch, breaks the connection in its own way and then looks at the alert.
 */
#include "core/connection/ConnectionWatchdog.h"

#include "core/popups/AlertPopupScript.h"
#include "core/scene/AlertPopup.h"
#include "support/FakePlatform.h"
#include "support/GameTest.h"

namespace varnock::test {
namespace {

class ConnectionWatchdogTest : public GameTest {
 protected:
  void Watch(WatchdogOptions options = {}) {
    LaunchScripted();
    LeaveOutHomeScreen();
    SignIn();
    // The builder stores the popup in alert while Instantiate runs, so it is already set when the
    // routine is started with it.
    const Ref<GameObject> table =
        Instantiate({"Table", [this](Ref<GameObject> root) { alert = BuildAlertPopup(root); }});
    table->Add<Component>()->StartRoutine(CheckConectionStatus(alert, kWarRoom, options));
  }

  Ref<AlertPopupScript> alert;
};

TEST_F(ConnectionWatchdogTest, ALossIsReportedAtTheNextCheckAndItsButtonLeaves) {
  Watch();
  Run(3.5);
  server.Cut();
  // No alert has appeared 5.9 seconds after the start, and one is there at 6.5, so the loss waits
  // for the check between them.
  Run(2.4);
  EXPECT_FALSE(alert->IsShown());
  Run(0.6);
  EXPECT_TRUE(Sees("Connection Lost") && Sees("Reconnect"));

  TapWhenReady("m_OkButton");
  UntilScene("MainScene");
}

TEST_F(ConnectionWatchdogTest, ChecksGoOnAfterAnOpenAlert) {
  Watch({.buttonText = "Ok"});
  alert->SetActive(true);
  alert->SetMessage("Exit anyway?", "No");
  UseFake<FakeDevice>(platform::Get().device).isReachable = false;
  // Seven seconds cover more than one check, and none of them may overwrite the question already
  // on screen. Once it is closed, three more seconds are enough for the loss to be reported.
  Run(7);
  EXPECT_TRUE(Sees("Exit anyway?"));

  Tap("m_OkButton");
  Run(3);
  EXPECT_TRUE(Sees("Connection Lost") && Sees("Ok"));
}

TEST_F(ConnectionWatchdogTest, ADroppedClientCanBeLeftToTheScreen) {
  Watch({.ignoresMissingClient = true});
  Connector::Instance->disconnect();
  Run(7);
  EXPECT_FALSE(alert->IsShown());

  // The option excuses only a client that is gone. A failed connect leaves a client that is not
  // connected, and that is still reported.
  server.isUp = false;
  Connector::Instance->connect();
  Run(3);
  EXPECT_TRUE(alert->IsShown());
}

}  // namespace
}  // namespace varnock::test
