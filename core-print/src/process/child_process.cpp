/*
 * Runs a program to its end with an empty standard input and collects its stdout, stderr and exit
 * status. The parent spawns the child on two pipes, closes its own write ends, drains both read
 * ends together and only then waits for the child. Waiting first could hang, because a child
 * blocked on a full pipe never exits.
 */
#include "quorvel/core-print/process/child_process.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quorvel::process {

namespace {

// Sole owner of one descriptor, with -1 meaning none. Moving goes through release, so the source
// no longer closes it.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd& operator=(Fd&& other) noexcept {
        // Without this test a self-move would close the descriptor and lose it.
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

bool make_pipe(Pipe& p) {
    int fds[2];
    // Close-on-exec keeps the original pipe ends out of the child. The dup2 copies on 1 and 2 do
    // not inherit the flag, so they survive the exec.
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

// Reads both pipes until each reaches its end.
void drain(Fd& out_fd, Fd& err_fd, std::string& out, std::string& err) {
    char buffer[65536];
    while (out_fd.get() >= 0 || err_fd.get() >= 0) {
        // poll ignores entries with a negative descriptor, so a stream that has ended drops out
        // while the other goes on.
        pollfd fds[2] = {{out_fd.get(), POLLIN, 0}, {err_fd.get(), POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        Fd* owners[2] = {&out_fd, &err_fd};
        std::string* sinks[2] = {&out, &err};
        for (int i = 0; i < 2; ++i) {
            // Any event leads to a read, not just POLLIN: a closed writer may show up as POLLHUP
            // alone, and the read that returns 0 is what ends the stream.
            if (owners[i]->get() < 0 || fds[i].revents == 0) continue;
            const ssize_t n = ::read(owners[i]->get(), buffer, sizeof buffer);
            if (n > 0) sinks[i]->append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR) owners[i]->reset();
        }
    }
}

}  // namespace

std::string os_error_text(int error_number) {
    return std::string(std::strerror(error_number)) + " (os error " + std::to_string(error_number) + ")";
}

std::string ExitStatus::describe() const {
    if (!exited) return "signal: " + std::to_string(code);
    const auto bits = static_cast<unsigned>(code);
    // Codes with the top bit set are shown as unsigned hex, so -1 reads 0xffffffff.
    if (bits & 0x80000000u) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%x", bits);
        return std::string("exit code: 0x") + hex;
    }
    return "exit code: " + std::to_string(code);
}

std::variant<Finished, StartFailure> run(const std::string& program, const std::vector<std::string>& arguments) {
    Pipe out_pipe, err_pipe;
    if (!make_pipe(out_pipe) || !make_pipe(err_pipe)) return StartFailure{os_error_text(errno)};

    FileActions actions;
    posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(actions.get(), out_pipe.write.get(), 1);
    posix_spawn_file_actions_adddup2(actions.get(), err_pipe.write.get(), 2);

    std::vector<std::string> argv_text;
    argv_text.reserve(arguments.size() + 1);
    argv_text.push_back(program);
    argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers are taken once argv_text is complete, since a later reallocation could leave
    // them dangling.
    for (auto& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, program.c_str(), actions.get(), nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (spawned != 0) return StartFailure{os_error_text(spawned)};
    // While the parent holds a write end, the matching read end never reports its end and drain
    // would not return.
    out_pipe.write.reset();
    err_pipe.write.reset();

    Finished finished;
    drain(out_pipe.read, err_pipe.read, finished.out, finished.err);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return StartFailure{os_error_text(errno)};
    }
    if (WIFEXITED(status)) finished.status = ExitStatus{true, WEXITSTATUS(status)};
    else finished.status = ExitStatus{false, WTERMSIG(status)};
    return finished;
}

}  // namespace quorvel::process
