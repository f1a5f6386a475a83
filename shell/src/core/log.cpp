/*
 * Formats log records, holds back repeated ones and appends lines to a file of limited size. The
 * throttle, the formatter and the file do not call one another: the caller passes a record through
 * admit, formats what comes back and hands each line to append_line. The throttle and the file
 * each guard their state with a mutex of their own. Counts still held in the throttle come out
 * through take_held.
 */
#include "quorvel/shell/log.hpp"

#include "quorvel/shell/one_line.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace quorvel::shell {

namespace {

const char* level_name(LogLevel level) {
    switch (level) {
        case LogLevel::Error:
            return "ERROR";
        case LogLevel::Warn:
            return "WARN";
        case LogLevel::Info:
            return "INFO";
        case LogLevel::Debug:
            return "DEBUG";
    }
    return "INFO";
}

}  // namespace

// The target and the message go through one_line, so a line break inside them cannot start what
// looks like another record. The time is UTC, in whole seconds.
std::string format_log_record(const LogRecord& record, std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "[%Y-%m-%d][%H:%M:%S]", &utc);
    std::string line = stamp;
    line += '[';
    line += one_line(record.target, kMaxNameBytes);
    line += "][";
    line += level_name(record.level);
    line += "] ";
    line += one_line(record.message, kMaxMessageBytes);
    return line;
}

RecordThrottle::RecordThrottle(std::size_t burst, Clock::duration period) : burst_(burst), period_(period) {}

// Turns the counts into summary records and zeroes them, so none is reported twice. The messages
// themselves stay in the map and still count as already written. The caller must hold the mutex.
void RecordThrottle::take_counts(const std::string& kind, Kind& state, std::vector<LogRecord>& out) {
    for (auto& [message, again] : state.repeats) {
        if (again == 0) continue;
        out.emplace_back(
            state.level, state.target,
            kind + ": " + std::to_string(again) + " more of \"" + message + "\" were counted, not written");
        again = 0;
    }
    if (state.others > 0) {
        out.emplace_back(state.level, state.target,
                         kind + ": " + std::to_string(state.others) + " more such records were counted, not written");
        state.others = 0;
    }
}

// Returns what is to be written now, possibly nothing. With a burst of 2, the messages A, A, B, C
// of one kind within a period write A and B, count the second A as a repeat, and count C among the
// others. A record without a kind bypasses the throttle.
std::vector<LogRecord> RecordThrottle::admit(LogRecord record, Clock::time_point now) {
    std::vector<LogRecord> out;
    if (record.kind.empty()) {
        out.push_back(std::move(record));
        return out;
    }
    const std::lock_guard lock(mutex_);
    auto [it, fresh] = kinds_.try_emplace(record.kind);
    Kind& state = it->second;
    // The period runs from the record that opened it and is not extended by later ones. The old
    // counts must be taken before the state is overwritten, and so come out ahead of the new
    // record.
    if (fresh || now - state.since >= period_) {
        take_counts(it->first, state, out);
        state = Kind{now, record.level, record.target, {}, 0};
    }
    if (auto repeat = state.repeats.find(record.message); repeat != state.repeats.end()) {
        ++repeat->second;
    } else if (state.repeats.size() < burst_) {
        // The message is copied into the map before the record is moved away; the other order
        // could store an emptied text. The count starts at 0 because this first one is written.
        state.repeats.emplace(record.message, 0);
        out.push_back(std::move(record));
    } else {
        ++state.others;
    }
    return out;
}

std::vector<LogRecord> RecordThrottle::take_held() {
    std::vector<LogRecord> out;
    const std::lock_guard lock(mutex_);
    for (auto& [kind, state] : kinds_) take_counts(kind, state, out);
    return out;
}

// Failures are not thrown: without an open file fd_ stays negative and append_line drops its
// lines. The folder is set to be open to its owner only.
LogFile::LogFile(std::filesystem::path path, std::uintmax_t cap_bytes) : path_(std::move(path)), cap_(cap_bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(path_.parent_path(), ignored);
    ::chmod(path_.parent_path().c_str(), 0700);
    open();
}

LogFile::~LogFile() {
    if (fd_ >= 0) ::close(fd_);
}

// O_NOFOLLOW refuses a symbolic link in place of the file. Writing continues an existing file, so
// its present length has to count towards the cap.
void LogFile::open() {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    size_ = 0;
    struct stat st {};
    if (fd_ >= 0 && ::fstat(fd_, &st) == 0) size_ = static_cast<std::uintmax_t>(st.st_size);
}

void LogFile::append_line(std::string_view line) {
    std::string text(line);
    text += '\n';
    const std::lock_guard lock(mutex_);
    // The file is changed before the write, so one line is not split over two files: with a cap of
    // 100 and 90 bytes written, a line of 10 plus its newline makes 101 and moves to a new file.
    // An empty file takes a line longer than the cap. One older file is kept, replaced at each
    // change.
    if (fd_ >= 0 && size_ > 0 && size_ + text.size() > cap_) {
        ::close(fd_);
        fd_ = -1;
        std::error_code ignored;
        std::filesystem::rename(path_, path_.string() + ".1", ignored);
        open();
    }
    if (fd_ < 0) return;
    std::string_view rest = text;
    while (!rest.empty()) {
        // write may take only part of the text, so the loop goes on with the rest. An interrupted
        // call is repeated; any other failure drops what remains of the line.
        const ssize_t n = ::write(fd_, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        rest.remove_prefix(static_cast<std::size_t>(n));
        size_ += static_cast<std::uintmax_t>(n);
    }
}

}  // namespace quorvel::shell
