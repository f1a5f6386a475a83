#include "installer_launch.hpp"

#include "quorvel/shell/process.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace quorvel::shell {

namespace {

[[noreturn]] void fail(const std::string& what, int err) { throw std::runtime_error(what + ": " + std::strerror(err)); }

std::filesystem::path private_folder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quorvel-update-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) fail("could not create a folder for the installer", errno);
    return pattern;
}

}  // namespace

InstallerFile::InstallerFile() : folder_(private_folder()), path_(folder_ / "installer") {
    write_fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0700);
    if (write_fd_ < 0) {
        const int err = errno;
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        fail("could not write the installer", err);
    }
}

InstallerFile::~InstallerFile() {
    if (map_ != nullptr) ::munmap(map_, size_);
    if (write_fd_ >= 0) ::close(write_fd_);
    if (read_fd_ >= 0) ::close(read_fd_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void InstallerFile::append(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(write_fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("could not write the installer", n < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(n));
        size_ += static_cast<std::size_t>(n);
    }
}

void InstallerFile::finish() {
    if (::fsync(write_fd_) != 0) fail("could not write the installer", errno);
    const int closing = write_fd_;
    write_fd_ = -1;
    if (::close(closing) != 0) fail("could not write the installer", errno);
    read_fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (read_fd_ < 0) fail("could not open the installer", errno);
}

std::string_view InstallerFile::contents() {
    if (size_ == 0) return {};
    if (map_ == nullptr) {
        void* map = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, read_fd_, 0);
        if (map == MAP_FAILED) fail("could not read the installer", errno);
        map_ = map;
    }
    return {static_cast<const char*>(map_), size_};
}

void InstallerFile::launch(const std::vector<std::string>& args) {
    if (const auto failure = process::start_detached(path_.string(), args, read_fd_))
        throw std::runtime_error("could not start the installer: " + *failure);
    // The installer runs from its descriptor: its folder is not needed any more.
    if (map_ != nullptr) ::munmap(map_, size_);
    map_ = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace quorvel::shell
