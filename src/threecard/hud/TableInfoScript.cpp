/*
 * Copies the table's stored boot and limits into the popup's labels whenever it is shown.
 */
#include "threecard/hud/TableInfoScript.h"

#include "core/profile/Settings.h"
#include "engine/widgets/Button.h"
#include "foundation/util/Chips.h"

namespace varnock {

void TableInfoScript::Start() {
  OnClick(m_CloseButton, Bind(this, &TableInfoScript::CloseButtonOnTap));
}

// The labels are filled only here, so a setting that changes while the popup is open appears at
// the next opening.
void TableInfoScript::OnEnable() {
  lbl_TableBoot->text = Util::GetChipInString(Settings::iTableBootValue());
  lbl_TableBlindLimit->text = Util::GetChipInString(Settings::iTableBlindLimit());
  lbl_TableChallLimit->text = Util::GetChipInString(Settings::iTableChallLimit());
  lbl_TablePotLimit->text = Util::GetChipInString(Settings::iTablePotLimit());
}

}  // namespace varnock
