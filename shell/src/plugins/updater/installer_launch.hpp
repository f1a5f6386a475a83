#pragma once
// The update package on its way to becoming the installer: streamed into a private folder while it
// downloads, checked, then started from its descriptor.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::shell {

// A private folder (mode 0700 under TMPDIR, named quorvel-update-XXXXXX) with one file, the
// package. The folder goes with this object, whatever became of the attempt; a started installer
// runs on from its descriptor. While the object lives the folder is locked (flock), so a start of
// another kiosk does not take it for a stale one.
class InstallerFile {
public:
    InstallerFile();  // throws std::runtime_error
    ~InstallerFile();
    InstallerFile(const InstallerFile&) = delete;
    InstallerFile& operator=(const InstallerFile&) = delete;

    // Throws std::runtime_error when the bytes cannot be written.
    void append(std::string_view bytes);
    // Ends writing: the file is flushed and reopened read-only. Throws std::runtime_error.
    void finish();
    // The finished file, mapped in place of being read into memory.
    std::string_view contents();

    // Starts the finished file with `args` (argument vector, no shell, standard input from
    // /dev/null, in a session of its own so it outlives the kiosk) and ends this process with
    // status 0. Throws std::runtime_error, having started nothing, when that cannot be done.
    [[noreturn]] void launch(const std::vector<std::string>& args);

    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
    int folder_fd_ = -1;  // holds the folder's lock
    int write_fd_ = -1;
    int read_fd_ = -1;
    void* map_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace quorvel::shell
