// The process runner: output capped, a hung child and what it started stopped at the time limit,
// detached starts from a path or from an open program file.

#include "quorvel/shell/process.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace quorvel::shell::process {
namespace {

using namespace std::chrono_literals;

std::filesystem::path scratch(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("quorvel-process-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir / name;
}

bool appears_within(const std::filesystem::path& path, std::chrono::milliseconds wait) {
    const auto end = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < end) {
        if (std::filesystem::exists(path)) return true;
        std::this_thread::sleep_for(10ms);
    }
    return std::filesystem::exists(path);
}

// The file's first line once a line has been written to it ("" when none is within `wait`).
std::string first_line_within(const std::filesystem::path& path, std::chrono::milliseconds wait) {
    const auto end = std::chrono::steady_clock::now() + wait;
    std::string line;
    while (std::chrono::steady_clock::now() < end) {
        std::ifstream in(path);
        if (std::getline(in, line) && !in.eof()) return line;
        std::this_thread::sleep_for(10ms);
    }
    return line;
}

TEST(ProcessRun, CapturesBothStreamsAndCapsEach) {
    auto done = std::get<Finished>(
        run("sh", {"-c", "printf out; printf err >&2; head -c 300000 /dev/zero; exit 3"}, Limits{10s, 1000}));
    EXPECT_FALSE(done.timed_out);
    EXPECT_EQ(done.status.describe(), "exit code: 3");
    EXPECT_EQ(done.out.size(), 1000u);
    EXPECT_EQ(done.out.substr(0, 3), "out");
    EXPECT_EQ(done.err, "err");
}

TEST(ProcessRun, AHungChildAndItsOwnChildrenAreKilledAtTheLimit) {
    const auto marker = scratch("late");
    std::filesystem::remove(marker);
    const auto started = std::chrono::steady_clock::now();
    // The grandchild keeps the output pipe open and would write the marker after 2 seconds.
    auto done = std::get<Finished>(
        run("sh", {"-c", "(sleep 2; touch '" + marker.string() + "') & echo started; sleep 600"}, Limits{500ms, 1024}));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_TRUE(done.timed_out);
    EXPECT_EQ(done.status.describe(), "signal: 9");
    EXPECT_EQ(done.out, "started\n");
    EXPECT_FALSE(appears_within(marker, 2500ms)) << "the group outlived the limit";
}

TEST(ProcessRun, AMissingProgramIsAStartFailure) {
    auto result = run("quorvel-no-such-program", {});
    ASSERT_TRUE(std::holds_alternative<StartFailure>(result));
    EXPECT_EQ(std::get<StartFailure>(result).text, "No such file or directory (os error 2)");
}

TEST(ProcessStartDetached, FromAPathAndFromAnOpenProgramFile) {
    const auto by_path = scratch("by-path");
    const auto by_fd = scratch("by-fd");
    EXPECT_EQ(start_detached("touch", {by_path.string()}), std::nullopt);
    EXPECT_TRUE(appears_within(by_path, 5s));

    const int fd = ::open("/usr/bin/touch", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(start_detached("touch", {by_fd.string()}, fd), std::nullopt);
    ::close(fd);
    EXPECT_TRUE(appears_within(by_fd, 5s));

    EXPECT_EQ(start_detached("quorvel-no-such-program", {}), "No such file or directory (os error 2)");
    std::filesystem::remove_all(by_path.parent_path());
}

// The updater checks a script's bytes through the descriptor it keeps open (close-on-exec, as
// every descriptor of the kiosk), then starts it: what runs must be that file, even when the path
// names another one by then.
TEST(ProcessStartDetached, AScriptRunsFromItsCheckedFileAfterItsPathWasReplaced) {
    const auto program = scratch("installer");
    const auto marker = scratch("ran");
    const auto write_script = [](const std::filesystem::path& path, const std::string& says) {
        std::ofstream(path) << "#!/bin/sh\nprintf '%s %s\\n' " << says << " \"$1\" > \"$2\"\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    };
    write_script(program, "checked");
    const int fd = ::open(program.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const auto other = scratch("other");
    write_script(other, "swapped");
    std::filesystem::rename(other, program);

    EXPECT_EQ(start_detached(program.string(), {"/S", marker.string()}, fd), std::nullopt);
    ::close(fd);
    EXPECT_EQ(first_line_within(marker, 5s), "checked /S");
    std::filesystem::remove_all(program.parent_path());
}

TEST(ProcessDuration, Texts) {
    EXPECT_EQ(describe_duration(30s), "30 seconds");
    EXPECT_EQ(describe_duration(1s), "1 second");
    EXPECT_EQ(describe_duration(500ms), "500 ms");
}

}  // namespace
}  // namespace quorvel::shell::process
