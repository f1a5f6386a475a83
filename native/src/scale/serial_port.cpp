/*
 * Drives a serial port through a non-blocking descriptor, with poll() doing the waiting. The
 * constructor opens, locks, configures and flushes the port, in that order; the object then owns
 * the descriptor until it is moved from or destroyed, and -1 marks an object that owns none.
 * write_all() and read_some() each compute one deadline and pass it to wait_for() before every
 * system call.
 */
#include "serial_port.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace quorvel {

namespace {

[[noreturn]] void fail_with_errno(int error) { throw SerialError(std::strerror(error)); }

void apply_line_settings(int fd) {
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) fail_with_errno(errno);
    cfmakeraw(&tio);
    // CSIZE is a mask of several bits, so it must be cleared before CS8 is set.
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    // With both at zero a read returns at once with whatever is there; the waiting is left to
    // poll().
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (cfsetispeed(&tio, B9600) != 0 || cfsetospeed(&tio, B9600) != 0) fail_with_errno(errno);
    if (tcsetattr(fd, TCSANOW, &tio) != 0) fail_with_errno(errno);
}

}  // namespace

SerialPort::SerialPort(const std::string& name, std::chrono::milliseconds timeout) : name_(name), timeout_(timeout) {
    // Non-blocking so that neither opening (no carrier) nor a read or write can outlast the time-out.
    const int fd = ::open(name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) fail_with_errno(errno);
    fd_ = fd;
    // The destructor does not run for a constructor that throws, so the handler has to close the
    // descriptor itself.
    try {
        if (::isatty(fd) == 0) fail_with_errno(errno == 0 ? ENOTTY : errno);
        // Locking comes before the line settings, so a port in use elsewhere is refused before its
        // settings are touched.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) throw SerialError("Port is busy");
            fail_with_errno(errno);
        }
        apply_line_settings(fd);
        // Drops input that arrived earlier, which could otherwise be read as the answer to the
        // first request.
        if (tcflush(fd, TCIFLUSH) != 0) fail_with_errno(errno);
    } catch (...) {
        ::close(fd);
        fd_ = -1;
        throw;
    }
}

SerialPort::SerialPort(SerialPort&& other) noexcept
    : name_(std::move(other.name_)), timeout_(other.timeout_), fd_(std::exchange(other.fd_, -1)) {}

SerialPort& SerialPort::operator=(SerialPort&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        name_ = std::move(other.name_);
        timeout_ = other.timeout_;
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

SerialPort::~SerialPort() {
    if (fd_ >= 0) ::close(fd_);  // closing also releases the lock
}

void SerialPort::wait_for(short events, Deadline deadline) {
    pollfd p{fd_, events, 0};
    for (;;) {
        // Rounding up keeps a remainder such as 0.4 ms from becoming 0 and timing out early. The
        // lower bound of 0 matters too, since poll() takes a negative time-out as forever.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        const int rc = ::poll(&p, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        // Error and hang-up events also end the wait; the read or write that follows reports them.
        if (rc > 0) return;
        if (rc == 0) throw SerialError("Operation timed out");
        if (errno != EINTR) fail_with_errno(errno);
    }
}

void SerialPort::write_all(std::string_view bytes) {
    const Deadline deadline = Clock::now() + timeout_;
    while (!bytes.empty()) {
        wait_for(POLLOUT, deadline);
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) continue;
            fail_with_errno(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::size_t SerialPort::read_some(char* buffer, std::size_t size) {
    const Deadline deadline = Clock::now() + timeout_;
    for (;;) {
        wait_for(POLLIN, deadline);
        const ssize_t n = ::read(fd_, buffer, size);
        if (n > 0) return static_cast<std::size_t>(n);
        if (n == 0) throw SerialError("Operation timed out");  // nothing there after all
        if (errno == EAGAIN || errno == EINTR) continue;
        fail_with_errno(errno);
    }
}

}  // namespace quorvel
