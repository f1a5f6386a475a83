#include "quorvel/shell/plugins/standard_plugins.hpp"

#include "quorvel/shell/console.hpp"
#include "quorvel/shell/data_folder.hpp"
#include "quorvel/shell/log.hpp"

#include <memory>

namespace quorvel::shell {

std::filesystem::path log_file_path(const std::string& product) {
    return local_app_data_dir() / product / "logs" / (product + ".log");
}

void LogPlugin::initialize(const AppHandle& app) {
    std::shared_ptr<LogFile> file;
    try {
        file = std::make_shared<LogFile>(log_file_path(app.context().config.product_name));
    } catch (const ShellError&) {
        // No data folder: the records still reach standard output.
    }
    app.set_log_sink([file](const LogRecord& record) {
        const std::string line = format_log_record(record, std::chrono::system_clock::now());
        console::out_line(line);
        if (file) file->append_line(line);
    });
}

}  // namespace quorvel::shell
