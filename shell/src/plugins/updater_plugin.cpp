/*
 * Finds an update through the configured feed, verifies the package it names and starts it as the
 * installer. Updater::check returns an offer when the feed's version is above the running one;
 * download_and_install takes that offer, checks signer and signed comment before the transfer,
 * hashes the package while it is written to disk, checks the content and launches. Failures of the
 * helpers become an UpdateError whose kind tells what went wrong. A successful install does not
 * return, since launch ends the process.
 */
#include "quorvel/shell/plugins/updater_plugin.hpp"

#include "quorvel/shell/app.hpp"
#include "updater/error_text.hpp"
#include "updater/feed.hpp"
#include "updater/https_fetch.hpp"
#include "updater/installer_launch.hpp"
#include "updater/minisign.hpp"
#include "updater/release_comment.hpp"
#include "updater/version.hpp"

namespace quorvel::shell {

namespace {

using namespace std::chrono_literals;

// A feed is a few hundred bytes; a package is an installer of some tens of megabytes. Each transfer
// has an end, however slowly the server answers.
constexpr FetchLimits kFeedLimits{1u << 20, 20s};        // 1 MiB
constexpr FetchLimits kPackageLimits{256u << 20, 600s};  // 256 MiB, 10 min

// Without a default label a compiler can warn about a kind that has no name here; the last return
// serves a value outside the enumeration.
const char* kind_name(UpdateError::Kind kind) {
    switch (kind) {
        case UpdateError::Kind::Settings:
            return "settings error";
        case UpdateError::Kind::Network:
            return "network error";
        case UpdateError::Kind::InsecureTransport:
            return "insecure transport";
        case UpdateError::Kind::Feed:
            return "feed error";
        case UpdateError::Kind::Signature:
            return "signature error";
        case UpdateError::Kind::Install:
            return "install error";
    }
    return "update error";
}

// The setting is the whole two-line key file in Base64, and its key line is Base64 again, so one
// layer comes off here and the other in parse_public_key.
minisign::PublicKey release_key(const std::string& setting) {
    try {
        const auto text = minisign::decode_base64(setting);
        if (!text) throw std::invalid_argument("it is not Base64");
        return minisign::parse_public_key(*text);
    } catch (const std::invalid_argument& e) {
        throw UpdateError(UpdateError::Kind::Settings, std::string("the update public key is unusable: ") + e.what());
    }
}

// Expects the signature file's text, with the feed's outer Base64 layer already removed by
// signature_from_feed.
minisign::Signature parse_package_signature(const std::string& text) {
    try {
        return minisign::parse_signature(text);
    } catch (const std::invalid_argument& e) {
        throw UpdateError(UpdateError::Kind::Feed, std::string("the package signature is unusable: ") + e.what());
    }
}

// The signature file text a feed value carries, checked to be one.
std::string signature_from_feed(const std::string& value) {
    auto text = minisign::decode_base64(value);
    if (!text) throw UpdateError(UpdateError::Kind::Feed, "the package signature is not Base64");
    (void)parse_package_signature(*text);
    // The parse above serves as a check; the offer carries the text, and download_and_install
    // parses it again.
    return std::move(*text);
}

UpdateError fetch_failure(const FetchError& e) {
    return UpdateError(e.insecure() ? UpdateError::Kind::InsecureTransport : UpdateError::Kind::Network, e.what());
}

}  // namespace

UpdateError::UpdateError(Kind kind, const std::string& detail)
    : std::runtime_error(std::string(kind_name(kind)) + ": " + one_line(detail)), kind_(kind) {}

// The result is both the key looked up in the feed and the platform expected in the signed
// comment, so feeds and signatures have to use the same spelling.
const char* update_platform() {
#if defined(__x86_64__)
    return "linux-x86_64";
#elif defined(__aarch64__)
    return "linux-aarch64";
#else
    return "linux-unknown";
#endif
}

Updater::Updater(const AppConfig& app, Log log, RemoveOnExit remove_on_exit)
    : endpoints_(app.updater.endpoints),
      pubkey_(app.updater.pubkey),
      installer_args_(app.updater.installer_args),
      running_version_(app.version),
      product_(app.identifier),
      log_(std::move(log)),
      remove_on_exit_(std::move(remove_on_exit)) {
    // Checking the settings here makes a bad one surface at construction rather than in the middle
    // of an update. check() depends on it: it dereferences the parsed running version without
    // testing it.
    if (endpoints_.empty()) throw UpdateError(UpdateError::Kind::Settings, "no update endpoint is configured");
    if (product_.empty()) throw UpdateError(UpdateError::Kind::Settings, "the application has no identifier");
    if (!SemanticVersion::parse(running_version_)) {
        throw UpdateError(UpdateError::Kind::Settings,
                          "the running version \"" + running_version_ + "\" is not a semantic version");
    }
    (void)release_key(pubkey_);
}

std::optional<UpdateOffer> Updater::check() const {
    std::string text;
    // Endpoints are tried in order until one answers. `last` holds the latest failure and is
    // cleared on success, so it is thrown when no endpoint answered. A feed that arrives but does
    // not parse ends the check without trying the next endpoint.
    std::optional<UpdateError> last;
    for (const auto& endpoint : endpoints_) {
        log(LogLevel::Info, "checking for updates at " + endpoint);
        try {
            text = https_fetch_text(endpoint, kFeedLimits);
            last.reset();
            break;
        } catch (const FetchError& e) {
            last = fetch_failure(e);
        }
    }
    if (last) throw *last;

    Feed feed;
    try {
        feed = parse_feed(text);
    } catch (const std::invalid_argument& e) {
        throw UpdateError(UpdateError::Kind::Feed, e.what());
    }
    // An equal version is not an update, nor is a pre-release of the running one: 3.0.33-rc.1
    // ranks below 3.0.33. This comes before the platform lookup, so a feed without a package for
    // this platform is an error just when it offers something newer.
    if (feed.version <= *SemanticVersion::parse(running_version_)) {
        log(LogLevel::Info, "the feed offers " + shown(feed.version_text) + ", not newer than " + running_version_);
        return std::nullopt;
    }

    const auto package = feed.platforms.find(update_platform());
    if (package == feed.platforms.end()) {
        throw UpdateError(UpdateError::Kind::Feed,
                          "the feed offers " + shown(feed.version_text) + " but no package for " + update_platform());
    }
    log(LogLevel::Info, "update " + shown(feed.version_text) + " offered at " + shown(package->second.url));
    return UpdateOffer{feed.version_text, feed.notes, feed.date, package->second.url,
                       signature_from_feed(package->second.signature)};
}

void Updater::download_and_install(const UpdateOffer& offer, const DownloadChunkCallback& on_chunk,
                                   const DownloadFinishedCallback& on_finished) const {
    const minisign::PublicKey key = release_key(pubkey_);
    const minisign::Signature signature = parse_package_signature(offer.signature);
    // Not worth downloading: only a package the release key signed for this product as this very
    // version for this platform is ever installed, so an old release offered under a new number, or
    // another product signed with the same key, is refused here.
    if (auto problem = minisign::signer_problem(key, signature)) {
        throw UpdateError(UpdateError::Kind::Signature, *problem);
    }
    // The version is compared as text, not by precedence: an offer of "3.0.33+1" does not match a
    // comment signed for "3.0.33", although the two rank equal.
    if (auto problem = release_comment_problem(signature.trusted_comment,
                                               ReleaseName{product_, offer.version, update_platform()})) {
        throw UpdateError(UpdateError::Kind::Signature, *problem);
    }

    // The optional lets the constructor run inside the try block while the object lives on to the
    // end of the function; leaving by an exception destroys it and with it the folder.
    std::optional<InstallerFile> installer;
    try {
        installer.emplace();
    } catch (const std::runtime_error& e) {
        throw UpdateError(UpdateError::Kind::Install, e.what());
    }
    // Declared after `installer`, so on the way out this handle is released before the folder
    // object is destroyed. It stays null when no callback was given.
    const std::shared_ptr<void> on_exit = remove_on_exit_ ? remove_on_exit_(installer->folder()) : nullptr;
    minisign::PackageHash hash;
    try {
        https_fetch(
            offer.url, kPackageLimits,
            [&](std::string_view piece) {
                // Each piece goes to the file and into the hash in order of arrival, so the digest
                // needs no second pass over the file.
                installer->append(piece);
                hash.update(piece);
            },
            on_chunk);
        // Writing has to end before contents and launch, which work on the finished file.
        installer->finish();
    } catch (const FetchError& e) {
        throw fetch_failure(e);
    } catch (const std::runtime_error& e) {
        throw UpdateError(UpdateError::Kind::Install, e.what());
    }
    // This reports the end of the transfer, not a verified package: a signature error can still
    // follow.
    if (on_finished) on_finished();

    try {
        // A prehashed signature needs just the digest, so the file is not mapped for it. Otherwise
        // the view refers to the installer's mapping and depends on that object staying alive.
        const std::string_view whole = signature.prehashed ? std::string_view{} : installer->contents();
        if (const auto problem = minisign::content_problem(key, signature, whole, hash.digest())) {
            throw UpdateError(UpdateError::Kind::Signature, *problem);
        }
        log(LogLevel::Info, "the package's signature holds; starting the installer");
        installer->launch(installer_args_);
    } catch (const UpdateError&) {
        // UpdateError is itself a std::runtime_error, so without this handler the signature error
        // thrown above would be caught below and come out as an install error.
        throw;
    } catch (const std::runtime_error& e) {
        throw UpdateError(UpdateError::Kind::Install, e.what());
    }
}

Updater updater_for(const AppHandle& app) {
    // The callbacks capture the handle by value, so they do not depend on the caller's reference
    // after this function returns.
    return Updater(
        app.context().config,
        [app](LogLevel level, std::string message) { app.log(level, "updater", std::move(message)); },
        [app](const std::filesystem::path& folder) { return app.remove_on_exit(folder); });
}

void UpdaterPlugin::initialize(const AppHandle& app) { settings_ = app.context().config.updater; }

}  // namespace quorvel::shell
