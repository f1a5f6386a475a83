#include "quorvel/shell/gtk_backend.hpp"

#include "print_to_file.hpp"
#include "quorvel/shell/console.hpp"
#include "quorvel/shell/data_folder.hpp"
#include "quorvel/shell/one_line.hpp"
#include "quorvel/shell/origin.hpp"
#include "quorvel/shell/page_console.hpp"
#include "quorvel/shell/page_policy.hpp"

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quorvel::shell {

namespace {

// Owning pointers for GObjects and the boxed reply.
struct GObjectUnref {
    void operator()(gpointer p) const {
        if (p != nullptr) g_object_unref(p);
    }
};
template <typename T>
using GPtr = std::unique_ptr<T, GObjectUnref>;

struct ReplyUnref {
    void operator()(WebKitScriptMessageReply* r) const { webkit_script_message_reply_unref(r); }
};

// How long the window manager gets to honour full screen before the window sizes itself to its monitor.
constexpr guint kFullscreenGraceMs = 700;
// How long our page gets to be back on screen before the document it replaces loses its web process.
constexpr guint kRestoreGraceMs = 2000;
// How long a stop the system asks for may take its ordinary way out before the process ends
// without it: the system is told the kiosk ends within a second.
constexpr std::chrono::milliseconds kStopLimit{700};

class GtkBackend;

// A stop signal, as its source hands it to the backend.
struct StopSignal {
    GtkBackend* backend;
    int number;
    const char* name;
};

// One manifest window: the top-level window, its web view and what its callbacks need.
struct PageWindow {
    GtkBackend* backend = nullptr;
    AppHandle app;
    WindowConfig config;
    std::string plugin_scripts;
    WebKitUserContentManager* content = nullptr;  // owned by `view`
    std::string token;                            // of the channel script the next document gets
    std::string shown_token;                      // of our document on screen, until another one commits
    std::string started_token;                    // of the one document the load of `shown_token` made
    guint restore_timer = 0;                      // while our page is being put back (see restore_our_page)
    GtkWidget* window = nullptr;                  // owned by GTK (destroyed with the window)
    WebKitWebView* view = nullptr;                // child of `window`
    GPtr<GdkPixbuf> icon;
};

class GtkBackend : public Backend {
public:
    explicit GtkBackend(GtkBackendOptions options)
        : options_(std::move(options)),
          stop_signals_{{{this, SIGTERM, "SIGTERM"}, {this, SIGINT, "SIGINT"}, {this, SIGHUP, "SIGHUP"}}} {
        // WebKit opens a remote inspector server on the address these name, for any local process to
        // attach to; only a build that allows automation listens. Cleared before GTK starts threads.
        if (!options_.allow_automation) {
            g_unsetenv("WEBKIT_INSPECTOR_SERVER");
            g_unsetenv("WEBKIT_INSPECTOR_HTTP_SERVER");
        }
        if (gtk_init_check(nullptr, nullptr) == FALSE) {
            throw ShellError(
                "cannot open a display: the kiosk window needs a graphical session (DISPLAY is not usable)");
        }
        loop_ = g_main_loop_new(nullptr, FALSE);
    }
    GtkBackend(const GtkBackend&) = delete;
    GtkBackend& operator=(const GtkBackend&) = delete;
    ~GtkBackend() override {
        printer_.reset();
        for (auto& w : windows_) {
            if (w->restore_timer != 0) g_source_remove(w->restore_timer);
            if (w->window != nullptr) gtk_widget_destroy(w->window);
        }
        windows_.clear();
        web_context_.reset();
        g_main_loop_unref(loop_);
    }

    int run(std::function<void()> ready) override {
        // A stop request from the system ends the loop like closing the window does, so the web view
        // writes its storage out before the process ends (see stop).
        for (StopSignal& signal : stop_signals_) g_unix_signal_add(signal.number, on_stop_signal, &signal);
        post(std::move(ready));
        g_main_loop_run(loop_);
        return exit_code_.load();
    }

    void post(std::function<void()> fn) override {
        auto boxed = std::make_unique<std::function<void()>>(std::move(fn));
        g_main_context_invoke_full(
            nullptr, G_PRIORITY_DEFAULT,
            [](gpointer data) -> gboolean {
                (*static_cast<std::function<void()>*>(data))();
                return G_SOURCE_REMOVE;
            },
            boxed.release(),
            [](gpointer data) { std::unique_ptr<std::function<void()>>(static_cast<std::function<void()>*>(data)); });
    }

    void quit(int code) override {
        int expected = kRunning;
        exit_code_.compare_exchange_strong(expected, code);
        g_main_loop_quit(loop_);
    }

    void create_window(const WindowConfig& config, const AppHandle& app) override {
        auto page = std::make_unique<PageWindow>(
            PageWindow{this, app, config, app.page_scripts(), nullptr, {}, {}, {}, 0, nullptr, nullptr, {}});
        WebKitWebContext* context = web_context(app.context(), config);
        if (!options_.print_folder.empty() && !printer_) {
            // Weakly: the application owns this backend, which owns the printer.
            printer_ = std::make_unique<DocumentPrinter>(context, options_.print_folder,
                                                         [weak = app.weak()](const std::string& line) {
                                                             if (auto core = weak.lock())
                                                                 AppHandle(core).log(LogLevel::Info, "window", line);
                                                         });
        }

        // The message handler exists only in the bridge's own script world: page script, in this
        // frame or any other, cannot post to it.
        GPtr<WebKitUserContentManager> content(webkit_user_content_manager_new());
        page->content = content.get();
        g_signal_connect(content.get(), "script-message-with-reply-received::quorvel", G_CALLBACK(on_bridge_message),
                         page.get());
        if (webkit_user_content_manager_register_script_message_handler_with_reply(content.get(), "quorvel",
                                                                                   kBridgeWorld) == FALSE) {
            throw ShellError("cannot register the bridge's message handler");
        }
        g_signal_connect(content.get(), ("script-message-received::" + std::string(kDocumentStartedHandler)).c_str(),
                         G_CALLBACK(on_document_started), page.get());
        if (webkit_user_content_manager_register_script_message_handler_in_world(content.get(), kDocumentStartedHandler,
                                                                                 kBridgeWorld) == FALSE) {
            throw ShellError("cannot register the bridge's message handler");
        }
        // Every frame's console comes here, through the relay in its own script world, and goes to
        // standard error as lines of the page's console; the engine's own writing of console messages
        // is left off, so no frame writes a line itself.
        g_signal_connect(content.get(), ("script-message-received::" + std::string(kPageConsoleHandler)).c_str(),
                         G_CALLBACK(on_console_message), page.get());
        if (webkit_user_content_manager_register_script_message_handler_in_world(content.get(), kPageConsoleHandler,
                                                                                 kConsoleWorld) == FALSE) {
            throw ShellError("cannot register the page console's message handler");
        }
        if (printer_ != nullptr) {
            g_signal_connect(content.get(), ("script-message-received::" + std::string(kPrintHandler)).c_str(),
                             G_CALLBACK(on_print_message), page.get());
            webkit_user_content_manager_register_script_message_handler(content.get(), kPrintHandler);
        }
        install_bridge(*page);

        auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                                  content.get(), "is-controlled-by-automation",
                                                  options_.allow_automation ? TRUE : FALSE, nullptr));
        page->view = view;
        WebKitSettings* settings = webkit_web_view_get_settings(view);
        webkit_settings_set_enable_developer_extras(settings, config.devtools ? TRUE : FALSE);
        webkit_settings_set_enable_media_stream(settings, TRUE);
        if (options_.mock_camera) webkit_settings_set_enable_mock_capture_devices(settings, TRUE);
        webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
        // A document restored from the back-forward cache runs no script at its start and keeps the
        // token of its first load, which the shell no longer accepts: going back or forward loads
        // our page anew, with a bridge of its own.
        webkit_settings_set_enable_page_cache(settings, FALSE);
        enable_navigation_events(settings);
        g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), page.get());
        g_signal_connect(view, "permission-request", G_CALLBACK(on_permission_request), page.get());
        g_signal_connect(view, "create", G_CALLBACK(on_create), page.get());
        g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), page.get());
        g_signal_connect(view, "load-failed", G_CALLBACK(on_load_failed), page.get());
        g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_web_process_terminated), page.get());

        GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        page->window = window;
        gtk_window_set_title(GTK_WINDOW(window), config.title.c_str());
        gtk_window_set_default_size(GTK_WINDOW(window), config.width, config.height);
        gtk_window_set_resizable(GTK_WINDOW(window), config.resizable ? TRUE : FALSE);
        gtk_window_set_deletable(GTK_WINDOW(window), config.closable ? TRUE : FALSE);
        gtk_window_set_decorated(GTK_WINDOW(window), config.decorations ? TRUE : FALSE);
        gtk_window_set_keep_above(GTK_WINDOW(window), config.always_on_top ? TRUE : FALSE);
        gtk_window_set_accept_focus(GTK_WINDOW(window), config.focus ? TRUE : FALSE);
        if (config.center) gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
        const Icon& icon = app.context().default_window_icon;
        if (!icon.rgba.empty() && icon.rgba.size() == static_cast<std::size_t>(icon.width) * icon.height * 4) {
            page->icon.reset(gdk_pixbuf_new_from_data(icon.rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, icon.width,
                                                      icon.height, icon.width * 4, nullptr, nullptr));
            gtk_window_set_icon(GTK_WINDOW(window), page->icon.get());
        }
        if (config.maximized) gtk_window_maximize(GTK_WINDOW(window));
        if (config.fullscreen) gtk_window_fullscreen(GTK_WINDOW(window));
        gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
        g_signal_connect(window, "destroy", G_CALLBACK(on_window_destroyed), page.get());

        webkit_web_view_load_uri(view, start_address(config.url).c_str());
        app.log(LogLevel::Info, "window",
                "window " + config.label + " opens " + one_line_address(start_address(config.url)));
        if (config.visible) {
            gtk_widget_show_all(window);
            gtk_widget_grab_focus(GTK_WIDGET(view));
            if (config.fullscreen) g_timeout_add(kFullscreenGraceMs, fill_monitor_unless_fullscreen, page.get());
        }
        windows_.push_back(std::move(page));
    }

private:
    static constexpr int kRunning = -1;

    // The top frame's navigation events, by which the bridge's script refuses blank and in-memory
    // documents in the top frame before they replace our page (see channel_script).
    static void enable_navigation_events(WebKitSettings* settings) {
        WebKitFeatureList* features = webkit_settings_get_all_features();
        for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
            WebKitFeature* feature = webkit_feature_list_get(features, i);
            if (g_strcmp0(webkit_feature_get_identifier(feature), "NavigationAPI") == 0) {
                webkit_settings_set_feature_enabled(settings, feature, TRUE);
            }
        }
        webkit_feature_list_unref(features);
    }

    // One web context for all windows: our scheme, and persistent website data under the data folder.
    WebKitWebContext* web_context(const AppContext& app, const WindowConfig& config) {
        if (web_context_) return web_context_.get();
        GPtr<WebKitWebsiteDataManager> data;
        if (config.incognito) {
            data.reset(webkit_website_data_manager_new_ephemeral());
        } else {
            const auto base = local_app_data_dir() / app.config.identifier;
            const std::string store = (base / "webview").string();
            const std::string cache = (base / "webview-cache").string();
            data.reset(webkit_website_data_manager_new("base-data-directory", store.c_str(), "base-cache-directory",
                                                       cache.c_str(), nullptr));
            const std::string cookies = (base / "webview" / "cookies.sqlite").string();
            webkit_cookie_manager_set_persistent_storage(webkit_website_data_manager_get_cookie_manager(data.get()),
                                                         cookies.c_str(), WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
        }
        web_context_.reset(webkit_web_context_new_with_website_data_manager(data.get()));
        assets_ = app.assets;
        const std::string scheme(kOwnScheme);
        webkit_web_context_register_uri_scheme(web_context_.get(), scheme.c_str(), on_scheme_request, this, nullptr);
        WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context_.get());
        webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
        webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
        // The kiosk downloads nothing, from any frame.
        g_signal_connect(web_context_.get(), "download-started", G_CALLBACK(on_download_started), this);
        if (options_.allow_automation) {
            webkit_web_context_set_automation_allowed(web_context_.get(), TRUE);
            g_signal_connect(web_context_.get(), "automation-started", G_CALLBACK(on_automation_started), this);
        }
        return web_context_.get();
    }

    // The bridge's scripts for the next document, with a fresh token for its channel. The document on
    // screen keeps its own token meanwhile: the load may never commit.
    static void install_bridge(PageWindow& page) {
        page.token = new_bridge_token();
        webkit_user_content_manager_remove_all_scripts(page.content);
        const std::string own_pages = std::string(kOwnOrigin) + "/*";
        const gchar* const allow[] = {own_pages.c_str(), nullptr};
        const std::string page_script = page_bridge_script(page.plugin_scripts);
        const std::string channel = channel_script(page.token);
        const std::string media_guard = media_guard_script();
        const std::string page_console = page_console_script();
        const std::string console_relay = page_console_relay_script();
        const std::string& test_script = page.backend->options_.test_page_script;
        WebKitUserScript* scripts[] = {
            // Every frame, whatever its address: the guard decides by the frame's own origin.
            webkit_user_script_new(media_guard.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr),
            webkit_user_script_new(page_console.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr),
            webkit_user_script_new_for_world(console_relay.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kConsoleWorld, nullptr,
                                             nullptr),
            webkit_user_script_new(page_script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr),
            webkit_user_script_new_for_world(channel.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kBridgeWorld, allow, nullptr),
            test_script.empty() ? nullptr
                                : webkit_user_script_new(test_script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                         WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr),
            page.backend->printer_ == nullptr
                ? nullptr
                : webkit_user_script_new(print_capture_script(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                         WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr),
        };
        for (WebKitUserScript* script : scripts) {
            if (script == nullptr) continue;
            webkit_user_content_manager_add_script(page.content, script);
            webkit_user_script_unref(script);
        }
    }

    static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
        auto* page = static_cast<PageWindow*>(data);
        if (event == WEBKIT_LOAD_STARTED) {
            install_bridge(*page);
        } else if (event == WEBKIT_LOAD_COMMITTED) {
            // The document now on screen was made with the scripts installed when its load started.
            page->shown_token = page->token;
            page->started_token.clear();
            // Blank and in-memory documents are allowed for inner frames; the top frame is kept off
            // them up front (channel_script, and the response policy for everything that has a
            // response), and one that reaches it anyway (about:blank sent by a frame the page could not
            // refuse) is not left on screen.
            const char* uri = webkit_web_view_get_uri(view);
            const auto& assets = page->backend->assets_;
            if (uri == nullptr || !assets || !shows_our_page(uri, *assets)) {
                restore_our_page(*page, "the top frame showed " + one_line_address(uri != nullptr ? uri : "nothing"));
            } else if (page->restore_timer != 0) {
                g_source_remove(page->restore_timer);
                page->restore_timer = 0;
            }
        }
    }

    // Our page again in the top frame, in place of a document that no load of ours made. Until it is
    // back no message is ours, whatever token it carries. A document whose script keeps that load from
    // committing (window.stop() on every turn) loses its web process, and our page loads in a new one.
    // Until our page is back, no document's message is ours, whatever token it carries.
    static void forget_documents(PageWindow& page) {
        page.token.clear();
        page.shown_token.clear();
        page.started_token.clear();
    }

    static void restore_our_page(PageWindow& page, const std::string& why) {
        if (page.view == nullptr) return;
        forget_documents(page);
        const std::string start = start_address(page.config.url);
        page.app.log(LogLevel::Warn, "window", why + "; loading " + start + " again", "our page put back");
        webkit_web_view_load_uri(page.view, start.c_str());
        if (page.restore_timer == 0) page.restore_timer = g_timeout_add(kRestoreGraceMs, on_restore_overdue, &page);
    }

    static gboolean on_restore_overdue(gpointer data) {
        auto* page = static_cast<PageWindow*>(data);
        page->restore_timer = 0;
        if (page->view == nullptr) return G_SOURCE_REMOVE;
        const std::string start = start_address(page->config.url);
        page->app.log(LogLevel::Warn, "window",
                      "our page is not back on screen; loading " + start + " in a new web process");
        forget_documents(*page);
        webkit_web_view_terminate_web_process(page->view);
        webkit_web_view_load_uri(page->view, start.c_str());
        return G_SOURCE_REMOVE;
    }

    // The web process ended under the page (it crashed, or the system took its memory): the window
    // would stay blank, so our page loads again in a new one. When the shell ended it, it loads anyway.
    static void on_web_process_terminated(WebKitWebView* /*view*/, WebKitWebProcessTerminationReason reason,
                                          gpointer data) {
        if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
        restore_our_page(*static_cast<PageWindow*>(data), reason == WEBKIT_WEB_PROCESS_CRASHED
                                                              ? "the page's web process crashed"
                                                              : "the page's web process ran out of memory");
    }

    // A top-frame load that ends without a document (a file of ours the engine does not show, a load
    // cut short by the next): the document on screen stays, and so does its bridge.
    static gboolean on_load_failed(WebKitWebView* /*view*/, WebKitLoadEvent /*event*/, gchar* uri, GError* error,
                                   gpointer data) {
        auto* page = static_cast<PageWindow*>(data);
        page->app.log(LogLevel::Info, "window",
                      "the load of " + one_line_address(uri != nullptr ? uri : "nothing") +
                          " was not shown: " + one_line_address(error != nullptr ? error->message : "no reason given"),
                      "load not shown");
        return FALSE;  // the web view's own handling
    }

    // A WebDriver session drives the kiosk's own window: it gets the view already showing our page.
    static void on_automation_started(WebKitWebContext* /*context*/, WebKitAutomationSession* session, gpointer data) {
        auto* self = static_cast<GtkBackend*>(data);
        WebKitApplicationInfo* info = webkit_application_info_new();
        webkit_application_info_set_name(info, "Quorvel");
        webkit_automation_session_set_application_info(session, info);
        webkit_application_info_unref(info);
        g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_view), self);
    }

    static WebKitWebView* on_automation_view(WebKitAutomationSession* /*session*/, gpointer data) {
        auto* self = static_cast<GtkBackend*>(data);
        for (const auto& page : self->windows_) {
            if (page->view != nullptr) return page->view;
        }
        return nullptr;
    }

    // The page prints a document (automation build): it goes to a PDF file in the print folder.
    static void on_print_message(WebKitUserContentManager* /*manager*/, WebKitJavascriptResult* message,
                                 gpointer data) {
        auto* page = static_cast<PageWindow*>(data);
        JSCValue* value = webkit_javascript_result_get_js_value(message);
        const char* uri = page->view != nullptr ? webkit_web_view_get_uri(page->view) : nullptr;
        if (jsc_value_is_string(value) == FALSE || uri == nullptr || !is_own_address(uri)) return;
        gchar* html = jsc_value_to_string(value);
        page->backend->printer_->print(html, std::string(kOwnOrigin) + "/");
        g_free(html);
    }

    // The channel script started in a document of our top frame. The first document with the token
    // of the load that committed is the one that load made; any other was written without a load of
    // ours (document.open(), a javascript: address): it gets no answers of ours, and our page loads
    // again.
    static void on_document_started(WebKitUserContentManager* /*manager*/, WebKitJavascriptResult* message,
                                    gpointer data) {
        auto* page = static_cast<PageWindow*>(data);
        JSCValue* value = webkit_javascript_result_get_js_value(message);
        std::string token;
        if (jsc_value_is_string(value) != FALSE) {
            gchar* text = jsc_value_to_string(value);
            token = text != nullptr ? text : "";
            g_free(text);
        }
        if (!token.empty() && token == page->shown_token && page->started_token.empty()) {
            page->started_token = token;
            return;
        }
        restore_our_page(*page, "the page's document was written over without a load of ours");
    }

    static void on_console_message(WebKitUserContentManager* /*manager*/, WebKitJavascriptResult* message,
                                   gpointer /*data*/) {
        JSCValue* value = webkit_javascript_result_get_js_value(message);
        if (jsc_value_is_string(value) == FALSE) return;  // not the relay's
        gchar* text = jsc_value_to_string(value);
        console::err_line(page_console_line(text != nullptr ? text : ""));
        g_free(text);
    }

    // The signal's source runs in any loop over the main context, a dialog's own included.
    static gboolean on_stop_signal(gpointer data) {
        const auto* signal = static_cast<const StopSignal*>(data);
        signal->backend->stop(signal->name);
        return G_SOURCE_CONTINUE;
    }

    // The main loop ends only once every loop run inside it has returned: a dialog's (the print
    // dialog's, over our page) is answered "cancel", as a person closing it would answer it. Whatever
    // else holds the loop, the process ends within the limit, its folders removed.
    void stop(const char* signal_name) {
        quit(0);
        if (!stopping_ && !windows_.empty()) {
            stopping_ = true;
            const AppHandle& app = windows_.front()->app;
            app.log(LogLevel::Info, "window", std::string("the system asked the kiosk to stop (") + signal_name + ")");
            app.end_process_within(kStopLimit, exit_code_.load());
        }
        GList* toplevels = gtk_window_list_toplevels();
        for (GList* item = toplevels; item != nullptr; item = item->next) g_object_ref(item->data);
        for (GList* item = toplevels; item != nullptr; item = item->next) {
            if (GTK_IS_DIALOG(item->data)) gtk_dialog_response(GTK_DIALOG(item->data), GTK_RESPONSE_CANCEL);
        }
        g_list_free_full(toplevels, g_object_unref);
    }

    static void on_window_destroyed(GtkWidget* /*widget*/, gpointer data) {
        auto* page = static_cast<PageWindow*>(data);
        page->window = nullptr;
        page->view = nullptr;
        if (page->restore_timer != 0) g_source_remove(page->restore_timer);
        page->restore_timer = 0;
        page->backend->quit(0);  // closing the window ends the program
    }

    // Without a window manager that honours it, full screen is only a wish (GDK even records it as
    // granted): whenever the window does not cover its monitor, it takes the monitor's area itself.
    static gboolean fill_monitor_unless_fullscreen(gpointer data) {
        auto* page = static_cast<PageWindow*>(data);
        if (page->window == nullptr) return G_SOURCE_REMOVE;
        GdkWindow* gdk_window = gtk_widget_get_window(page->window);
        if (gdk_window == nullptr) return G_SOURCE_REMOVE;
        GdkMonitor* monitor = gdk_display_get_monitor_at_window(gdk_window_get_display(gdk_window), gdk_window);
        if (monitor == nullptr) return G_SOURCE_REMOVE;
        GdkRectangle area{};
        gdk_monitor_get_geometry(monitor, &area);
        GdkRectangle frame{};
        gdk_window_get_frame_extents(gdk_window, &frame);
        if (frame.x == area.x && frame.y == area.y && frame.width == area.width && frame.height == area.height) {
            return G_SOURCE_REMOVE;
        }
        gtk_window_move(GTK_WINDOW(page->window), area.x, area.y);
        gtk_window_resize(GTK_WINDOW(page->window), area.width, area.height);
        return G_SOURCE_REMOVE;
    }

    static void on_scheme_request(WebKitURISchemeRequest* request, gpointer data) {
        auto* self = static_cast<GtkBackend*>(data);
        const auto path = own_asset_path(webkit_uri_scheme_request_get_uri(request));
        if (!path || !self->assets_) {
            GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not a file of this program");
            webkit_uri_scheme_request_finish_error(request, error);
            g_error_free(error);
            return;
        }
        // WebKit revalidates what it keeps from our scheme with the tag it was given.
        SoupMessageHeaders* asked = webkit_uri_scheme_request_get_http_headers(request);
        const char* if_none_match = asked != nullptr ? soup_message_headers_get_one(asked, "If-None-Match") : nullptr;
        AssetResponse asset;
        try {
            asset = self->assets_->resolve(*path, if_none_match != nullptr ? if_none_match : "");
        } catch (const std::exception& e) {
            asset = AssetResponse{500, "text/plain", "no-cache", {}, {}};
            const std::string text = e.what();
            asset.body.assign(text.begin(), text.end());
        }
        // The stream takes the decoded body as it is: the largest bundle is not copied once more.
        const auto size = asset.body.size();
        auto owned = std::make_unique<std::vector<std::uint8_t>>(std::move(asset.body));
        GBytes* bytes = g_bytes_new_with_free_func(
            owned->data(), size, [](gpointer body) { delete static_cast<std::vector<std::uint8_t>*>(body); },
            owned.get());
        owned.release();
        GPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
        g_bytes_unref(bytes);
        GPtr<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(size)));
        webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(asset.status), nullptr);
        if (!asset.mime.empty()) webkit_uri_scheme_response_set_content_type(response.get(), asset.mime.c_str());
        SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
        for (const auto& [name, value] : asset.headers())
            soup_message_headers_append(headers, name.c_str(), value.c_str());
        webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
        webkit_uri_scheme_request_finish_with_response(request, response.get());
    }

    static gboolean on_bridge_message(WebKitUserContentManager* /*manager*/, JSCValue* value,
                                      WebKitScriptMessageReply* reply, gpointer data) {
        auto* page = static_cast<PageWindow*>(data);
        std::shared_ptr<WebKitScriptMessageReply> held(webkit_script_message_reply_ref(reply), ReplyUnref{});
        GPtr<JSCContext> js(JSC_CONTEXT(g_object_ref(jsc_value_get_context(value))));
        auto shared_js = std::shared_ptr<JSCContext>(js.release(), GObjectUnref{});
        GtkBackend* backend = page->backend;
        auto send = [backend, held, shared_js](const Answer& answer) {
            backend->post([held, shared_js, text = answer.envelope_text()] {
                JSCValue* result = jsc_value_new_string(shared_js.get(), text.c_str());
                webkit_script_message_reply_return_value(held.get(), result);
                g_object_unref(result);
            });
        };

        std::optional<BridgeMessage> message;
        if (jsc_value_is_string(value) != FALSE) {
            gchar* text = jsc_value_to_string(value);
            message = parse_bridge_message(text, page->token);
            if (message && !message->from_bridge && page->shown_token != page->token) {
                message = parse_bridge_message(text, page->shown_token);
            }
            g_free(text);
        }
        if (!message) {
            send(Answer::failure("not a bridge message"));
            return TRUE;
        }
        // The sender is our own page only when it holds the token of the channel script in our own top
        // frame, says it is that frame, and the view still shows our origin; anything else counts as a
        // foreign page.
        const char* uri = page->view != nullptr ? webkit_web_view_get_uri(page->view) : nullptr;
        const bool ours = message->from_bridge && uri != nullptr && is_own_address(uri);
        const std::string origin = ours ? std::string(kOwnOrigin) : "null";
        page->app.deliver(
            Invocation{message->command, std::move(message->args), Responder(send), page->config.label, origin});
        return TRUE;
    }

    static gboolean on_decide_policy(WebKitWebView* /*view*/, WebKitPolicyDecision* decision,
                                     WebKitPolicyDecisionType type, gpointer data) {
        if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
            WebKitNavigationAction* action =
                webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
            const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
            if (uri == nullptr || !navigation_allowed(uri)) {
                static_cast<PageWindow*>(data)->app.log(
                    LogLevel::Warn, "window", "refused navigation to " + one_line_address(uri ? uri : "nothing"),
                    "refused navigation");
                webkit_policy_decision_ignore(decision);
                return TRUE;
            }
        }
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
            // What the top frame is about to show, before it commits: only our page's documents. A
            // document of anyone else never gets to run a script there.
            auto* response_decision = WEBKIT_RESPONSE_POLICY_DECISION(decision);
            if (webkit_response_policy_decision_is_main_frame_main_resource(response_decision) != FALSE) {
                const char* uri =
                    webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response_decision));
                const char* mime =
                    webkit_uri_response_get_mime_type(webkit_response_policy_decision_get_response(response_decision));
                const auto& assets = static_cast<PageWindow*>(data)->backend->assets_;
                if (uri == nullptr || !assets || !top_frame_may_show(uri, mime != nullptr ? mime : "", *assets)) {
                    static_cast<PageWindow*>(data)->app.log(
                        LogLevel::Warn, "window",
                        "refused to show " + one_line_address(uri ? uri : "nothing") + " (" +
                            one_line_address(mime != nullptr ? mime : "no type") + ") in the top frame",
                        "refused to show");
                    webkit_policy_decision_ignore(decision);
                    return TRUE;
                }
            }
        }
        return FALSE;  // the web view's own handling
    }

    // Nothing is ever downloaded, whoever asks: the download is cancelled before it has a file.
    static void on_download_started(WebKitWebContext* /*context*/, WebKitDownload* download, gpointer data) {
        auto* self = static_cast<GtkBackend*>(data);
        g_signal_connect(download, "decide-destination", G_CALLBACK(on_download_destination), nullptr);
        WebKitURIRequest* request = webkit_download_get_request(download);
        const char* uri = request != nullptr ? webkit_uri_request_get_uri(request) : nullptr;
        WebKitWebView* view = webkit_download_get_web_view(download);
        for (const auto& page : self->windows_) {
            if (page->view == view || view == nullptr) {
                page->app.log(LogLevel::Warn, "window",
                              "refused a download of " + one_line_address(uri ? uri : "nothing"), "refused a download");
                break;
            }
        }
        webkit_download_cancel(download);
    }

    static gboolean on_download_destination(WebKitDownload* download, gchar* /*suggested*/, gpointer /*data*/) {
        webkit_download_cancel(download);
        return TRUE;  // no destination: nothing is written
    }

    static gboolean on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request, gpointer data) {
        PermissionAsk ask;
        if (WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request)) {
            auto* media = WEBKIT_USER_MEDIA_PERMISSION_REQUEST(request);
            ask = PermissionAsk{PermissionAsk::Kind::UserMedia,
                                webkit_user_media_permission_is_for_video_device(media) != FALSE,
                                webkit_user_media_permission_is_for_audio_device(media) != FALSE,
                                webkit_user_media_permission_is_for_display_device(media) != FALSE};
        } else if (WEBKIT_IS_DEVICE_INFO_PERMISSION_REQUEST(request)) {
            ask.kind = PermissionAsk::Kind::DeviceInfo;  // camera names, for choosing the kiosk's cameras
        }
        const char* uri = webkit_web_view_get_uri(view);
        if (uri != nullptr && permission_granted(ask, uri)) {
            webkit_permission_request_allow(request);
        } else {
            static_cast<PageWindow*>(data)->app.log(
                LogLevel::Warn, "window", "refused a permission to " + one_line_address(uri ? uri : "nothing"),
                "refused a permission");
            webkit_permission_request_deny(request);
        }
        return TRUE;
    }

    static GtkWidget* on_create(WebKitWebView* /*view*/, WebKitNavigationAction* /*action*/, gpointer /*data*/) {
        return nullptr;  // one window only
    }

    GtkBackendOptions options_;
    GMainLoop* loop_ = nullptr;
    std::atomic<int> exit_code_{kRunning};
    GPtr<WebKitWebContext> web_context_;
    std::shared_ptr<const AssetResolver> assets_;
    std::vector<std::unique_ptr<PageWindow>> windows_;
    std::unique_ptr<DocumentPrinter> printer_;  // only while printing to files
    std::array<StopSignal, 3> stop_signals_;
    bool stopping_ = false;
};

}  // namespace

std::unique_ptr<Backend> make_gtk_backend(GtkBackendOptions options) { return std::make_unique<GtkBackend>(options); }

}  // namespace quorvel::shell
