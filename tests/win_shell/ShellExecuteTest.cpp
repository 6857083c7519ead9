/*
 * Drives ShellExecuteA and checks the code it returns against the log of requests. The fixture
 * empties the log before a test and resets the opener after it, so an opener chosen by one test
 * does not reach the next.
 */
#include <gtest/gtest.h>
#include <win/ShellApi.h>

namespace {

using namespace win;

// The returned handle is really a number: above 32 means success, and the SE_ERR_ codes are
// failures.
INT_PTR Code(HINSTANCE result) { return reinterpret_cast<INT_PTR>(result); }

class ShellExecuteTest : public ::testing::Test {
 protected:
  void SetUp() override { xev::ClearShellRequests(); }
  void TearDown() override { xev::SetShellOpener(""); }
};

TEST_F(ShellExecuteTest, RecordsEachRequestAndSucceedsWithoutAnOpener) {
  EXPECT_GT(Code(ShellExecuteA(nullptr, "open", "https://example.org/a b", "", nullptr, 1)), 32);
  EXPECT_GT(Code(ShellExecuteA(nullptr, nullptr, "mailto:x@example.org", nullptr, nullptr, 1)), 32);
  ASSERT_EQ(xev::ShellRequests().size(), 2u);
  EXPECT_EQ(xev::ShellRequests()[0].operation, "open");
  EXPECT_EQ(xev::ShellRequests()[0].file, "https://example.org/a b");
  EXPECT_EQ(xev::ShellRequests()[1].operation, "");
}

TEST_F(ShellExecuteTest, EmptyTargetIsFileNotFoundAndNotRecorded) {
  EXPECT_EQ(Code(ShellExecuteA(nullptr, "open", "", nullptr, nullptr, 1)), SE_ERR_FNF);
  EXPECT_EQ(Code(ShellExecuteA(nullptr, "open", nullptr, nullptr, nullptr, 1)), SE_ERR_FNF);
  EXPECT_TRUE(xev::ShellRequests().empty());
}

TEST_F(ShellExecuteTest, OpenerThatCannotStartIsNoAssociation) {
  xev::SetShellOpener("/nonexistent/opener-program");
  EXPECT_EQ(Code(ShellExecuteA(nullptr, "open", "https://example.org", nullptr, nullptr, 1)), SE_ERR_NOASSOC);
}

TEST_F(ShellExecuteTest, OpenerThatStartsIsSuccess) {
  // The program `true` ignores its arguments and exits at once, so what counts here is that it can
  // be started.
  xev::SetShellOpener("true");
  EXPECT_GT(Code(ShellExecuteA(nullptr, "open", "x; rm -rf /tmp/never $(id)", nullptr, nullptr, 1)), 32);
}

}  // namespace
