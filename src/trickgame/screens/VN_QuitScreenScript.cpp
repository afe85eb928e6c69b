/*
 * Connects the quit prompt's buttons: Yes ends the application, while No only hides the prompt.
 */
#include "trickgame/screens/VN_QuitScreenScript.h"

#include "engine/Engine.h"
#include "engine/widgets/Button.h"

namespace varnock {

void VN_QuitScreenScript::Start() {
  OnClick(m_YesButton, Bind(this, &VN_QuitScreenScript::YesButtonOnTap));
  OnClick(m_NoButton, Bind(this, &VN_QuitScreenScript::NoButtonOnTap));
}

void VN_QuitScreenScript::YesButtonOnTap() { Engine::Quit(); }

}  // namespace varnock
