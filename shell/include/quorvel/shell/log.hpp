#pragma once
// Log records of the shell and its plug-ins, and the size-capped log file the logging plug-in keeps.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace quorvel::shell {

enum class LogLevel { Error, Warn, Info, Debug };

struct LogRecord {
    LogLevel level = LogLevel::Info;
    std::string target;  // who wrote it: "shell", "window", "updater", "opener"
    std::string message;
};

using LogSink = std::function<void(const LogRecord&)>;

// "[2026-12-15][12:30:01][updater][INFO] message" in UTC, on one line: control characters and line
// separators in the target and message are escaped ("\n", "\u001b", "\u2028"; see one_line.hpp).
std::string format_log_record(const LogRecord& record, std::chrono::system_clock::time_point when);

// Appends lines to `path` (created 0600 in a folder created 0700). When a line would take the file
// past `cap_bytes`, the file becomes `<path>.1` (replacing the one before) and a fresh file starts,
// so the log never holds more than twice the cap. Safe to use from several threads.
class LogFile {
public:
    static constexpr std::uintmax_t kDefaultCap = 1u << 20;

    explicit LogFile(std::filesystem::path path, std::uintmax_t cap_bytes = kDefaultCap);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    // A line that cannot be written is lost; logging never stops the program.
    void append_line(std::string_view line);
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    void open();

    std::filesystem::path path_;
    std::uintmax_t cap_;
    std::mutex mutex_;
    int fd_ = -1;
    std::uintmax_t size_ = 0;
};

}  // namespace quorvel::shell
