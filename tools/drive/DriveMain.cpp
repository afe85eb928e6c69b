/*
 * Reads commands from standard input and prints an answer to each line that is not empty, until
 * the input ends or the game finishes.
 */
#include <iostream>

#include "app/Application.h"
#include "drive/Commands.h"
#include "drive/Driver.h"

using namespace varnock;

int main(int argc, char** argv) try {
  const std::optional<Options> options = ParseOptions(argc, argv, Program::Driver);
  if (!options) return 0;

  // Another process's server cannot share a virtual clock.
  std::shared_ptr<platform::Clock> clock = std::make_shared<platform::VirtualClock>();
  if (options->server) clock = std::make_shared<platform::SystemClock>();

  // Built before the application, so its error sink is already in place then, and destroyed after
  // it.
  Driver driver;
  Application game(*options, clock);
  driver.Attach(game.engine());
  game.engine().Step();

  for (std::string line; !driver.Finished() && std::getline(std::cin, line);) {
    if (!line.empty()) std::cout << Execute(driver, line) << std::endl;
  }
  driver.Quit();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "varnock-drive: " << error.what() << '\n';
  return 1;
}
