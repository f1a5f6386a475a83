#include "installer_launch.hpp"

#include "quorvel/shell/plugins/updater_plugin.hpp"
#include "quorvel/shell/process.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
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

constexpr std::string_view kFolderPrefix = "quorvel-update-";

std::string temp_root() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

std::filesystem::path private_folder() {
    std::string pattern = temp_root() + "/" + std::string(kFolderPrefix) + "XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) fail("could not create a folder for the installer", errno);
    return pattern;
}

// The names mkdtemp gives our folders: the prefix and six letters or digits.
bool is_installer_folder_name(std::string_view name) {
    if (name.size() != kFolderPrefix.size() + 6 || !name.starts_with(kFolderPrefix)) return false;
    for (const char c : name.substr(kFolderPrefix.size())) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// The names in the folder open at `fd` (the descriptor stays open).
std::vector<std::string> entries_of(int fd) {
    std::vector<std::string> names;
    const int listing_fd = ::dup(fd);
    if (listing_fd < 0) return names;
    DIR* listing = ::fdopendir(listing_fd);
    if (listing == nullptr) {
        ::close(listing_fd);
        return names;
    }
    ::rewinddir(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(listing);
    return names;
}

// Removes the folder `name` in the folder open at `root` when it is a stale installer folder of
// ours; everything is reached through descriptors, so a link put in its place is never followed.
void remove_when_stale(int root, const std::string& name) {
    const int fd = ::openat(root, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;  // a link, a file, or gone
    struct stat st {};
    const bool ours = ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid();
    // A download under way holds the lock; a killed one holds nothing any more.
    if (ours && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        for (const auto& entry : entries_of(fd)) ::unlinkat(fd, entry.c_str(), 0);
        ::unlinkat(root, name.c_str(), AT_REMOVEDIR);
    }
    ::close(fd);
}

}  // namespace

// Only folders named exactly quorvel-update-XXXXXX, owned by this user and not locked by a download
// under way (of this or another kiosk).
void remove_stale_update_folders() {
    const std::string root_path = temp_root();
    const int root = ::open(root_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) return;
    for (const auto& name : entries_of(root)) {
        if (is_installer_folder_name(name)) remove_when_stale(root, name);
    }
    ::close(root);
}

InstallerFile::InstallerFile() : folder_(private_folder()), path_(folder_ / "installer") {
    folder_fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder_fd_ >= 0 && ::flock(folder_fd_, LOCK_EX) == 0) {
        write_fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0700);
    }
    if (write_fd_ < 0) {
        const int err = errno;
        if (folder_fd_ >= 0) ::close(folder_fd_);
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
    if (folder_fd_ >= 0) ::close(folder_fd_);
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
