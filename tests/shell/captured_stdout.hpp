#pragma once
// Standard output of this process into a pipe for the life of the object, for tests of console lines.

#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>

namespace quorvel::testing {

// `text()` ends the capture and gives what was written.
class CapturedStdout {
public:
    CapturedStdout() {
        std::fflush(stdout);
        saved_ = ::dup(1);
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("no pipe");
        ::dup2(fds[1], 1);
        ::close(fds[1]);
        reader_ = std::thread([this, fd = fds[0]] {
            char buf[4096];
            for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text_.append(buf, static_cast<std::size_t>(n));
            ::close(fd);
        });
    }
    CapturedStdout(const CapturedStdout&) = delete;
    CapturedStdout& operator=(const CapturedStdout&) = delete;
    ~CapturedStdout() { text(); }
    const std::string& text() {
        if (saved_ >= 0) {
            std::fflush(stdout);
            ::dup2(saved_, 1);
            ::close(saved_);
            saved_ = -1;
            reader_.join();
        }
        return text_;
    }

private:
    int saved_ = -1;
    std::thread reader_;
    std::string text_;
};

}  // namespace quorvel::testing
