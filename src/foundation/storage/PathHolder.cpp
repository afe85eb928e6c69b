#include "foundation/storage/PathHolder.h"

#include <optional>

#include "platform/Platform.h"

namespace varnock::PathHolder {
namespace {

// Asked for once.
std::optional<std::filesystem::path> localFolder, externalFolder;

platform::JavaBridge& Java() { return *platform::Get().java; }

platform::JavaObject ActivityFolder(const std::string& getter,
                                    const platform::JavaArguments& arguments = {}) {
  return platform::AsJavaObject(Java().Call(Java().CurrentActivity(), getter, arguments));
}

std::filesystem::path CanonicalPath(const platform::JavaObject& folder) {
  return std::get<std::string>(Java().Call(folder, "getCanonicalPath"));
}

}  // namespace

std::filesystem::path androidLocalDirPath() {
  if (!Java().IsAndroid()) return platform::Get().folders.data;
  if (!localFolder) localFolder = CanonicalPath(ActivityFolder("getFilesDir"));
  return *localFolder;
}

std::filesystem::path androidExternalDirPath() {
  if (!Java().IsAndroid()) return androidLocalDirPath();
  if (!externalFolder) {
    const auto folder = ActivityFolder("getExternalFilesDir", {platform::JavaValue()});
    externalFolder = folder ? CanonicalPath(folder) : androidLocalDirPath();
  }
  return *externalFolder;
}

void Forget() {
  localFolder.reset();
  externalFolder.reset();
}

}  // namespace varnock::PathHolder
