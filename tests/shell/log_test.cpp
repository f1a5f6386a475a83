// The logging plug-in: the shell's and the plug-ins' records on standard output and in the
// size-capped log file under the data folder.

#include "quorvel/shell/log.hpp"
#include "captured_stdout.hpp"
#include "quorvel/lib/embedded_assets.hpp"
#include "quorvel/lib/run_application.hpp"
#include "quorvel/manifest/app_manifest.hpp"
#include "quorvel/shell/plugins/standard_plugins.hpp"
#include "test_app.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using quorvel::shell::LogFile;
using quorvel::shell::LogLevel;
using quorvel::shell::LogRecord;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "quorvel-log-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

unsigned mode_of(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

TEST(LogRecordLine, IsOneLineWithTimeTargetAndLevel) {
    const auto at = std::chrono::system_clock::from_time_t(1'797'336'000);  // 2026-12-15 12:00:00 UTC
    EXPECT_EQ(quorvel::shell::format_log_record({LogLevel::Warn, "updater", "version \"3.0.33\nError\" \x1b[2J"}, at),
              "[2026-12-15][12:00:00][updater][WARN] version \"3.0.33\\nError\" \\u001b[2J");
    // NEL, CSI and the line separator arrive as UTF-8 and would start a line or steer a terminal.
    EXPECT_EQ(quorvel::shell::format_log_record({LogLevel::Warn, "updater", "3.0.33\u0085Error\u009b2J\u2028x"}, at),
              "[2026-12-15][12:00:00][updater][WARN] 3.0.33\\u0085Error\\u009b2J\\u2028x");
    EXPECT_EQ(quorvel::shell::format_log_record({LogLevel::Info, "shell", ""}, at),
              "[2026-12-15][12:00:00][shell][INFO] ");
}

TEST(LogFileCap, OldLinesMoveAsideAndTheLogStaysWithinTwiceTheCap) {
    TempFolder tmp;
    const fs::path path = tmp.path() / "Quorvel" / "logs" / "Quorvel.log";
    {
        LogFile log(path, 200);
        for (int i = 0; i < 50; ++i) log.append_line("line " + std::to_string(100 + i) + " ..................");
    }
    EXPECT_LE(fs::file_size(path), 200u);
    EXPECT_LE(fs::file_size(path.string() + ".1"), 200u);
    EXPECT_FALSE(fs::exists(path.string() + ".2"));
    const std::string current = slurp(path);
    EXPECT_NE(current.find("line 149 ..................\n"), std::string::npos);
    EXPECT_EQ(current.back(), '\n');
    EXPECT_EQ(mode_of(path), 0600u);
    EXPECT_EQ(mode_of(path.parent_path()), 0700u);

    LogFile again(path, 200);  // a new start appends to what the last one left
    again.append_line("after restart");
    EXPECT_NE(slurp(path).find("after restart\n"), std::string::npos);
}

// The kiosk's own plug-ins and access check: a refused command and a refused address reach both
// targets; the program's commands write no record.
TEST(LogPlugin, CarriesTheShellsAndPluginsRecordsToStdoutAndTheLogFile) {
    TempFolder data;
    const char* saved = std::getenv("LOCALAPPDATA");
    const std::string saved_value = saved ? saved : "";
    ::setenv("LOCALAPPDATA", data.path().c_str(), 1);
    const fs::path file = data.path() / "Quorvel" / "logs" / "Quorvel.log";
    EXPECT_EQ(quorvel::shell::log_file_path("Quorvel"), file);
    quorvel::testing::CapturedStdout out;
    {
        quorvel::testing::RunningApp app(quorvel::make_builder(),
                                         quorvel::build_application_context(quorvel::make_asset_resolver()));
        EXPECT_FALSE(app.call("plugin:fs|read_file", quorvel::shell::Json{{"path", "/etc/hostname"}}).ok);
        EXPECT_FALSE(app.call("plugin:shell|open", quorvel::shell::Json{{"path", "file:///etc/hostname"}}).ok);
        EXPECT_TRUE(app.call("greet", quorvel::shell::Json{{"name", "Ana"}}).ok);
    }
    const std::string printed = out.text();
    if (saved)
        ::setenv("LOCALAPPDATA", saved_value.c_str(), 1);
    else
        ::unsetenv("LOCALAPPDATA");

    const std::string logged = slurp(file);
    std::istringstream lines(logged);
    std::vector<std::string> records;
    for (std::string line; std::getline(lines, line);) records.push_back(line);
    ASSERT_EQ(records.size(), 2u) << logged;
    EXPECT_NE(records[0].find("][shell][WARN] refused plugin:fs|read_file from quorvel://localhost (window main): "),
              std::string::npos)
        << records[0];
    EXPECT_NE(records[1].find("][opener][WARN] "), std::string::npos) << records[1];
    EXPECT_EQ(printed, logged);  // standard output carries the same lines, and nothing else
}

}  // namespace
