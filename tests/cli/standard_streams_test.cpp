#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "program_run.h"

namespace engcalc::cli {
namespace {

const std::string K_disk_full = "engcalc-cli: 无法写入标准输出：设备上没有剩余空间\n";

TEST(StandardStreams, AFailedWriteIsReportedWithStatusOne) {
    const struct {
        const char* commandLine;
        const char* input = "";
    } cases[] = {
        {"table 1"},      {"eval 1+1"},           {"eval", "1+1\\n"},     {"section 3"},
        {"section 4 41"}, {"custom 圆管 100 10"}, {"select 4 Wx\\>=5e5"}, {"--help"},
        {"help eval"},    {"--version"},          {"eval 1/0"},
    };
    for (const auto& c : cases) {
        const CommandRun r = runProgram(std::string(c.commandLine) + " >/dev/full", c.input);
        EXPECT_EQ(r.status, 1) << c.commandLine;
        EXPECT_EQ(r.err, K_disk_full) << c.commandLine;
    }
    const CommandRun closed = runProgram("table 2 >&-");
    EXPECT_EQ(closed.status, 1);
    EXPECT_EQ(closed.err, "engcalc-cli: 无法写入标准输出：没有打开\n");
}

TEST(StandardStreams, EvalStopsAtTheFirstFailedWriteOfALongInput) {
    char path[] = "/tmp/engcalc-cli-lines-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    std::string lines;
    for (int i = 0; i < 200000; ++i) {
        lines += std::to_string(i) + "*2\n";
    }
    ASSERT_EQ(write(fd, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    close(fd);
    const CommandRun r = runProgram(std::string("eval <") + path + " >/dev/full");
    unlink(path);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, K_disk_full); // said once, not once a block
}

TEST(StandardStreams, AFailedReadIsReportedWithStatusOne) {
    char directory[] = "/tmp/engcalc-cli-dir-XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    const struct {
        std::string commandLine;
        const char* out;
        int status;
        const char* err;
    } cases[] = {
        {std::string("eval <") + directory, "", 1, "engcalc-cli: 无法读取标准输入：是一个目录\n"},
        {"eval --tsv <&-", "", 1, "engcalc-cli: 无法读取标准输入：没有打开\n"},
        {"eval 1+1 <&-", "2\n", 0, ""}, // expressions given: standard input is not read
    };
    for (const auto& c : cases) {
        const CommandRun r = runProgram(c.commandLine);
        EXPECT_EQ(r.out, c.out) << c.commandLine;
        EXPECT_EQ(r.status, c.status) << c.commandLine;
        EXPECT_EQ(r.err, c.err) << c.commandLine;
    }
    rmdir(directory);
}

} // namespace
} // namespace engcalc::cli
