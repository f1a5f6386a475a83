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

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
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

// LOCALAPPDATA names `folder` for as long as this lives.
class DataFolderInEnvironment {
public:
    explicit DataFolderInEnvironment(const fs::path& folder) {
        const char* saved = std::getenv("LOCALAPPDATA");
        if (saved != nullptr) saved_ = saved;
        ::setenv("LOCALAPPDATA", folder.c_str(), 1);
    }
    DataFolderInEnvironment(const DataFolderInEnvironment&) = delete;
    DataFolderInEnvironment& operator=(const DataFolderInEnvironment&) = delete;
    ~DataFolderInEnvironment() {
        if (saved_)
            ::setenv("LOCALAPPDATA", saved_->c_str(), 1);
        else
            ::unsetenv("LOCALAPPDATA");
    }

private:
    std::optional<std::string> saved_;
};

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
    const DataFolderInEnvironment in_environment(data.path());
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

// A page that sends huge names and addresses, and then the same refusal over and over: each record
// stays short, and the records from before the flood stay in the log.
TEST(LogPlugin, KeepsEachRecordShortAndTheStartUpThroughAFloodOfRefusals) {
    TempFolder data;
    const DataFolderInEnvironment in_environment(data.path());
    const fs::path file = data.path() / "Quorvel" / "logs" / "Quorvel.log";
    quorvel::testing::CapturedStdout out;
    {
        quorvel::testing::RunningApp app(quorvel::make_builder(),
                                         quorvel::build_application_context(quorvel::make_asset_resolver()));
        // Once the plug-ins are in (the first answer says so), as the window's first record.
        EXPECT_TRUE(app.call("greet", quorvel::shell::Json{{"name", "Ana"}}).ok);
        app.core().log(LogRecord{LogLevel::Info, "window", "window main opens quorvel://localhost/"});
        const std::string huge(3u << 20, 'y');
        EXPECT_FALSE(app.call("plugin:fs|" + huge, quorvel::shell::Json::object()).ok);
        EXPECT_FALSE(app.call("plugin:shell|open", quorvel::shell::Json{{"path", "ftp://" + huge}}).ok);
        std::vector<std::future<quorvel::shell::Answer>> refused;
        for (int i = 0; i < 30'000; ++i)
            refused.push_back(app.send("plugin:fs|read_file", quorvel::shell::Json{{"path", "/etc/hostname"}}));
        for (auto& answer : refused) EXPECT_FALSE(answer.get().ok);
    }
    const std::string printed = out.text();

    std::string logged;
    if (fs::exists(file.string() + ".1")) logged = slurp(file.string() + ".1");
    logged += slurp(file);
    std::vector<std::string> records;
    std::istringstream lines(logged);
    for (std::string line; std::getline(lines, line);) records.push_back(line);
    ASSERT_FALSE(records.empty());
    std::size_t longest = 0;
    for (const auto& record : records) longest = std::max(longest, record.size());
    EXPECT_LT(longest, 4096u) << "of " << records.size() << " records";
    EXPECT_NE(records[0].find("][window][INFO] window main opens quorvel://localhost/"), std::string::npos)
        << records[0].substr(0, 200);
    // The names and the address, cut where a person reading the log still sees what they were.
    EXPECT_NE(logged.find("][shell][WARN] refused plugin:fs|yyyy"), std::string::npos);
    EXPECT_NE(logged.find("y… from quorvel://localhost (window main): "), std::string::npos);
    EXPECT_NE(logged.find("][opener][WARN] only web, mail and telephone addresses may be opened, not `ftp://yyy"),
              std::string::npos);
    // The flood: the refusal written once, the same again counted, and the count written on the way out.
    EXPECT_NE(logged.find("][shell][WARN] refused command: 29999 more of \"refused plugin:fs|read_file from "
                          "quorvel://localhost (window main): "),
              std::string::npos)
        << records.back();
    EXPECT_LT(records.size(), 100u);
    EXPECT_EQ(printed, logged);
}

// Of a kind, the same record again is counted until the period is over, and so are different ones
// past the burst; the kiosk's own records (of no kind) and those of other kinds are written all along.
TEST(RecordThrottle, CountsRepeatsAndAKindPastItsBurstAndWritesTheCountsAfterThePeriod) {
    using quorvel::shell::RecordThrottle;
    RecordThrottle throttle(2, std::chrono::seconds(60));
    const auto start = RecordThrottle::Clock::time_point{} + std::chrono::hours(1);
    const auto at = [&](int seconds) { return start + std::chrono::seconds(seconds); };
    const auto messages = [](const std::vector<LogRecord>& records) {
        std::vector<std::string> out;
        for (const auto& r : records) out.push_back(r.target + ": " + r.message);
        return out;
    };
    using List = std::vector<std::string>;
    const auto refusal = [](const std::string& address) {
        return LogRecord{LogLevel::Warn, "window", "refused navigation to " + address, "refused navigation"};
    };
    EXPECT_EQ(messages(throttle.admit(refusal("ftp://a/"), at(0))), List{"window: refused navigation to ftp://a/"});
    EXPECT_EQ(messages(throttle.admit(refusal("ftp://a/"), at(1))), List{});
    EXPECT_EQ(messages(throttle.admit(refusal("ftp://b/"), at(1))), List{"window: refused navigation to ftp://b/"});
    EXPECT_EQ(messages(throttle.admit(refusal("ftp://c/"), at(2))), List{});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(messages(throttle.admit(refusal("ftp://a/"), at(2))), List{}) << i;
    EXPECT_EQ(messages(throttle.admit({LogLevel::Info, "updater", "Checking for updates..."}, at(3))),
              List{"updater: Checking for updates..."});
    EXPECT_EQ(messages(throttle.admit({LogLevel::Warn, "shell", "refused greet", "refused command"}, at(3))),
              List{"shell: refused greet"});
    EXPECT_EQ(messages(throttle.admit(refusal("ftp://a/"), at(59))), List{});
    EXPECT_EQ(
        messages(throttle.admit(refusal("ftp://a/"), at(60))),
        (List{"window: refused navigation: 5 more of \"refused navigation to ftp://a/\" were counted, not written",
              "window: refused navigation: 1 more such records were counted, not written",
              "window: refused navigation to ftp://a/"}));
    EXPECT_EQ(messages(throttle.admit(refusal("ftp://a/"), at(61))), List{});
    EXPECT_EQ(
        messages(throttle.take_held()),
        List{"window: refused navigation: 1 more of \"refused navigation to ftp://a/\" were counted, not written"});
    EXPECT_EQ(messages(throttle.take_held()), List{});
    // A quiet period starts anew, with nothing to count.
    EXPECT_EQ(messages(throttle.admit(refusal("ftp://a/"), at(200))), List{"window: refused navigation to ftp://a/"});
}

TEST(LogRecordLine, AMessageIsCutBeforeItIsWritten) {
    const auto at = std::chrono::system_clock::from_time_t(1'797'336'000);
    const std::string line =
        quorvel::shell::format_log_record({LogLevel::Warn, std::string(5000, 't'), std::string(5u << 20, 'm')}, at);
    EXPECT_LT(line.size(), 2600u);
    EXPECT_TRUE(line.ends_with("m…")) << line.substr(line.size() - 20);
}

}  // namespace
