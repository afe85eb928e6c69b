#pragma once

#include <filesystem>

namespace varnock::PathHolder {

// On Android, the activity's internal files folder, asked for once; elsewhere the data folder.
std::filesystem::path androidLocalDirPath();
// The activity's external files folder, or the internal one when there is none.
std::filesystem::path androidExternalDirPath();

inline std::filesystem::path SavePath() { return androidLocalDirPath(); }

// Has the next call ask the activity again, as in a new process. For tests, which run many games
// in one.
void Forget();

}  // namespace varnock::PathHolder
