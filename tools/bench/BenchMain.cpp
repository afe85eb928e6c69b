/*
 * Reads the command line and runs the one measure it names. The options are filled in while
 * parsing, so the measures start only after that, each with the values it needs. An exception from
 * a measure ends up in one line on stderr and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bench/Screens.h"
#include "bench/ServerLoad.h"

using namespace varnock;

// Measures what scripts/bench prints. Each measure runs in a process of its own, since the game
// starts only once in each.
int main(int argc, char** argv) try {
  CLI::App app("Measures the game and its server.", "varnock-bench");
  // Exactly one subcommand has to be named; none is an error.
  app.require_subcommand(1);
  Options options{.seed = 1};
  std::string dataDir, game;

  double since = 0;
  CLI::App* still = app.add_subcommand("still", "The first frame, then a screen at rest");
  still->add_option("--since", since, "When the program was started, in seconds since 1970")
      ->required();
  CLI::App* busy = app.add_subcommand("busy", "The cost of each frame of the busiest screens");
  busy->add_option("--game", game, "A table instead of a game against the computer");
  int count = 20;
  CLI::App* games = app.add_subcommand("games", "Whole games against the computer in a row");
  games->add_option("--count", count)->capture_default_str();
  // The server measure takes no data folder, since it makes a temporary one for itself.
  for (CLI::App* command : {still, busy, games}) {
    command->add_option("--data-dir", dataDir)->required();
  }
  int clients = 100;
  double length = 30;
  CLI::App* server = app.add_subcommand("server", "Players at the trick tables of varnock-server");
  server->add_option("--clients", clients)->capture_default_str();
  server->add_option("--seconds", length, "How long to measure")->capture_default_str();
  // On a wrong command line or a call for help this prints the text and returns from main.
  CLI11_PARSE(app, argc, argv);

  options.dataDir = dataDir;
  options.game = game;
  if (*still) bench::MeasureStillScreen(options, since);
  if (*busy) bench::MeasureBusyFrames(options);
  if (*games) bench::MeasureGames(options, count);
  if (*server) bench::MeasureServer(clients, length);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "varnock-bench: {}\n", error.what());
  return 1;
}
