/*
 * Runs the game server as a program of its own. Options are parsed first, then `Serve` raises the
 * open-file allowance, opens the listening port and builds the server from the options and the
 * settings file. From then on the host's loop drives everything through three callbacks: one hands
 * over new links, one advances the game and says how long to wait, and one decides whether
 * newcomers are taken. Errors that reach `main` are printed as one line and give exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <random>

#include "net/Tcp.h"
#include "net/Wire.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/SettingsFile.h"
#include "server/Server.h"

namespace varnock {
namespace {

constexpr int kHighestPort = 65535;
constexpr double kSlowest = 0.001;
constexpr double kFastest = 1e6;

struct Options {
  std::string address = "127.0.0.1";
  int port = net::kDefaultPort;
  std::optional<std::filesystem::path> dataDir;
  double speed = 1;
  std::optional<std::uint64_t> seed;
};

std::uint64_t FreshSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

// One `share` of the files that the server may open, and at most `most`, so that signed-in players
// keep the rest.
std::size_t ShareOfFiles(std::size_t most, std::size_t openFiles, std::size_t share) {
  // With 1024 files and a share of 4 the result is 256, or `most` if that is smaller. A count of 0
  // leaves `most` as it is.
  return openFiles > 0 ? std::min(most, openFiles / share) : most;
}

void Log(const std::string& line) { std::cerr << "varnock-server: " << line << '\n'; }

// The two limits on strangers start from the defaults of `server::Config` and only ever shrink.
server::Config MakeConfig(const Options& options, const platform::Clock& clock,
                          std::size_t openFiles) {
  // Range checks let NaN through.
  if (std::isnan(options.speed)) throw std::runtime_error("--speed must be a number");
  const platform::Folders folders = platform::ResolveFolders(options.dataDir);
  const auto settings = platform::SettingsFile::Load(folders.config);
  // A folder named on the command line is used directly; otherwise the server keeps to a "hosted"
  // subfolder of the usual data folder.
  return {.dataFolder = options.dataDir ? folders.data : folders.data / "hosted",
          .appId = settings.Get("appId"),
          .apiKey = settings.Get("apiKey"),
          .seed = options.seed.value_or(FreshSeed()),
          .speed = options.speed,
          .epoch = static_cast<std::int64_t>(clock.UtcSeconds()),
          .log = Log,
          .strangersInAll = ShareOfFiles(server::Config().strangersInAll, openFiles, 4),
          .strangersAtMost = ShareOfFiles(server::Config().strangersAtMost, openFiles, 2)};
}

void Serve(const Options& options) {
  // A log that nobody reads any more must not end everyone's game.
  std::signal(SIGPIPE, SIG_IGN);
  // Must come before `MakeConfig`, which derives the limits on strangers from this count.
  const std::size_t openFiles = platform::AllowManyOpenFiles();
  const platform::SystemClock clock;
  // Declared before the server, so it is destroyed after it.
  net::TcpHost host(options.address, options.port, {}, Log);
  server::Server server(MakeConfig(options, clock, openFiles));
  // Asks the host for its port, since option 0 lets one be picked. The flush gets the line out at
  // once even when the output is a pipe.
  std::cout << fmt::format("listening on {}:{}\n", options.address, host.Port()) << std::flush;

  host.Run([&](std::shared_ptr<net::Link> link) { server.Accept(std::move(link)); },
           [&]() -> std::optional<std::chrono::duration<double>> {
             // One reading serves both the advance and the wait, so they agree: at 10 with a
             // deadline of 12.5 the wait is 2.5 seconds. The deadline is asked for after the
             // advance, which may change it. No deadline means no time limit from the game.
             const double now = clock.Monotonic();
             server.Advance(now);
             const auto deadline = server.NextDeadline();
             if (!deadline) return std::nullopt;
             return std::chrono::duration<double>(*deadline - now);
           },
           [&](const net::ListenQueue& queue) { return server.TakesNewcomers(queue); });
}

int Run(int argc, char** argv) {
  Options options;
  CLI::App app("The Varnock game server, for playing with other people.", "varnock-server");
  app.set_version_flag("--version", "varnock-server " VARNOCK_VERSION);
  app.add_option("--listen", options.address, "Address to listen on")->capture_default_str();
  app.add_option("--port", options.port, "Port to listen on; 0 picks a free one")
      ->check(CLI::Range(0, kHighestPort))
      ->capture_default_str();
  app.add_option("--data-dir", options.dataDir, "Folder of the accounts and of settings.json");
  app.add_option("--speed", options.speed, "Run table time this many times faster")
      ->check(CLI::Range(kSlowest, kFastest));
  app.add_option("--seed", options.seed, "Make the deals repeatable");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    // Only help and version end here; a wrong option passes on to `main`.
    return app.exit(answered);
  }
  Serve(options);
  return 0;
}

}  // namespace
}  // namespace varnock

int main(int argc, char** argv) {
  try {
    return varnock::Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "varnock-server: " << error.what() << '\n';
    return 1;
  }
}
