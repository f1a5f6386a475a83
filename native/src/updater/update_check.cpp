/*
 * Runs the update from check to restart and reports each step on the console. run_update_check
 * returns early when updates are off or none is found; otherwise the updater calls back into a
 * DownloadProgress during the download. Failures are not caught here but leave as exceptions, and
 * update_failure_line turns a description into bounded text.
 */
#include "quorvel/updater/update_check.hpp"

#include "quorvel/config/totem_config.hpp"
#include "quorvel/shell/console.hpp"
#include "quorvel/shell/one_line.hpp"
#include "quorvel/shell/plugins/updater_plugin.hpp"

#include <cstdio>
#include <string>

namespace quorvel {

namespace {

void print_line(const std::string& line) { shell::console::out_line(line); }

}  // namespace

void DownloadProgress::on_download_chunk(std::size_t length, std::optional<std::uint64_t> announced) {
    // Added before printing, so the line includes this chunk: 1000 then 500 bytes of an announced
    // 4000 prints "Downloaded 1500 of Some(4000)".
    total_ += length;
    print_line("Downloaded " + std::to_string(total_) + " of " +
               (announced ? "Some(" + std::to_string(*announced) + ")" : std::string("None")));
}

void DownloadProgress::on_download_finished() { print_line("Download finished"); }

std::string update_failure_line(std::string_view description) {
    static constexpr std::string_view prefix = "Error during update: ";
    static constexpr std::string_view cut_mark = "…";
    // Takes three bytes in UTF-8, so with the 21-byte prefix the description gets 512 - 21 - 3 =
    // 488 bytes.
    return std::string(prefix) +
           shell::one_line(description, kUpdateFailureLineBytes - prefix.size() - cut_mark.size());
}

void run_update_check(const shell::AppHandle& app) {
    // What a kiosk killed during a download left behind goes first, whether or not updates are on.
    shell::remove_stale_update_folders();
    if (!is_update_enabled()) return;
    print_line("Checking for updates...");
    const shell::Updater updater = shell::updater_for(app);
    const auto update = updater.check();
    if (!update) {
        print_line("No updates found");
        return;
    }
    // Both callbacks hold this by reference, so it must outlive the download_and_install call.
    DownloadProgress progress;
    updater.download_and_install(
        *update,
        [&progress](std::size_t length, std::optional<std::uint64_t> announced) {
            progress.on_download_chunk(length, announced);
        },
        [&progress] { progress.on_download_finished(); });
    // Reached only where the install step returns instead of ending the process.
    print_line("Update installed");
    app.restart();
}

}  // namespace quorvel
