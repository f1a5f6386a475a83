#pragma once
// Log records of the shell and its plug-ins, and the size-capped log file the logging plug-in keeps.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel::shell {

enum class LogLevel { Error, Warn, Info, Debug };

struct LogRecord {
    LogRecord() = default;
    LogRecord(LogLevel level_, std::string target_, std::string message_, std::string kind_ = {})
        : level(level_), target(std::move(target_)), message(std::move(message_)), kind(std::move(kind_)) {}

    LogLevel level = LogLevel::Info;
    std::string target;  // who wrote it: "shell", "window", "updater", "opener"
    std::string message;
    // What a page can make the shell write again and again ("refused navigation"): records of one
    // kind are counted past a burst (see RecordThrottle). Empty for the kiosk's own records.
    std::string kind;
};

using LogSink = std::function<void(const LogRecord&)>;

// "[2026-12-15][12:30:01][updater][INFO] message" in UTC, on one line: control characters and line
// separators in the target and message are escaped ("\n", "\u001b", "\u2028"; see one_line.hpp),
// and a message longer than kMaxMessageBytes is cut (then "…"). The sites that put a page's or the
// back-end's text in a record cut each such field before, to its own bound.
inline constexpr std::size_t kMaxMessageBytes = 2048;
std::string format_log_record(const LogRecord& record, std::chrono::system_clock::time_point when);

// Keeps a flood of records of one kind from pushing the others (the start-up's) out of the log. Of
// each kind, a record the same as one written in the current period is counted, not written again,
// and past `burst` different records in a period the rest are counted too. The counts are written
// with the next record of that kind once the period is over, and at the end. Safe to use from
// several threads.
class RecordThrottle {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t kDefaultBurst = 100;
    static constexpr Clock::duration kDefaultPeriod = std::chrono::minutes(1);

    explicit RecordThrottle(std::size_t burst = kDefaultBurst, Clock::duration period = kDefaultPeriod);

    // The records to write for `record` at `now`: none when it is counted, else the counts of its
    // kind held from the period before (if any) and the record itself.
    [[nodiscard]] std::vector<LogRecord> admit(LogRecord record, Clock::time_point now);
    // The counts still held, which are then forgotten.
    [[nodiscard]] std::vector<LogRecord> take_held();

private:
    struct Kind {
        Clock::time_point since;
        LogLevel level = LogLevel::Info;
        std::string target;
        std::map<std::string, std::size_t> repeats;  // each message written this period: how often again
        std::size_t others = 0;                      // different ones past the burst
    };
    static void take_counts(const std::string& kind, Kind& state, std::vector<LogRecord>& out);

    std::size_t burst_;
    Clock::duration period_;
    std::mutex mutex_;
    std::map<std::string, Kind> kinds_;
};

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
