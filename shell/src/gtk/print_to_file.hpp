#pragma once
// Printing without a dialog, for the automation test build: a web view under WebDriver never prints
// (WebKit turns the page's print() into nothing while automation controls it), so the page's print
// calls are caught in the page and what they would print is laid out again in a web view of its own,
// away from the screen, and written to a PDF file through GTK's "Print to File" printer.

#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorvel::shell {

// Name of the message handler (in the page's own script world) that receives the documents to print.
inline constexpr const char* kPrintHandler = "quorvelPrint";

// Script for our top frame: makes print() of the frame and of every frame it holds (react-to-print
// prints from a frame of its own) post that frame's document to kPrintHandler, between the
// beforeprint and afterprint events, as a print that returns once its dialog closes.
const char* print_capture_script();

// Prints documents of our own page, each to a new PDF file in one folder.
class DocumentPrinter {
public:
    DocumentPrinter(WebKitWebContext* context, std::filesystem::path folder,
                    std::function<void(const std::string&)> report);
    DocumentPrinter(const DocumentPrinter&) = delete;
    DocumentPrinter& operator=(const DocumentPrinter&) = delete;
    ~DocumentPrinter();

    // Lays `html` out against `base_uri` (its styles, fonts and images load as in the page) and
    // prints it once it has loaded.
    void print(const std::string& html, const std::string& base_uri);

    struct Job;

private:
    WebKitWebContext* context_;  // owned by the backend, which outlives the printer
    std::filesystem::path folder_;
    std::function<void(const std::string&)> report_;
    unsigned count_ = 0;
    std::vector<std::unique_ptr<Job>> jobs_;
    void finish(Job* job);
    static void on_document_loaded(WebKitWebView* view, WebKitLoadEvent event, gpointer data);
    static void on_document_settled(GObject* view, GAsyncResult* result, gpointer data);
    static void on_document_printed(WebKitPrintOperation* operation, gpointer data);
};

}  // namespace quorvel::shell
