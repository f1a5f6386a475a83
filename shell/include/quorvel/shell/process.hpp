#pragma once
// Child processes: started from an argument vector (never through a shell), the program looked up
// on PATH, standard input from /dev/null. A waited-for child runs in a process group of its own,
// its output drained and capped, and the whole group is killed when its time limit passes.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quorvel::shell::process {

struct ExitStatus {
    bool exited = true;  // false: ended by a signal
    int code = 0;        // the exit code, or the signal number

    [[nodiscard]] bool success() const { return exited && code == 0; }
    // "exit code: 1" (hexadecimal with "0x" when the code's highest bit is set), "signal: 9".
    [[nodiscard]] std::string describe() const;
};

struct Limits {
    std::chrono::milliseconds time{30'000};
    std::size_t output_bytes = 1u << 20;  // per stream; what comes after is read and dropped
};

struct Finished {
    ExitStatus status;
    std::string out;  // raw bytes, at most Limits::output_bytes
    std::string err;
    bool timed_out = false;  // the limit passed: the group was killed, `status` is that kill
};

// The system's text when the process could not be started or waited for
// ("No such file or directory (os error 2)").
struct StartFailure {
    std::string text;
};

// Runs `program` with `arguments` and waits for it, draining both pipes while it runs.
// On Windows this is where the no-console-window creation flag belongs.
std::variant<Finished, StartFailure> run(const std::string& program, const std::vector<std::string>& arguments,
                                         const Limits& limits = {});

// Starts `program` in a session of its own, standard input and output on /dev/null, and does not
// wait for it: it outlives this process. With `program_fd` the program is the open file (executed
// from the descriptor, so what was checked is what runs) and `program` is only its argv[0].
// Returns the system's text when nothing could be started.
std::optional<std::string> start_detached(const std::string& program, const std::vector<std::string>& arguments,
                                          int program_fd = -1);

// "30 seconds", "1 second", "500 ms".
std::string describe_duration(std::chrono::milliseconds duration);

// The operating system's text for an error number, as "<text> (os error <n>)".
std::string os_error_text(int error_number);

}  // namespace quorvel::shell::process
