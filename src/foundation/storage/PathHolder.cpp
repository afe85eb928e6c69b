#include "foundation/storage/PathHolder.h"

#include "platform/Platform.h"

namespace varnock::PathHolder {
namespace {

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
  static const std::filesystem::path path = CanonicalPath(ActivityFolder("getFilesDir"));
  return path;
}

std::filesystem::path androidExternalDirPath() {
  if (!Java().IsAndroid()) return androidLocalDirPath();
  static const std::filesystem::path path = [] {
    const auto folder = ActivityFolder("getExternalFilesDir", {platform::JavaValue()});
    return folder ? CanonicalPath(folder) : androidLocalDirPath();
  }();
  return path;
}

}  // namespace varnock::PathHolder
