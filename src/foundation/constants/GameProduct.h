#pragma once

namespace varnock {

// Names the game's store, and the game in every report.
inline constexpr char kGameProductName[] = "Varnock";

}  // namespace varnock
