// The yardstick for the kiosk's start-up: a bare GTK window with one WebKit web view that loads a
// static page and writes "BENCH-READY <epoch ns>" to READY (a file or pipe; "-" for standard
// output) when the page's first message arrives. Usage: bare_webview FILE.html READY

#include "bare_window.hpp"

#include <glib-unix.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <string_view>

namespace {

void on_ready(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer ready_path) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const std::string_view path = static_cast<const char*>(ready_path);
    std::FILE* out = path == "-" ? stdout : std::fopen(path.data(), "w");
    if (out == nullptr) return;
    std::fprintf(out, "BENCH-READY %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (out == stdout) {
        std::fflush(out);
    } else {
        std::fclose(out);
    }
}

gboolean on_stop(gpointer loop) {
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || gtk_init_check(&argc, &argv) == FALSE) {
        std::fprintf(stderr, "usage: bare_webview FILE.html READY (with a display)\n");
        return 2;
    }
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    g_signal_connect(content, "script-message-received::ready", G_CALLBACK(on_ready), argv[2]);
    webkit_user_content_manager_register_script_message_handler(content, "ready");
    g_unix_signal_add(SIGTERM, on_stop, loop);
    quorvel::bench::run_bare_window(content, argv[1], loop);
    g_main_loop_unref(loop);
    return 0;
}
