/*
 * Tests the desktop services as installed for the process, with a temporary folder for their data
 * and a virtual clock. The tests reach them through Get(), and callbacks run when Pump is called.
 * Restart installs a new set over the same folder, which stands for a second run of the program.
 * What the services did is read back from their log file or through functions put into the shell.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "support/FakePlatform.h"

namespace varnock::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DesktopTest : public testing::Test {
 protected:
  DesktopTest() { Restart(); }
  // Runs before the members are destroyed, so the services are gone before their folder is.
  ~DesktopTest() override { Uninstall(); }

  void Restart() {
    Install(Desktop(ResolveFolders(temp.Path()), std::make_shared<VirtualClock>()));
  }
  std::string Log() const { return test::ReadFile(temp.Path() / ServiceLog::kFileName); }

  test::TempFolder temp;
};

TEST_F(DesktopTest, TheDeviceIdBelongsToTheDataFolder) {
  const std::string id = Get().device->Id();
  Restart();
  EXPECT_EQ(Get().device->Id(), id);
  const test::TempFolder other;
  EXPECT_NE(DesktopDevice(other.Path(), true)->Id(), id);
}

TEST_F(DesktopTest, ADeviceIdFileThatIsAPipeIsLeftAndTheRunHasAnIdOfItsOwn) {
  const std::filesystem::path file = temp.Path() / "device-id";
  // Opening a pipe for reading normally blocks until someone writes to it, so it matters here that
  // Id() returns at all.
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  EXPECT_EQ(Get().device->Id().size(), 32u);
  EXPECT_TRUE(std::filesystem::is_fifo(file));
}

TEST_F(DesktopTest, TheLoopbackAddressIsLocalAndAnswersAPing) {
  EXPECT_TRUE(IsLoopbackHost("127.0.0.1"));
  EXPECT_FALSE(IsLoopbackHost("127.0.0.1.example.com"));
  const auto ping = Get().device->StartPing("127.0.0.1");
  while (!ping->IsDone()) continue;
  // This host begins like a command-line option, and its ping must not count as done.
  EXPECT_FALSE(Get().device->StartPing("-c 1 localhost")->IsDone());
}

TEST_F(DesktopTest, TheShellOpensOnlyWebAndEncodedMailAddresses) {
  std::vector<std::string> opened, copied;
  Shell& shell = *Get().shell;
  // The comma expression records the address and then returns true, which tells the shell that it
  // was opened.
  shell.openUrl = [&](const std::string& url) { return opened.push_back(url), true; };
  shell.copyToClipboard = [&](const std::string& text) { copied.push_back(text); };

  // The first three must not reach openUrl. The fourth does, with its space written as %20.
  for (const char* url :
       {"file:///etc/passwd", "--help", "http://a\nb", "https://a.example/?q=a b"}) {
    shell.OpenUrl(url);
  }
  // The & in the subject has to become %26, or the mail program would read bcc as a field of its
  // own. The line break becomes %0D%0A.
  shell.ComposeEmail({"help@a.example", "Hi&bcc=x", "one\ntwo"});
  shell.Share("subject", "join me");
  EXPECT_THAT(opened, ElementsAre("https://a.example/?q=a%20b",
                                  "mailto:help@a.example?subject=Hi%26bcc%3Dx&body=one%0D%0Atwo"));

  // When nothing can open the address, it is put on the clipboard instead.
  shell.openUrl = [](const std::string&) { return false; };
  shell.OpenUrl("https://a.example");
  EXPECT_THAT(copied, ElementsAre("join me", "https://a.example"));
}

TEST_F(DesktopTest, CallbacksWaitForThePumpAndSurviveOneThatThrows) {
  bool completed = false;
  Post([] { throw std::runtime_error("first"); });
  Get().social->Init([&] { completed = Get().social->IsInitialized(); });
  // The exception ends this Pump, but the callback queued behind it must stay in the queue for the
  // next one.
  EXPECT_THROW(Pump(), std::runtime_error);
  EXPECT_FALSE(Get().social->IsInitialized());
  Pump();
  EXPECT_TRUE(completed);
}

TEST_F(DesktopTest, TheServiceLogHoldsNoKeyOrToken) {
  Get().analytics->Start("hush");
  Get().attribution->Start("hush", "hush");
  Get().attribution->SetPushToken("hush");
  Get().push->Start({.appId = "hush"});
  // The event must be logged without its token, and the byte that is not UTF-8 must not keep it
  // out of the log.
  Get().analytics->LogEvent("launch", {{"pushToken", "hush"}, {"name", "bad \xff byte"}});
  EXPECT_THAT(test::EventNames(), ElementsAre("launch"));
  EXPECT_THAT(Log(), Not(HasSubstr("hush")));
}

TEST_F(DesktopTest, TheServiceLogDropsItsOldestLines) {
  // A line is longer than a tenth of the limit, so twelve of them cannot fit and the oldest have
  // to go.
  const std::string filler(ServiceLog::kMaxBytes / 10, 'x');
  for (int i = 0; i < 12; ++i) Get().analytics->LogEvent(std::to_string(i), {{"filler", filler}});
  EXPECT_LE(Log().size(), ServiceLog::kMaxBytes);
  EXPECT_EQ(test::EventNames().back(), "11");
}

}  // namespace
}  // namespace varnock::platform
