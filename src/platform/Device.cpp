/*
 * Describes the Linux desktop the game runs on. `DesktopDevice` hands out a device that reads
 * system facts anew at each request, but loads its id from the data folder once, at the first call
 * of `Id`. Where the language or the network interfaces cannot be learned, a default answer stands
 * in for an error. The loopback test needs no device and looks up no name.
 */
#include "platform/Device.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <cstdlib>
#include <random>

#include "platform/Files.h"
#include "platform/MainThread.h"
#include "platform/SocketPing.h"

namespace varnock::platform {
namespace {

constexpr size_t kIdLength = 32;

// Four draws of eight digits make 32. The zero padding matters: a shorter draw would upset the
// length, and `StoredId` would reject the id on the next run.
std::string RandomId() {
  std::random_device entropy;
  std::string id;
  while (id.size() < kIdLength) id += fmt::format("{:08x}", entropy());
  return id;
}

std::string StoredId(const std::filesystem::path& file) {
  std::string id = RandomId();
  try {
    // One too large to read holds no id, and gets a new one.
    const std::string stored = ReadFileAtStart(file).content.value_or("");
    // Takes the leading digits only, which drops the line break written below. Capital letters end
    // the run too, and an id of any other length is replaced.
    const std::string digits = stored.substr(0, stored.find_first_not_of("0123456789abcdef"));
    if (digits.size() == kIdLength) return digits;
    WriteFileAtomically(file, id + '\n');
  } catch (const std::system_error&) {
    // A full disk is no reason to stop the game: this run has an id of its own.
  }
  return id;
}

// The first variable that is set and not empty decides, even if its language is not in the table.
// "pt_BR.UTF-8" is cut to "pt" and gives Portuguese; "C.UTF-8" gives English.
std::string LanguageName() {
  constexpr std::pair<std::string_view, const char*> kLanguages[] = {
      {"en", "English"},    {"hi", "Hindi"},    {"ar", "Arabic"},  {"bn", "Bengali"},
      {"de", "German"},     {"es", "Spanish"},  {"fr", "French"},  {"id", "Indonesian"},
      {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},  {"ne", "Nepali"},
      {"nl", "Dutch"},      {"pl", "Polish"},   {"ru", "Russian"}, {"tr", "Turkish"},
      {"pt", "Portuguese"}, {"zh", "Chinese"},  {"C", "English"},  {"POSIX", "English"}};
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    for (const auto& [code, name] : kLanguages) {
      if (locale.substr(0, locale.find_first_of("_.@")) == code) return name;
    }
    return "Unknown";
  }
  return "English";
}

bool IsAnyInterfaceUp() {
  ifaddrs* first = nullptr;
  // Not knowing counts as being up.
  if (getifaddrs(&first) != 0) return true;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // Shows that some link other than loopback is running, not that anything answers beyond it.
    if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

class LinuxDevice : public Device {
 public:
  LinuxDevice(std::filesystem::path dataFolder, bool isServerLocal)
      : dataFolder_(std::move(dataFolder)), isServerLocal_(isServerLocal) {}

  std::string Id() override {
    // Kept in memory, so that an id that could not be saved still stays the same for the life of
    // this device.
    if (id_.empty()) id_ = StoredId(dataFolder_ / "device-id");
    return id_;
  }

  DeviceInfo Info() override {
    utsname system{};
    uname(&system);
    // Shifted right by 20 below, bytes become megabytes: 8589934592 gives 8192.
    const long bytes = sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE);
    return {.model = fmt::format("{} desktop ({})", system.sysname, system.machine),
            .name = system.nodename,
            .language = LanguageName(),
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .systemMemoryMb = static_cast<int>(bytes >> 20)};
  }

  // A desktop has none, and answers as a phone whose owner has opted out.
  void RequestAdvertisingId(std::function<void(const std::string&)> onAnswer) override {
    Post([onAnswer = std::move(onAnswer)] { onAnswer("00000000-0000-0000-0000-000000000000"); });
  }

  bool IsInternetReachable() override { return isServerLocal_ || IsAnyInterfaceUp(); }

  std::unique_ptr<Ping> StartPing(const std::string& ipAddress) override {
    return StartSocketPing(ipAddress);
  }

  void Vibrate() override {}

 private:
  std::filesystem::path dataFolder_;
  bool isServerLocal_;
  std::string id_;
};

}  // namespace

std::shared_ptr<Device> DesktopDevice(std::filesystem::path dataFolder, bool isServerLocal) {
  return std::make_shared<LinuxDevice>(std::move(dataFolder), isServerLocal);
}

bool IsLoopbackHost(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  return host == "localhost" || host == "::1" || host == "[::1]";
}

}  // namespace varnock::platform
