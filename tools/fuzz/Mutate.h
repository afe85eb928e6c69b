#pragma once

#include <string>

#include "foundation/json/JsonValue.h"
#include "fuzz/Dice.h"

namespace varnock::fuzz {

// The document's text after a few changes, most of which leave it well formed: keys go missing,
// types change, lists shrink and swell, numbers leave their range. It also reaches into texts that
// hold JSON, as cards and results do.
std::string Mutate(const JsonValue& document, Dice& dice);

// Something awkward for a name, a message or a label.
std::string OddText(Dice& dice);

}  // namespace varnock::fuzz
