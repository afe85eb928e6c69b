#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace varnock::platform {

struct DeviceInfo {
  std::string model;
  std::string name;
  std::string language;  // in English, such as "English"
  std::string operatingSystem;
  int systemMemoryMb = 0;
  int graphicsMemoryMb = 0;
};

// One echo request under way. Dropping it gives up.
class Ping {
 public:
  virtual ~Ping() = default;
  virtual bool IsDone() = 0;
};

class Device {
 public:
  virtual ~Device() = default;

  virtual std::string Id() = 0;
  virtual DeviceInfo Info() = 0;
  // Answers in a later Pump.
  virtual void RequestAdvertisingId(std::function<void(const std::string& id)> onAnswer) = 0;
  virtual bool IsInternetReachable() = 0;
  virtual std::unique_ptr<Ping> StartPing(const std::string& ipAddress) = 0;
  virtual void Vibrate() = 0;
};

// Its id is drawn once and kept in the data folder, so it travels with the save files and tells
// nothing about the machine. With a local server the internet always counts as reachable.
std::shared_ptr<Device> DesktopDevice(std::filesystem::path dataFolder, bool isServerLocal);

// True for "localhost", 127.x.x.x and ::1.
bool IsLoopbackHost(const std::string& host);

}  // namespace varnock::platform
