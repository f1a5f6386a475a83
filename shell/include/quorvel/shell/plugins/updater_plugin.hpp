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
#include <functional>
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
    // Throws UpdateError(Settings) when the settings cannot drive an update.
    // `log` takes the updater's records for the logging plug-in.
    using Log = std::function<void(LogLevel, std::string)>;
    Updater(const UpdaterConfig& settings, const std::string& running_version, Log log = {});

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
    Log log_;

    void log(LogLevel level, std::string message) const {
        if (log_) log_(level, std::move(message));
    }
};

// The updater for a running application, built from its manifest's updater settings.
Updater updater_for(const AppHandle& app);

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
