/*
 * Supplies the compiled-in configuration and assembles the context the shell starts from.
 * build_application_context joins the settings, the assets, the embedded icon, the parsed version
 * and the access rules resolved from embedded capability files. context_builder_thread runs that
 * work on a separate thread with a larger stack, waits for it and hands the context back. A
 * builder that throws leaves the result empty, which the waiting side turns into a process exit.
 */
#include "quorvel/manifest/app_manifest.hpp"

#include "quorvel/shell/capabilities.hpp"

#include <pthread.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string_view>

namespace quorvel {

namespace embedded {
// The sizes are separate symbols because sizeof can't be applied to an extern array of unknown
// bound.
extern const unsigned char window_icon[];
extern const std::size_t window_icon_size;
extern const unsigned char permission_catalogues[];
extern const std::size_t permission_catalogues_size;
// Pastes the number into both names: 0 declares capability_0 and capability_0_size.
#define QUORVEL_DECLARE_CAPABILITY(n)            \
    extern const unsigned char capability_##n[]; \
    extern const std::size_t capability_##n##_size;
QUORVEL_DECLARE_CAPABILITY(0)
QUORVEL_DECLARE_CAPABILITY(1)
#undef QUORVEL_DECLARE_CAPABILITY
}  // namespace embedded

// Stops the build when the number of capability files changes, since both the declarations above
// and the list in access_table name each file by hand.
static_assert(QUORVEL_CAPABILITY_COUNT == 2, "the manifest embeds exactly the two capability files");

namespace {

// Views the bytes without copying them; the embedded arrays live as long as the program, so the
// views stay valid.
std::string_view text_of(const unsigned char* bytes, std::size_t size) {
    return {reinterpret_cast<const char*>(bytes), size};
}

// Accepts digits only. from_chars stops at the first other character, so the end check rejects
// "1a", and a value beyond 64 bits sets the error. "0" passes but "01" does not. `whole` serves
// only the error text.
std::uint64_t version_part(std::string_view text, std::string_view whole) {
    std::uint64_t value = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool leading_zero = text.size() > 1 && text.front() == '0';
    if (err != std::errc() || end != text.data() + text.size() || text.empty() || leading_zero) {
        throw std::runtime_error("invalid version `" + std::string(whole) + "`");
    }
    return value;
}

}  // namespace

shell::SemVer parse_version(std::string_view text) {
    const auto first = text.find('.');
    const auto second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos) throw std::runtime_error("invalid version `" + std::string(text) + "`");
    return {version_part(text.substr(0, first), text), version_part(text.substr(first + 1, second - first - 1), text),
            version_part(text.substr(second + 1), text)};
}

shell::AppConfig app_manifest() {
    shell::AppConfig config;
    config.product_name = "Quorvel";
    // Must stay three plain numbers, because build_application_context parses it and a bad value
    // throws at startup.
    config.version = "3.0.32";
    config.identifier = "com.quorvel.app";

    shell::WindowConfig main;  // every setting not named here stays at the shell's default
    main.label = "main";
    main.url = "index.html";
    main.title = config.product_name;
    main.fullscreen = true;
    main.width = 800;
    main.height = 600;
    config.windows.push_back(main);

    config.security = shell::SecurityConfig{};  // no content-security policy, no prototype freezing

    config.updater.endpoints = {QUORVEL_UPDATE_ENDPOINT};
    config.updater.pubkey = QUORVEL_UPDATER_PUBKEY;
    config.updater.install_mode = "quiet";
    config.updater.installer_args = {"/NS"};
    return config;
}

shell::AccessTable access_table() {
    return shell::resolve_capabilities(text_of(embedded::permission_catalogues, embedded::permission_catalogues_size),
                                       {text_of(embedded::capability_0, embedded::capability_0_size),
                                        text_of(embedded::capability_1, embedded::capability_1_size)});
}

shell::AppContext build_application_context(std::shared_ptr<const shell::AssetResolver> assets) {
    shell::AppContext context;
    context.config = app_manifest();
    context.assets = std::move(assets);
    // Width and height are written by hand, so they must change together with the embedded icon.
    context.default_window_icon = shell::Icon{{embedded::window_icon, embedded::window_icon_size}, 256, 256};
    context.package = shell::PackageInfo{"Quorvel", parse_version(context.config.version), "Brenmoor",
                                         "A web-view shell application", "Quorvel"};
    context.access = shell::make_access_control(access_table());
    return context;
}

namespace {

// Shared by the two threads and owned by the waiting one's stack. The new thread takes the
// builder's input from it and fills `context`; an empty `context` after the join means the build
// failed.
struct BuildJob {
    ContextBuilder build;
    std::shared_ptr<const shell::AssetResolver> assets;
    std::optional<shell::AppContext> context;
};

void* build_on_thread(void* arg) {
    auto* job = static_cast<BuildJob*>(arg);
    pthread_setname_np(pthread_self(), "ostrel context");  // the system keeps at most 15 characters
    // An exception leaving a thread's start function would end the process through std::terminate.
    // It is reported here instead, and the waiting thread decides what follows.
    try {
        job->context = job->build(std::move(job->assets));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "thread 'generated ostrel context creation' panicked: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "thread 'generated ostrel context creation' panicked\n");
    }
    return nullptr;
}

}  // namespace

shell::AppContext context_builder_thread(std::shared_ptr<const shell::AssetResolver> assets) {
    return context_builder_thread(std::move(assets), build_application_context);
}

shell::AppContext context_builder_thread(std::shared_ptr<const shell::AssetResolver> assets, ContextBuilder build) {
    constexpr std::size_t kStack = 8u * 1024u * 1024u;
    BuildJob job{std::move(build), std::move(assets), std::nullopt};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // The pthread calls return their error code rather than setting errno, so it is carried in
    // `err`. A refused stack size skips the creation, and the attributes are released on either
    // path.
    int err = pthread_attr_setstacksize(&attr, kStack);
    pthread_t thread{};
    if (err == 0) err = pthread_create(&thread, &attr, build_on_thread, &job);
    pthread_attr_destroy(&attr);
    if (err != 0) {
        std::fprintf(stderr, "unable to create thread with 8MiB stack: %s\n", std::strerror(err));
        std::fflush(stderr);
        // _Exit runs no exit handlers or static destructors and need not flush streams, hence the
        // explicit flush before it.
        std::_Exit(101);
    }
    // The join must come before `job` is read or goes out of scope, since the thread works
    // directly on it.
    pthread_join(thread, nullptr);
    if (!job.context) {
        std::fputs("the generated Ostrel `Context` panicked during creation\n", stderr);
        std::fflush(stderr);
        std::_Exit(101);
    }
    return std::move(*job.context);
}

}  // namespace quorvel
