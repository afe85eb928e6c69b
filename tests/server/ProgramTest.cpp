#include <gmock/gmock.h>

#include <csignal>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace varnock::test {
namespace {

TEST(ServerProgram, SaysWhereItListensRefusesATakenPortAndEndsCleanlyOnSigterm) {
  const TempFolder folder;
  ChildProcess server("varnock-server", {"--port", "0", "--data-dir", folder.Path()});
  const std::string banner = server.ReadLine().value();
  ASSERT_THAT(banner, testing::MatchesRegex(R"(listening on 127\.0\.0\.1:[1-9][0-9]*)"));

  const std::string port = banner.substr(banner.rfind(':') + 1);
  EXPECT_EQ(ChildProcess("varnock-server", {"--port", port, "--data-dir", folder.Path()}).Wait(),
            1);

  server.Signal(SIGTERM);
  EXPECT_EQ(server.Wait(), 0);
}

}  // namespace
}  // namespace varnock::test
