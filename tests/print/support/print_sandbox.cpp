#include "print_sandbox.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quorvel::print_testing {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

PrintSandbox::PrintSandbox() {
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string
    // and holds the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "quorvel-print-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    fs::create_directories(root_ / "run");
    fs::permissions(root_ / "run", fs::perms::owner_all);
    fs::create_directories(root_ / "shares");
    const char* path = std::getenv("PATH");
    set_env("PATH", std::string(QUORVEL_STANDINS_DIR) + ":" + (path ? path : "/usr/bin:/bin"));
    set_env("XDG_RUNTIME_DIR", (root_ / "run").string());
    set_env("QUORVEL_TEST_SHARES", (root_ / "shares").string());
    set_env("QUORVEL_TEST_CMD_LOG", (root_ / "cmd.log").string());
    set_env("QUORVEL_TEST_PS_LOG", (root_ / "powershell.log").string());
    powershell_answers("");
}

PrintSandbox::~PrintSandbox() {
    for (const auto& [name, value] : saved_env_) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    // With an error_code, remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void PrintSandbox::set_env(const std::string& name, const std::string& value) {
    // The value is saved at the first change alone; a second call must not record the sandbox's
    // own value as the one to restore. Nullopt records a variable that was not set, which the
    // destructor unsets.
    if (!saved_env_.count(name)) {
        const char* old = std::getenv(name.c_str());
        saved_env_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    ::setenv(name.c_str(), value.c_str(), 1);
}

void PrintSandbox::add_share(const std::string& host, const std::string& share) {
    fs::create_directories(root_ / "shares" / host / share);
}

std::vector<std::string> PrintSandbox::jobs(const std::string& host, const std::string& share) const {
    std::vector<std::string> out;
    const fs::path folder = root_ / "shares" / host / share;
    if (!fs::exists(folder)) return out;
    for (const auto& entry : fs::directory_iterator(folder)) out.push_back(read_file(entry.path()));
    return out;
}

std::vector<std::string> PrintSandbox::cmd_calls() const {
    std::vector<std::string> out;
    std::istringstream in(read_file(root_ / "cmd.log"));
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::size_t PrintSandbox::powershell_calls() const {
    const std::string log = read_file(root_ / "powershell.log");
    return static_cast<std::size_t>(std::count(log.begin(), log.end(), '\n'));
}

void PrintSandbox::powershell_answers(const std::string& out, const std::string& err, int exit_code) {
    write_file(root_ / "ps.out", out);
    write_file(root_ / "ps.err", err);
    set_env("QUORVEL_TEST_PS_STDOUT", (root_ / "ps.out").string());
    set_env("QUORVEL_TEST_PS_STDERR", (root_ / "ps.err").string());
    set_env("QUORVEL_TEST_PS_EXIT", std::to_string(exit_code));
}

}  // namespace quorvel::print_testing
