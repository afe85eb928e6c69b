#include <gtest/gtest.h>

#include "support/CleanSlate.h"

namespace {

// Each test starts from the state of a new process, whatever ran before it in this one.
class CleanSlate : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { varnock::test::ResetProcessState(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
  return RUN_ALL_TESTS();
}
