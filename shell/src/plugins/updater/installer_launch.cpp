#include "installer_launch.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace quorvel::shell {

namespace {

[[noreturn]] void fail(const std::string& what, int err) {
    throw std::runtime_error(what + ": " + std::strerror(err));
}

std::filesystem::path private_folder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quorvel-update-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) fail("could not create a folder for the installer", errno);
    return pattern;
}

void write_executable(const std::filesystem::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0700);
    if (fd < 0) fail("could not write the installer", errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = errno;
            ::close(fd);
            fail("could not write the installer", err);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) fail("could not write the installer", errno);
}

struct SpawnSetup {
    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attr{};
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawnattr_init(&attr);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

void launch_installer(const std::string& package, const std::vector<std::string>& args) {
    const std::filesystem::path folder = private_folder();
    const std::filesystem::path installer = folder / "installer";
    try {
        write_executable(installer, package);
        std::vector<std::string> argv_text{installer.string()};
        argv_text.insert(argv_text.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : argv_text) argv.push_back(a.data());
        argv.push_back(nullptr);
        SpawnSetup setup;
        pid_t pid = 0;
        int err = 0;
        // Another thread's fork may briefly hold the file open for writing.
        for (int attempt = 0; attempt < 20; ++attempt) {
            err = ::posix_spawn(&pid, installer.c_str(), &setup.actions, &setup.attr, argv.data(), environ);
            if (err != ETXTBSY) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        if (err != 0) fail("could not start the installer", err);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        throw;
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace quorvel::shell
