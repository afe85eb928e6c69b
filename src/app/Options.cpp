/*
 * Turns the command line into `Options`, with callbacks that check and convert the server and size
 * texts as the parser meets them. Help and version requests end in an empty result, while bad
 * input leaves as an exception for the caller to print. The seed and size options exist for the
 * driver alone.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "foundation/util/ParseNumber.h"

namespace varnock {
namespace {

constexpr int kLargestSide = 8192;

// Accepts 1 to `most`; text that is no number and a number out of range give the same complaint.
int NumberIn(std::string_view text, int most, const char* complaint) {
  const std::optional<int> number = ParseNumber<int>(text);
  if (!number || *number < 1 || *number > most) throw std::invalid_argument(complaint);
  return *number;
}

// An IPv6 address takes brackets when a port follows it.
ServerAddress ParseServer(const std::string& text) {
  constexpr const char* kComplaint = "--server: expected HOST or HOST:PORT";
  ServerAddress address{text};
  const size_t colon = text.rfind(':');
  // A port is split off if the text has a single colon or a bracket closes just before the last
  // one. "[::1]:9000" gives port 9000, while "::1" stays whole and keeps the default port. A colon
  // at position 0 is also the first, so `text[colon - 1]` is not reached for it.
  if (colon != std::string::npos && (colon == text.find(':') || text[colon - 1] == ']')) {
    address = {text.substr(0, colon), NumberIn(text.substr(colon + 1), 65535, kComplaint)};
  }
  // Runs with or without a port, so "[::1]" also becomes "::1".
  if (address.host.starts_with('[') && address.host.ends_with(']')) {
    address.host = address.host.substr(1, address.host.size() - 2);
  }
  // Catches an empty text, "[]" and ":80".
  if (address.host.empty()) throw std::invalid_argument(kComplaint);
  return address;
}

Viewport ParseSize(const std::string& text) {
  constexpr const char* kComplaint = "--size: expected WIDTHxHEIGHT, such as 720x1280";
  const size_t cross = text.find('x');
  if (cross == std::string::npos) throw std::invalid_argument(kComplaint);
  return {NumberIn(text.substr(0, cross), kLargestSide, kComplaint),
          NumberIn(text.substr(cross + 1), kLargestSide, kComplaint)};
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv, Program program) {
  Options options;
  CLI::App parser(program == Program::Game
                      ? "Varnock: trick-taking with bids, and other card tables."
                      : "Runs Varnock without a window, by commands on the standard input.");
  const auto addText = [&](const char* name, const char* form, const char* help, auto take) {
    parser.add_option_function<std::string>(name, take, help)->type_name(form);
  };
  parser.set_version_flag("--version", "Varnock " VARNOCK_VERSION);
  addText("--server", "HOST[:PORT]", "Play on this server instead of the built-in one",
          [&](const std::string& text) { options.server = ParseServer(text); });
  addText("--data-dir", "DIR", "Keep all files in this folder",
          [&](const std::string& text) { options.dataDir = text; });
  parser.add_option("--game", options.game, "Open this table after signing in")
      ->check(CLI::IsMember({"three-card", "war", "clash"}));
  if (program == Program::Driver) {
    parser.add_option("--seed", options.seed, "Seed for everything left to chance");
    addText("--size", "WxH", "The screen in pixels",
            [&](const std::string& text) { options.size = ParseSize(text); });
  }

  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    // Prints the help or version text that the parser was asked for.
    parser.exit(answered);
    return std::nullopt;
  }
  return options;
}

}  // namespace varnock
