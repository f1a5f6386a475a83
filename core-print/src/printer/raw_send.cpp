#include "quorvel/core-print/printer/raw_send.hpp"

#include "quorvel/core-print/process/child_process.hpp"
#include "quorvel/shell/text/utf8.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <sys/file.h>
#include <unistd.h>

namespace quorvel {

namespace {

constexpr std::string_view kFileName = "print-content.zpl";

// Characters that a share or computer name may not hold, or that the command interpreter or the
// copy would take as more than a plain path: separators, quotes, variable and escape marks,
// operators, drive and stream marks, wildcards, and control characters.
bool usable_as_path_part(std::string_view value) {
    if (value.empty()) return false;
    if (value.find_first_not_of('.') == std::string_view::npos) return false;  // "." and ".." name no share
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return false;
        if (std::string_view("\\/\"%&|<>^!:*?").find(c) != std::string_view::npos) return false;
    }
    return true;
}

// The open temporary file, locked for this job until it is closed.
class JobFile {
public:
    explicit JobFile(int fd) : fd_(fd) {}
    JobFile(const JobFile&) = delete;
    JobFile& operator=(const JobFile&) = delete;
    ~JobFile() { ::close(fd_); }  // also releases the lock
    [[nodiscard]] int fd() const { return fd_; }

private:
    int fd_;
};

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The user's temporary folder as the system names it, whether or not it exists yet.
std::filesystem::path temporary_folder() {
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? std::filesystem::path(folder) : std::filesystem::path("/tmp");
}

}  // namespace

std::string printer_share_path(const Printer& printer) {
    return "\\\\" + (printer.is_network ? printer.address : std::string("localhost")) + "\\" + printer.name;
}

std::optional<std::string> check_printer_target(const Printer& printer) {
    if (!usable_as_path_part(printer.name))
        return "Refused to print on printer '" + printer.name + "': its name cannot be used as a printer share name";
    if (printer.is_network && !usable_as_path_part(printer.address))
        return "Refused to print on printer '" + printer.name + "': its address '" + printer.address +
               "' cannot be used as a computer name";
    return std::nullopt;
}

print::Status send_raw_zpl(Printer printer, std::string_view zpl) {
    if (auto refusal = check_printer_target(printer)) return print::Failure{*refusal};

    const std::string path = (temporary_folder() / kFileName).string();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return print::Failure{"Failed to create temporary ZPL file '" + path + "': " + process::os_error_text(errno)};
    const JobFile file(fd);
    int locked = 0;
    while ((locked = ::flock(file.fd(), LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0 || ::ftruncate(file.fd(), 0) != 0)
        return print::Failure{"Failed to create temporary ZPL file '" + path + "': " + process::os_error_text(errno)};
    if (!write_all(file.fd(), zpl))
        return print::Failure{"Failed to write ZPL to '" + path + "': " + process::os_error_text(errno)};

    const std::string target = printer_share_path(printer);
    // On Windows each path is passed as one quoted operand; the checks above keep both plain paths.
    auto result = process::run("cmd", {"/C", "copy", "/B", path, target});
    if (auto* failure = std::get_if<process::StartFailure>(&result))
        return print::Failure{"Failed to execute copy command: " + failure->text};
    const auto& finished = std::get<process::Finished>(result);
    if (!finished.status.success())
        return print::Failure{"Failed to send ZPL to printer '" + printer.name + "'.\nPrinter path: " + target +
                       "\nExit status: " + finished.status.describe() + "\nstdout:\n" +
                       text::utf8_lossy(finished.out) + "\nstderr:\n" + text::utf8_lossy(finished.err)};
    std::cout << "Printed successfully\n" << std::flush;
    return print::Done{};
}

}  // namespace quorvel
