#pragma once
// Child processes: started from an argument vector (never through a shell), the program looked up
// on PATH, standard input from /dev/null, standard output and standard error captured in full.

#include <string>
#include <variant>
#include <vector>

namespace quorvel::process {

struct ExitStatus {
    bool exited = true;  // false: ended by a signal
    int code = 0;        // the exit code, or the signal number

    [[nodiscard]] bool success() const { return exited && code == 0; }
    // "exit code: 1" (hexadecimal with "0x" when the code's highest bit is set), "signal: 9".
    [[nodiscard]] std::string describe() const;
};

struct Finished {
    ExitStatus status;
    std::string out;  // raw bytes
    std::string err;
};

// The system's text when the process could not be started or waited for
// ("No such file or directory (os error 2)").
struct StartFailure {
    std::string text;
};

// Runs `program` with `arguments` and waits for it, draining both pipes while it runs.
// On Windows this is where the no-console-window creation flag belongs.
std::variant<Finished, StartFailure> run(const std::string& program, const std::vector<std::string>& arguments);

// The operating system's text for an error number, as "<text> (os error <n>)".
std::string os_error_text(int error_number);

}  // namespace quorvel::process
