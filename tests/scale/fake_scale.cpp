/*
 * Plays the scale on the master end of a pseudo-terminal while the code under test opens the slave
 * end by its path. The constructor sets the line up badly on purpose and then starts a thread that
 * collects bytes into 4-byte requests, checks the line settings at each request and writes the
 * scripted chunks back. The script, its counters and the received bytes are shared with the test's
 * thread under mutex_. The destructor stops and joins the thread before closing the descriptors it
 * uses.
 */
#include "fake_scale.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace quorvel::testing {

namespace {
// The text comes from errno, so this has to be called straight after the failed call.
[[noreturn]] void fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + std::strerror(errno)); }

// A line as another program may have left it: slow, 7 data bits with odd parity and two stop
// bits, hardware flow control, line editing and character translation. Echo is off, so bytes put
// on the line before the kiosk opens it do not come back to the scale as a request.
void leave_line_unset(termios& tio) {
    // The flag words are assigned whole, which also clears every flag not listed, ECHO among them.
    tio.c_iflag = ICRNL | IXON | IXOFF | ISTRIP;
    tio.c_oflag = OPOST | ONLCR;
    tio.c_cflag = CS7 | PARENB | PARODD | CSTOPB | CRTSCTS | CREAD;
    tio.c_lflag = ICANON | ISIG | IEXTEN;
    if (::cfsetispeed(&tio, B1200) != 0 || ::cfsetospeed(&tio, B1200) != 0) fail("cfsetspeed");
}

std::string speed_text(speed_t speed) {
    // A speed_t is a system code that need not equal the baud rate, so the table translates it; an
    // unlisted code is printed as it is.
    constexpr std::pair<speed_t, int> kBauds[] = {{B1200, 1200},   {B2400, 2400},   {B4800, 4800},   {B9600, 9600},
                                                  {B19200, 19200}, {B38400, 38400}, {B57600, 57600}, {B115200, 115200}};
    for (const auto& [code, baud] : kBauds) {
        if (code == speed) return std::to_string(baud);
    }
    return "speed code " + std::to_string(speed);
}

// What keeps the scale from understanding a request on this line; empty when the line is at
// 9600 8N1 without flow control and raw, bytes passing unchanged both ways.
std::string line_fault(const termios& tio) {
    std::string fault;
    const auto add = [&fault](const std::string& what) { fault += (fault.empty() ? "" : ", ") + what; };
    const speed_t out = ::cfgetospeed(&tio);
    const speed_t in = ::cfgetispeed(&tio);
    if (out != B9600) add(speed_text(out) + " baud");
    // An input speed of B0 means the same speed as the output, so it is no fault of its own.
    if (in != B9600 && in != B0) add("input at " + speed_text(in) + " baud");
    // The data size is a field of several bits, so it is masked and compared as a whole rather
    // than tested as one flag.
    if ((tio.c_cflag & CSIZE) != CS8) add("not 8 data bits");
    if ((tio.c_cflag & PARENB) != 0) add("parity");
    if ((tio.c_cflag & CSTOPB) != 0) add("2 stop bits");
    if ((tio.c_cflag & CRTSCTS) != 0) add("RTS/CTS flow control");
    if ((tio.c_cflag & CREAD) == 0) add("receiver off");
    if ((tio.c_iflag & (IXON | IXOFF | IXANY)) != 0) add("XON/XOFF flow control");
    if ((tio.c_iflag & (IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL)) != 0) add("input translated");
    if ((tio.c_oflag & OPOST) != 0) add("output processed");
    if ((tio.c_lflag & (ICANON | ECHO | ECHONL | ISIG | IEXTEN)) != 0) add("line editing or echo");
    return fault;
}
}  // namespace

FakeScale::FakeScale() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) fail("posix_openpt");
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) fail("grantpt/unlockpt");
    const char* name = ::ptsname(master_);
    if (name == nullptr) fail("ptsname");
    port_ = name;
    slave_ = ::open(port_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) fail("open slave");
    termios tio{};
    if (::tcgetattr(slave_, &tio) != 0) fail("tcgetattr");
    leave_line_unset(tio);
    if (::tcsetattr(slave_, TCSANOW, &tio) != 0) fail("tcsetattr");
    // Started last, since serve() needs the open master and a request must not meet a
    // half-prepared line.
    thread_ = std::thread([this] { serve(); });
}

FakeScale::~FakeScale() {
    // serve() looks at the flag between polls and requests, so the join may first wait for a
    // scripted reply to finish.
    stop_ = true;
    thread_.join();
    ::close(slave_);
    ::close(master_);
}

void FakeScale::answer(const std::string& request, std::vector<Reply> replies) {
    const std::lock_guard lock(mutex_);
    replies_[request] = std::move(replies);
    // A new script starts from its first reply, even if the same request was answered before.
    answered_[request] = 0;
}

void FakeScale::send_now(const std::string& bytes) { write_master(bytes); }

std::string FakeScale::received() const {
    const std::lock_guard lock(mutex_);
    return received_;
}

Reply FakeScale::next_reply(const std::string& request) {
    // The master reads back the settings the kiosk gave its side of the line.
    termios tio{};
    const std::string fault =
        ::tcgetattr(master_, &tio) == 0 ? line_fault(tio) : std::string("line settings unreadable");
    if (!fault.empty()) {
        // The command under test sees just silence, so the reason goes to standard error. The
        // request does not use up a scripted reply.
        std::fprintf(stderr, "fake scale: request on a line with %s; the scale answers only at 9600 8N1\n",
                     fault.c_str());
        return {};
    }
    const std::lock_guard lock(mutex_);
    const auto found = replies_.find(request);
    if (found == replies_.end() || found->second.empty()) return {};
    std::size_t& count = answered_[request];
    // The index stops at the last reply: with two scripted, successive requests get 0, 1, 1, 1.
    // The reply is returned as a copy, so the lock is free during its pauses.
    const std::size_t index = std::min(count, found->second.size() - 1);
    ++count;
    return found->second[index];
}

void FakeScale::write_master(const std::string& bytes) {
    std::size_t done = 0;
    // A write may take part of the bytes, so the loop goes on from where it stopped. Interrupted
    // or momentarily refused writes are tried again; another error drops the rest.
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

void FakeScale::serve() {
    // Kept across reads, because a read need not match a request: after 6 bytes, one request is
    // served and 2 bytes wait for the rest.
    std::string pending;
    char buffer[256];
    while (!stop_) {
        pollfd p{master_, POLLIN, 0};
        // The 10 ms limit lets the loop notice stop_ on a quiet line.
        if (::poll(&p, 1, 10) <= 0 || (p.revents & POLLIN) == 0) continue;
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) continue;
        {
            // The block ends the lock before next_reply() takes the same mutex, which would
            // deadlock otherwise. Recording comes before answering, so a test that has its reply
            // also finds the request in received().
            const std::lock_guard lock(mutex_);
            received_.append(buffer, static_cast<std::size_t>(n));
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        while (pending.size() >= 4) {
            const std::string request = pending.substr(0, 4);
            pending.erase(0, 4);
            for (const auto& chunk : next_reply(request)) {
                // The pause comes before its own chunk. Requests arriving meanwhile stay in the
                // line and are served afterwards in order.
                std::this_thread::sleep_for(chunk.pause);
                write_master(chunk.bytes);
            }
        }
    }
}

}  // namespace quorvel::testing
