// The yardstick for the kiosk's start-up: a bare GTK window with one WebKit web view that loads a
// static page and writes "BENCH-READY <epoch ns>" to READY (a file or pipe) when the page's first
// message arrives. Usage: bare_webview FILE.html READY

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <csignal>
#include <cstdio>
#include <ctime>

namespace {

void on_ready(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer ready_path) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (std::FILE* out = std::fopen(static_cast<const char*>(ready_path), "w")) {
        std::fprintf(out, "BENCH-READY %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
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
    GtkWidget* view = webkit_web_view_new_with_user_content_manager(content);
    g_object_unref(content);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "bare");
    gtk_window_fullscreen(GTK_WINDOW(window));
    gtk_container_add(GTK_CONTAINER(window), view);
    g_signal_connect_swapped(window, "destroy", G_CALLBACK(g_main_loop_quit), loop);
    gchar* uri = g_filename_to_uri(argv[1], nullptr, nullptr);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), uri);
    g_free(uri);
    gtk_widget_show_all(window);
    g_unix_signal_add(SIGTERM, on_stop, loop);
    g_main_loop_run(loop);
    g_main_loop_unref(loop);
    return 0;
}
