#include "print_to_file.hpp"

#include <gtk/gtk.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <utility>

namespace quorvel::shell {

namespace {

constexpr const char* kCaptureScript = R"js((() => {
  const handler = window.webkit.messageHandlers.quorvelPrint;
  const capture = (frame) => {
    try {
      frame.print = () => {
        frame.dispatchEvent(new Event("beforeprint"));
        handler.postMessage("<!DOCTYPE html>" + frame.document.documentElement.outerHTML);
        frame.dispatchEvent(new Event("afterprint"));
      };
    } catch {
      // a frame of another origin keeps its own print
    }
  };
  const watch = (node) => {
    if (!(node instanceof HTMLIFrameElement)) return;
    capture(node.contentWindow);
    node.addEventListener("load", () => capture(node.contentWindow));
  };
  capture(window);
  new MutationObserver((changes) => {
    for (const change of changes) {
      for (const node of change.addedNodes) {
        watch(node);
        if (node.querySelectorAll) node.querySelectorAll("iframe").forEach(watch);
      }
    }
  }).observe(document, { childList: true, subtree: true });
})();)js";

// Waits until the document's images are decoded and its fonts loaded, as a print dialog would.
constexpr const char* kSettleScript =
    "await Promise.all([...document.images].map((image) => image.decode().catch(() => {})));"
    "await document.fonts.ready;";

// What the operation's signals need until it ends; freed with the operation's last signal.
struct PdfJob {
    std::filesystem::path file;
    std::filesystem::path part;
    std::function<void(const std::string&)> report;
    bool failed = false;
};

void on_failed(WebKitPrintOperation* /*operation*/, GError* error, gpointer data) {
    auto* job = static_cast<PdfJob*>(data);
    job->failed = true;
    job->report("print to " + job->file.string() + " failed: " + (error != nullptr ? error->message : "unknown"));
}

void on_finished(WebKitPrintOperation* operation, gpointer data) {
    std::unique_ptr<PdfJob> job(static_cast<PdfJob*>(data));
    g_signal_handlers_disconnect_by_data(operation, data);
    if (job->failed) return;
    std::error_code error;
    std::filesystem::rename(job->part, job->file, error);
    job->report(error ? "print to " + job->file.string() + " failed: " + error.message()
                      : "printed to " + job->file.string());
}

// Starts `operation` towards `file` (written as `file` + ".part" and renamed once the job has
// finished, so a reader never sees half a document). `report` gets one line when it is written or fails.
void print_to_pdf(WebKitPrintOperation* operation, const std::filesystem::path& file,
                  std::function<void(const std::string&)> report) {
    auto job = std::make_unique<PdfJob>(PdfJob{file, file.string() + ".part", std::move(report)});
    GtkPrintSettings* settings = gtk_print_settings_new();
    gtk_print_settings_set_printer(settings, "Print to File");
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    gchar* uri = g_filename_to_uri(job->part.c_str(), nullptr, nullptr);
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
    g_free(uri);
    webkit_print_operation_set_print_settings(operation, settings);
    g_object_unref(settings);
    g_signal_connect(operation, "failed", G_CALLBACK(on_failed), job.get());
    g_signal_connect(operation, "finished", G_CALLBACK(on_finished), job.release());
    webkit_print_operation_print(operation);
}

}  // namespace

const char* print_capture_script() { return kCaptureScript; }

// One document on its way to paper: the window away from the screen and the view that lays it out.
struct DocumentPrinter::Job {
    DocumentPrinter* printer = nullptr;
    std::filesystem::path file;
    GtkWidget* window = nullptr;  // owns the view
    WebKitWebView* view = nullptr;
    WebKitPrintOperation* operation = nullptr;
};

void DocumentPrinter::on_document_loaded(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    if (event != WEBKIT_LOAD_FINISHED) return;
    g_signal_handlers_disconnect_by_data(view, data);
    // Loaded is not drawn yet: an image the page had already fetched is still being decoded.
    webkit_web_view_call_async_javascript_function(view, kSettleScript, -1, nullptr, nullptr, nullptr, nullptr,
                                                   on_document_settled, data);
}

void DocumentPrinter::on_document_settled(GObject* view, GAsyncResult* result, gpointer data) {
    auto* job = static_cast<Job*>(data);
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
    if (value != nullptr) g_object_unref(value);
    if (error != nullptr) g_error_free(error);  // printed as it stands, as the page would print it
    job->operation = webkit_print_operation_new(job->view);
    g_signal_connect(job->operation, "finished", G_CALLBACK(on_document_printed), job);
    print_to_pdf(job->operation, job->file, job->printer->report_);
}

void DocumentPrinter::on_document_printed(WebKitPrintOperation* /*operation*/, gpointer data) {
    // Not within the operation's own signal: the operation and its view go with the job.
    g_idle_add(
        +[](gpointer ended) -> gboolean {
            auto* job = static_cast<Job*>(ended);
            job->printer->finish(job);
            return G_SOURCE_REMOVE;
        },
        data);
}

DocumentPrinter::DocumentPrinter(WebKitWebContext* context, std::filesystem::path folder,
                                 std::function<void(const std::string&)> report)
    : context_(context), folder_(std::move(folder)), report_(std::move(report)) {}

DocumentPrinter::~DocumentPrinter() {
    for (auto& job : jobs_) {
        g_source_remove_by_user_data(job.get());
        g_signal_handlers_disconnect_by_data(job->view, job.get());
        if (job->operation != nullptr) g_object_unref(job->operation);
        gtk_widget_destroy(job->window);
    }
}

void DocumentPrinter::print(const std::string& html, const std::string& base_uri) {
    auto job = std::make_unique<Job>();
    job->printer = this;
    job->file = folder_ / ("print-" + std::to_string(getpid()) + "-" + std::to_string(++count_) + ".pdf");
    job->window = gtk_offscreen_window_new();
    job->view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_, nullptr));
    gtk_container_add(GTK_CONTAINER(job->window), GTK_WIDGET(job->view));
    gtk_widget_show_all(job->window);
    g_signal_connect(job->view, "load-changed", G_CALLBACK(on_document_loaded), job.get());
    webkit_web_view_load_html(job->view, html.c_str(), base_uri.c_str());
    jobs_.push_back(std::move(job));
}

void DocumentPrinter::finish(Job* job) {
    const auto found = std::find_if(jobs_.begin(), jobs_.end(), [job](const auto& held) { return held.get() == job; });
    if (found == jobs_.end()) return;
    g_signal_handlers_disconnect_by_data((*found)->operation, job);
    g_object_unref((*found)->operation);
    gtk_widget_destroy((*found)->window);
    jobs_.erase(found);
}

}  // namespace quorvel::shell
