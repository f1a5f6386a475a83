#include "fake_scale.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace quorvel::testing {

namespace {
[[noreturn]] void fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + std::strerror(errno)); }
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
    ::cfmakeraw(&tio);
    if (::tcsetattr(slave_, TCSANOW, &tio) != 0) fail("tcsetattr");
    thread_ = std::thread([this] { serve(); });
}

FakeScale::~FakeScale() {
    stop_ = true;
    thread_.join();
    ::close(slave_);
    ::close(master_);
}

void FakeScale::answer(const std::string& request, std::vector<Reply> replies) {
    const std::lock_guard lock(mutex_);
    replies_[request] = std::move(replies);
    answered_[request] = 0;
}

void FakeScale::send_now(const std::string& bytes) { write_master(bytes); }

std::string FakeScale::received() const {
    const std::lock_guard lock(mutex_);
    return received_;
}

Reply FakeScale::next_reply(const std::string& request) {
    const std::lock_guard lock(mutex_);
    const auto found = replies_.find(request);
    if (found == replies_.end() || found->second.empty()) return {};
    std::size_t& count = answered_[request];
    const std::size_t index = std::min(count, found->second.size() - 1);
    ++count;
    return found->second[index];
}

void FakeScale::write_master(const std::string& bytes) {
    std::size_t done = 0;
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
    std::string pending;
    char buffer[256];
    while (!stop_) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, 10) <= 0 || (p.revents & POLLIN) == 0) continue;
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) continue;
        {
            const std::lock_guard lock(mutex_);
            received_.append(buffer, static_cast<std::size_t>(n));
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        while (pending.size() >= 4) {
            const std::string request = pending.substr(0, 4);
            pending.erase(0, 4);
            for (const auto& chunk : next_reply(request)) {
                std::this_thread::sleep_for(chunk.pause);
                write_master(chunk.bytes);
            }
        }
    }
}

}  // namespace quorvel::testing
