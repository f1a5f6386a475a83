#pragma once
// The self-updater: asks the release feed whether a newer version exists, downloads its package over
// HTTPS, checks the package's minisign signature against the release key of the settings and starts
// it as the installer.

#include "quorvel/shell/context.hpp"
#include "quorvel/shell/log.hpp"
#include "quorvel/shell/plugin.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvel::shell {

class UpdateError : public std::runtime_error {
public:
    enum class Kind { Settings, Network, InsecureTransport, Feed, Signature, Install };
    UpdateError(Kind kind, const std::string& detail);
    [[nodiscard]] Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// One release the feed offers for this platform.
struct UpdateOffer {
    std::string version;
    std::string notes;
    std::string date;
    std::string url;
    std::string signature;  // the minisign signature file, as text
};

// Length of the piece just received, and the total length the server announced (if any).
using DownloadChunkCallback = std::function<void(std::size_t, std::optional<std::uint64_t>)>;
using DownloadFinishedCallback = std::function<void()>;

class Updater {
public:
    // Throws UpdateError(Settings) when the application's settings (its identifier, version and
    // updater section) cannot drive an update. `log` takes the updater's records for the logging
    // plug-in; `remove_on_exit` registers the installer's folder while it downloads (see
    // AppHandle::remove_on_exit) and keeps it registered while the token lives.
    using Log = std::function<void(LogLevel, std::string)>;
    using RemoveOnExit = std::function<std::shared_ptr<void>(const std::filesystem::path&)>;
    explicit Updater(const AppConfig& app, Log log = {}, RemoveOnExit remove_on_exit = {});

    // The newest release when it is greater than the running version; throws UpdateError.
    [[nodiscard]] std::optional<UpdateOffer> check() const;

    // Downloads the package, verifies its signature and starts it as the installer with the
    // settings' arguments; on success the process ends with status 0 and this never returns.
    // Throws UpdateError on any failure, having started nothing.
    void download_and_install(const UpdateOffer& offer, const DownloadChunkCallback& on_chunk,
                              const DownloadFinishedCallback& on_finished) const;

private:
    std::vector<std::string> endpoints_;
    std::string pubkey_;
    std::vector<std::string> installer_args_;
    std::string running_version_;
    std::string product_;
    Log log_;
    RemoveOnExit remove_on_exit_;

    void log(LogLevel level, std::string message) const {
        if (log_) log_(level, std::move(message));
    }
};

// The updater for a running application, built from its manifest's updater settings.
Updater updater_for(const AppHandle& app);

// Removes what downloads of this program left in TMPDIR when they were killed (before the next
// update check): only its own installer folders, by their exact name and owner, never through a link.
void remove_stale_update_folders();

// The platform key this build looks up in the feed's `platforms`, e.g. "linux-x86_64".
const char* update_platform();

class UpdaterPlugin : public Plugin {
public:
    [[nodiscard]] std::string name() const override { return "updater"; }
    void initialize(const AppHandle& app) override;
    [[nodiscard]] const UpdaterConfig& settings() const { return settings_; }

private:
    UpdaterConfig settings_;
};

}  // namespace quorvel::shell
