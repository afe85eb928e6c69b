/*
 * Runs the splash screen: Start notes the session's start, then sets off the dot animation and the
 * timed scene change side by side.
 */
#include "home/SplashScript.h"

#include "core/profile/Settings.h"
#include "core/scene/SceneNames.h"
#include "foundation/util/Timestamps.h"

namespace varnock {
namespace {

constexpr Seconds kSplashTime = 3;
constexpr Seconds kDotTime = 0.3;

}  // namespace

void SplashScript::Start() {
  Settings::sessionStartTime = Util::CurrentUTCTimestamp();
  StartRoutine(UpdateLoadingText());
  Invoke("LoadMainScene", kSplashTime, [] { LoadScene(kMainScene); });
}

Routine SplashScript::UpdateLoadingText() {
  while (true) {
    co_await Wait(kDotTime);
    lbl_Loading->text = "Loading" + std::string(iCount, '.');
    // Shows 0, 1, 2, 3 dots and wraps, a 1.2-second cycle at the default maximum.
    iCount = iCount < iMaxDots ? iCount + 1 : 0;
  }
}

}  // namespace varnock
