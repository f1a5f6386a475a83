// A stop the system asks for ends the process within its limit even when the UI thread never comes
// back, and what was to be removed on the way out is gone.

#include "test_app.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

TEST(ForcedEnd, TheProcessEndsWithinItsLimitAndItsFoldersAreRemoved) {
    GTEST_FLAG_SET(death_test_style, "fast");
    std::string pattern = (fs::temp_directory_path() / "quorvel-forced-end-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    const fs::path update = root / "quorvel-update-1";
    fs::create_directories(update);
    std::ofstream(update / "installer") << "partial";

    EXPECT_EXIT(
        {
            quorvel::testing::RunningApp app(quorvel::shell::Builder{});
            auto token = app.core().handle().remove_on_exit(update);
            app.core().handle().end_process_within(std::chrono::milliseconds(300), 3);
            // The UI thread held elsewhere, for longer than anyone waits.
            std::this_thread::sleep_for(std::chrono::seconds(30));
            std::exit(4);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_FALSE(fs::exists(update));
    EXPECT_TRUE(fs::exists(root));  // only the folder named goes
    fs::remove_all(root);
}

}  // namespace
