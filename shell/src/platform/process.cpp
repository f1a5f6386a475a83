/*
 * Runs other programs in two ways. run starts a child in its own process group, gathers its output
 * through two pipes with drain, and reaps it or kills the group at the deadline. start_detached
 * forks twice and learns through a pipe whether the exec worked, without waiting for the program
 * to end. Both build argv with command_line and argv_of, and both rely on close-on-exec pipes
 * whose unused ends are closed in time, since an end left open would hide the end of file.
 */
#include "quorvel/shell/process.hpp"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace quorvel::shell::process {

namespace {

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd& operator=(Fd&& other) noexcept {
        // Without this check a self-move would close the descriptor and lose it.
        if (this != &other) {
            reset();
            fd_ = other.release();
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    [[nodiscard]] int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

struct Pipe {
    Fd read, write;
};

// On failure p is unchanged and errno tells why. O_CLOEXEC is set as the pipe is made, so a
// program started by another thread at that moment can't inherit a write end and hold back the end
// of file.
bool make_pipe(Pipe& p) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    p.read = Fd(fds[0]);
    p.write = Fd(fds[1]);
    return true;
}

class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

using Clock = std::chrono::steady_clock;

// Reads both pipes until each reaches its end or the deadline passes; keeps at most `cap` bytes of
// each. Returns false when the deadline passed first.
bool drain(Fd& out_fd, Fd& err_fd, std::string& out, std::string& err, Clock::time_point deadline, std::size_t cap) {
    char buffer[65536];
    while (out_fd.get() >= 0 || err_fd.get() >= 0) {
        // Worked out anew on each pass, so interrupted or early polls don't stretch the deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        // A pipe that has ended has descriptor -1, which poll ignores and reports with revents 0.
        pollfd fds[2] = {{out_fd.get(), POLLIN, 0}, {err_fd.get(), POLLIN, 0}};
        // Capped at one minute so the value fits an int; a longer wait just goes round the loop
        // again.
        const int ready = ::poll(fds, 2, static_cast<int>(std::min<long long>(left, 60'000)));
        if (ready < 0) {
            if (errno == EINTR) continue;
            return true;
        }
        Fd* owners[2] = {&out_fd, &err_fd};
        std::string* sinks[2] = {&out, &err};
        for (int i = 0; i < 2; ++i) {
            if (owners[i]->get() < 0 || fds[i].revents == 0) continue;
            const ssize_t n = ::read(owners[i]->get(), buffer, sizeof buffer);
            if (n > 0) {
                // Bytes past the cap are still read, then dropped, so a talkative child never
                // blocks on a full pipe. With cap 65536 and 60000 bytes held, a read of 10000 has
                // room for 5536. The inner min keeps the subtraction from going below zero.
                const std::size_t room = cap - std::min(cap, sinks[i]->size());
                sinks[i]->append(buffer, std::min(room, static_cast<std::size_t>(n)));
            } else if (n == 0 || errno != EINTR) {
                owners[i]->reset();
            }
        }
    }
    return true;
}

class SpawnAttributes {
public:
    explicit SpawnAttributes(short flags) {
        posix_spawnattr_init(&attr_);
        posix_spawnattr_setflags(&attr_, flags);
        // Group 0 means a new group whose id is the child's pid; it takes effect only with
        // POSIX_SPAWN_SETPGROUP among the flags.
        posix_spawnattr_setpgroup(&attr_, 0);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attr_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    posix_spawnattr_t* get() { return &attr_; }

private:
    posix_spawnattr_t attr_;
};

// argv for exec: the strings stay owned by `text`.
std::vector<char*> argv_of(std::vector<std::string>& text) {
    std::vector<char*> argv;
    argv.reserve(text.size() + 1);
    for (auto& a : text) argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

std::vector<std::string> command_line(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> text{program};
    text.insert(text.end(), arguments.begin(), arguments.end());
    return text;
}

// The code is an exit status from 0 to 255 when the child exited, otherwise the number of the
// signal that ended it.
ExitStatus status_of(int status) {
    if (WIFEXITED(status)) return ExitStatus{true, WEXITSTATUS(status)};
    return ExitStatus{false, WTERMSIG(status)};
}

}  // namespace

std::string os_error_text(int error_number) {
    return std::string(std::strerror(error_number)) + " (os error " + std::to_string(error_number) + ")";
}

// Whole seconds are shown as such, the rest in milliseconds: 30000 gives "30 seconds", 1000 gives
// "1 second", 1500 gives "1500 ms".
std::string describe_duration(std::chrono::milliseconds duration) {
    const auto ms = duration.count();
    if (ms % 1000 != 0) return std::to_string(ms) + " ms";
    return std::to_string(ms / 1000) + (ms == 1000 ? " second" : " seconds");
}

std::string ExitStatus::describe() const {
    if (!exited) return "signal: " + std::to_string(code);
    const auto bits = static_cast<unsigned>(code);
    // Codes with the top bit set, negative as int, are shown in hex: -1 becomes 0xffffffff. Those
    // from status_of stay below 256 and are shown in decimal.
    if (bits & 0x80000000u) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%x", bits);
        return std::string("exit code: 0x") + hex;
    }
    return "exit code: " + std::to_string(code);
}

std::variant<Finished, StartFailure> run(const std::string& program, const std::vector<std::string>& arguments,
                                         const Limits& limits) {
    Pipe out_pipe, err_pipe;
    if (!make_pipe(out_pipe) || !make_pipe(err_pipe)) return StartFailure{os_error_text(errno)};

    FileActions actions;
    posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    // The copies made by dup2 lose close-on-exec, so the child keeps 1 and 2 while the pipe's own
    // descriptors close at the exec.
    posix_spawn_file_actions_adddup2(actions.get(), out_pipe.write.get(), 1);
    posix_spawn_file_actions_adddup2(actions.get(), err_pipe.write.get(), 2);
    // A group of its own, so a time-out takes whatever the child started along with it.
    SpawnAttributes attributes(POSIX_SPAWN_SETPGROUP);

    std::vector<std::string> text = command_line(program, arguments);
    std::vector<char*> argv = argv_of(text);
    // Set before the spawn, so one deadline covers the start, the reading and the wait for the
    // exit.
    const auto deadline = Clock::now() + limits.time;
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, program.c_str(), actions.get(), attributes.get(), argv.data(), environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (spawned != 0) return StartFailure{os_error_text(spawned)};
    // Our copies of the write ends must go before drain, or the pipes would never reach their end
    // and every run would last until the deadline.
    out_pipe.write.reset();
    err_pipe.write.reset();

    Finished finished;
    int status = 0;
    if (drain(out_pipe.read, err_pipe.read, finished.out, finished.err, deadline, limits.output_bytes)) {
        // Both pipes ended: wait for the exit, still within the limit.
        for (;;) {
            // WNOHANG gives 0 while the child still runs; the loop then naps 10 ms and looks again
            // until the deadline.
            const pid_t done = ::waitpid(pid, &status, WNOHANG);
            if (done == pid) {
                finished.status = status_of(status);
                return finished;
            }
            if (done < 0 && errno != EINTR) return StartFailure{os_error_text(errno)};
            if (Clock::now() >= deadline) break;
            ::poll(nullptr, 0, 10);
        }
    }
    ::kill(-pid, SIGKILL);
    // Reap the child after the kill so no zombie stays. The status may still be a normal exit,
    // when the child had ended but something in its group kept a pipe open.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return StartFailure{os_error_text(errno)};
    }
    finished.status = status_of(status);
    finished.timed_out = true;
    return finished;
}

std::optional<std::string> start_detached(const std::string& program, const std::vector<std::string>& arguments,
                                          int program_fd) {
    // Built before the fork, because allocating memory in the child would not be
    // async-signal-safe.
    std::vector<std::string> text = command_line(program, arguments);
    std::vector<char*> argv = argv_of(text);
    // The child tells why its exec failed through this pipe; it closes unread when the exec succeeds.
    Pipe report;
    if (!make_pipe(report)) return os_error_text(errno);
    const pid_t pid = ::fork();
    if (pid < 0) return os_error_text(errno);
    if (pid == 0) {
        // Only async-signal-safe calls from here on. The program runs in a grandchild, so that no
        // zombie of it stays with us when it ends.
        ::setsid();
        // The middle process leaves at once; the grandchild is then adopted and later reaped by
        // another process.
        if (::fork() != 0) ::_exit(0);
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        int err = 0;
        if (program_fd >= 0) {
            // A script's interpreter reads it through /dev/fd, so the descriptor must survive the exec.
            ::fcntl(program_fd, F_SETFD, 0);
            // At most 20 tries with 25 ms between them, so about half a second before ETXTBSY is
            // reported.
            for (int attempt = 0; attempt < 20; ++attempt) {
                ::fexecve(program_fd, argv.data(), environ);
                err = errno;
                if (err != ETXTBSY) break;  // another thread's child may briefly hold the file open for writing
                const timespec pause{0, 25'000'000};
                ::nanosleep(&pause, nullptr);
            }
        } else {
            ::execvp(program.c_str(), argv.data());
            err = errno;
        }
        [[maybe_unused]] const ssize_t n = ::write(report.write.get(), &err, sizeof err);
        ::_exit(127);
    }
    // Must come before the read below, which would otherwise wait for ever on our own write end.
    report.write.reset();
    int status = 0;
    // Reaps the middle process, which ends right after its fork.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t n = 0;
    // Blocks until the grandchild's exec closes the pipe, giving 0 bytes, or until the error
    // number arrives as one whole int.
    while ((n = ::read(report.read.get(), &err, sizeof err)) < 0 && errno == EINTR) {
    }
    if (n == static_cast<ssize_t>(sizeof err)) return os_error_text(err);
    return std::nullopt;
}

}  // namespace quorvel::shell::process
