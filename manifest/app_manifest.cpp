#include "app_manifest.hpp"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>

namespace quorvel {

shell::AppContext build_application_context(std::shared_ptr<const shell::AssetResolver> assets) {
    shell::AppContext context;
    context.config.product_name = "Quorvel";
    context.config.version = "3.0.32";
    context.config.identifier = "com.quorvel.app";
    shell::WindowConfig main;
    main.label = "main";
    main.url = "index.html";
    main.title = "Quorvel";
    main.fullscreen = true;
    context.config.windows.push_back(main);
    context.assets = std::move(assets);
    return context;
}

namespace {

struct BuildJob {
    std::shared_ptr<const shell::AssetResolver> assets;
    std::optional<shell::AppContext> context;
    bool panicked = false;
};

void* build_on_thread(void* arg) {
    auto* job = static_cast<BuildJob*>(arg);
    try {
        job->context = build_application_context(std::move(job->assets));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "thread 'generated ostrel context creation' panicked: %s\n", e.what());
        job->panicked = true;
    } catch (...) {
        std::fprintf(stderr, "thread 'generated ostrel context creation' panicked\n");
        job->panicked = true;
    }
    return nullptr;
}

}  // namespace

shell::AppContext context_builder_thread(std::shared_ptr<const shell::AssetResolver> assets) {
    constexpr std::size_t kStack = 8u * 1024u * 1024u;
    BuildJob job{std::move(assets), std::nullopt, false};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    int err = pthread_attr_setstacksize(&attr, kStack);
    pthread_t thread{};
    if (err == 0) err = pthread_create(&thread, &attr, build_on_thread, &job);
    pthread_attr_destroy(&attr);
    if (err != 0) {
        std::fprintf(stderr, "unable to create thread with 8MiB stack: %s\n", std::strerror(err));
        std::fflush(stderr);
        std::_Exit(101);
    }
    pthread_setname_np(thread, "ostrel context");
    pthread_join(thread, nullptr);
    if (job.panicked || !job.context) {
        std::fputs("the generated Ostrel `Context` panicked during creation\n", stderr);
        std::fflush(stderr);
        std::_Exit(101);
    }
    return std::move(*job.context);
}

}  // namespace quorvel
