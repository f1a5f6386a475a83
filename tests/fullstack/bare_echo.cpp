// The yardstick for the bridge's round trip: a bare GTK window with one WebKit web view whose one
// script message handler with reply answers each message with its own value, the mechanism the
// kiosk's bridge stands on. The page measures itself and posts its figures to `done`, which are
// printed on standard output before the program ends. Usage: bare_echo FILE.html

#include "bare_window.hpp"

#include <cstdio>

namespace {

gboolean on_echo(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer) {
    webkit_script_message_reply_return_value(reply, value);
    return TRUE;
}

void on_done(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer loop) {
    gchar* text = jsc_value_to_string(webkit_javascript_result_get_js_value(result));
    std::printf("%s\n", text);
    std::fflush(stdout);
    g_free(text);
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || gtk_init_check(&argc, &argv) == FALSE) {
        std::fprintf(stderr, "usage: bare_echo FILE.html (with a display)\n");
        return 2;
    }
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    g_signal_connect(content, "script-message-with-reply-received::echo", G_CALLBACK(on_echo), nullptr);
    webkit_user_content_manager_register_script_message_handler_with_reply(content, "echo", nullptr);
    g_signal_connect(content, "script-message-received::done", G_CALLBACK(on_done), loop);
    webkit_user_content_manager_register_script_message_handler(content, "done");
    quorvel::bench::run_bare_window(content, argv[1], loop);
    g_main_loop_unref(loop);
    return 0;
}
