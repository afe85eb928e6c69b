#pragma once

namespace varnock {

// Counts a new game, clears the last one's running statistics, and opens the trick-taking table
// against the computer.
void StartOfflineGame(bool isTutorial);

}  // namespace varnock
