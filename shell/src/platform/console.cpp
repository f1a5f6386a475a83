#include "quorvel/shell/console.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace quorvel::shell::console {

namespace {

void write_line(std::FILE* stream, std::string_view line) {
    std::string text;
    text.reserve(line.size() + 1);
    text.append(line);
    text.push_back('\n');
    // The stream's lock keeps other writers of this stream (ours and stdio's) out until the line is out.
    ::flockfile(stream);
    std::fflush(stream);
    const int fd = ::fileno(stream);
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // a closed console loses the line; the job goes on
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    ::funlockfile(stream);
}

}  // namespace

void out_line(std::string_view line) { write_line(stdout, line); }
void err_line(std::string_view line) { write_line(stderr, line); }

}  // namespace quorvel::shell::console
