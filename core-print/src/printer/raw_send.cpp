#include "quorvel/core-print/printer/raw_send.hpp"

#include "quorvel/shell/console.hpp"
#include "quorvel/shell/data_folder.hpp"
#include "quorvel/shell/process.hpp"
#include "quorvel/shell/text/utf8.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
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

std::string create_failed(const std::string& path, const std::string& why) {
    return "Failed to create temporary ZPL file '" + path + "': " + why;
}

// The folder the print file lives in: the user's runtime folder when there is one, else the
// kiosk's data folder; never a folder other users can write or read.
std::filesystem::path print_folder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') return std::filesystem::path(runtime) / "quorvel";
    return shell::local_app_data_dir() / "Quorvel" / "print";
}

// Creates the folder with mode 0700 when missing; refuses one that is not a folder of this user.
std::optional<std::string> make_private_folder(const std::filesystem::path& folder, const std::string& file) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        if (errno != ENOENT) return create_failed(file, shell::process::os_error_text(errno));
        std::error_code ec;
        std::filesystem::create_directories(folder.parent_path(), ec);
        if (ec || (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST))
            return create_failed(file, shell::process::os_error_text(ec ? ec.value() : errno));
    }
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) return create_failed(file, shell::process::os_error_text(errno));
    if (!S_ISDIR(info.st_mode))
        return create_failed(file, "the print folder '" + folder.string() + "' is not a folder");
    if (info.st_uid != ::geteuid())
        return create_failed(file, "the print folder '" + folder.string() + "' belongs to another user");
    if ((info.st_mode & 0077) != 0 && ::chmod(folder.c_str(), 0700) != 0)
        return create_failed(file, shell::process::os_error_text(errno));
    return std::nullopt;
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

std::filesystem::path print_file_path() { return print_folder() / kFileName; }

print::Status send_raw_zpl(Printer printer, std::string_view zpl, std::chrono::milliseconds time_limit) {
    if (auto refusal = check_printer_target(printer)) return print::Failure{*refusal};

    std::filesystem::path file_path;
    try {
        file_path = print_file_path();
    } catch (const std::exception& e) {
        return print::Failure{create_failed(std::string(kFileName), e.what())};
    }
    const std::string path = file_path.string();
    if (auto refused = make_private_folder(file_path.parent_path(), path)) return print::Failure{*refused};
    // The file holds patient data (wristbands): this user's alone.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return print::Failure{create_failed(path, shell::process::os_error_text(errno))};
    const JobFile file(fd);
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0)
        return print::Failure{create_failed(path, shell::process::os_error_text(errno))};
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        return print::Failure{create_failed(path, "the file is not a plain file of this user")};
    if ((info.st_mode & 07777) != 0600 && ::fchmod(file.fd(), 0600) != 0)
        return print::Failure{create_failed(path, shell::process::os_error_text(errno))};
    int locked = 0;
    while ((locked = ::flock(file.fd(), LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0 || ::ftruncate(file.fd(), 0) != 0)
        return print::Failure{"Failed to create temporary ZPL file '" + path +
                              "': " + shell::process::os_error_text(errno)};
    if (!write_all(file.fd(), zpl))
        return print::Failure{"Failed to write ZPL to '" + path + "': " + shell::process::os_error_text(errno)};

    const std::string target = printer_share_path(printer);
    // On Windows each path is passed as one quoted operand; the checks above keep both plain paths.
    auto result = shell::process::run("cmd", {"/C", "copy", "/B", path, target},
                                      shell::process::Limits{time_limit, kMaxCopyOutput});
    if (auto* failure = std::get_if<shell::process::StartFailure>(&result))
        return print::Failure{"Failed to execute copy command: " + failure->text};
    const auto& finished = std::get<shell::process::Finished>(result);
    // Returning closes the file, which releases the job lock for the next print.
    if (finished.timed_out)
        return print::Failure{"Failed to send ZPL to printer '" + printer.name + "'.\nPrinter path: " + target +
                              "\nThe copy did not finish within " + shell::process::describe_duration(time_limit) +
                              " and was stopped"};
    if (!finished.status.success())
        return print::Failure{"Failed to send ZPL to printer '" + printer.name + "'.\nPrinter path: " + target +
                              "\nExit status: " + finished.status.describe() + "\nstdout:\n" +
                              text::utf8_lossy(finished.out) + "\nstderr:\n" + text::utf8_lossy(finished.err)};
    shell::console::out_line("Printed successfully");
    return print::Done{};
}

}  // namespace quorvel
