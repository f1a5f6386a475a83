#pragma once
// The bare yardsticks' window: a full-screen GTK window with one WebKit web view on the given
// content manager (its handlers registered), showing a local file until `loop` quits.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace quorvel::bench {

// Takes the content manager; returns once the loop has quit.
inline void run_bare_window(WebKitUserContentManager* content, const char* file, GMainLoop* loop) {
    GtkWidget* view = webkit_web_view_new_with_user_content_manager(content);
    g_object_unref(content);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "bare");
    gtk_window_fullscreen(GTK_WINDOW(window));
    gtk_container_add(GTK_CONTAINER(window), view);
    g_signal_connect_swapped(window, "destroy", G_CALLBACK(g_main_loop_quit), loop);
    gchar* uri = g_filename_to_uri(file, nullptr, nullptr);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), uri);
    g_free(uri);
    gtk_widget_show_all(window);
    g_main_loop_run(loop);
}

}  // namespace quorvel::bench
