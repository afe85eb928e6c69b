#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Viewport.h"

namespace varnock {

struct ServerAddress {
  static constexpr int kDefaultPort = 9933;

  std::string host;
  int port = kDefaultPort;
};

struct Options {
  // Without one the game runs its built-in server.
  std::optional<ServerAddress> server;
  std::optional<std::filesystem::path> dataDir;
  // "three-card", "war", "clash", or empty.
  std::string game;

  // The driver's own.
  std::optional<std::uint64_t> seed;
  Viewport size;
};

enum class Program { Game, Driver };

// None when --help or --version has been answered. Throws one line for anything wrong.
std::optional<Options> ParseOptions(int argc, const char* const* argv, Program program);

}  // namespace varnock
