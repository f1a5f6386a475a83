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

std::string format_log_record(const LogRecord& record, std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "[%Y-%m-%d][%H:%M:%S]", &utc);
    std::string line = stamp;
    line += '[';
    line += one_line(record.target);
    line += "][";
    line += level_name(record.level);
    line += "] ";
    line += one_line(record.message);
    return line;
}

LogFile::LogFile(std::filesystem::path path, std::uintmax_t cap_bytes) : path_(std::move(path)), cap_(cap_bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(path_.parent_path(), ignored);
    ::chmod(path_.parent_path().c_str(), 0700);
    open();
}

LogFile::~LogFile() {
    if (fd_ >= 0) ::close(fd_);
}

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
        const ssize_t n = ::write(fd_, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        rest.remove_prefix(static_cast<std::size_t>(n));
        size_ += static_cast<std::uintmax_t>(n);
    }
}

}  // namespace quorvel::shell
