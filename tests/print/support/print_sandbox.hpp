#pragma once
// A throw-away folder for one printing test: the runtime folder the sends write under, the printer
// shares the stand-in copy delivers into, the stand-ins first on PATH, and the call logs.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::print_testing {

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& bytes);

class PrintSandbox {
public:
    PrintSandbox();
    ~PrintSandbox();
    PrintSandbox(const PrintSandbox&) = delete;
    PrintSandbox& operator=(const PrintSandbox&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path temp_file() const { return root_ / "run" / "quorvel" / "print-content.zpl"; }

    // Makes \\<host>\<share> exist for the stand-in copy.
    void add_share(const std::string& host, const std::string& share);
    // The programs the share received, one per job, in no particular order.
    std::vector<std::string> jobs(const std::string& host, const std::string& share) const;
    std::vector<std::string> cmd_calls() const;  // one line per call of the stand-in `cmd`
    std::size_t powershell_calls() const;

    // PowerShell's answer for the next queries.
    void powershell_answers(const std::string& out, const std::string& err = "", int exit_code = 0);
    void set_env(const std::string& name, const std::string& value);

private:
    std::filesystem::path root_;
    std::map<std::string, std::optional<std::string>> saved_env_;
};

}  // namespace quorvel::print_testing
