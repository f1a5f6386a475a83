#include "quorvel/shell/plugins/standard_plugins.hpp"

#include "quorvel/shell/console.hpp"
#include "quorvel/shell/data_folder.hpp"
#include "quorvel/shell/log.hpp"

#include <memory>

namespace quorvel::shell {

std::filesystem::path log_file_path(const std::string& product) {
    return local_app_data_dir() / product / "logs" / (product + ".log");
}

// Standard output and the log file, behind the throttle; what it still counts is written when the
// event loop ends, or when the application lets go of it.
class LogTargets {
public:
    explicit LogTargets(std::shared_ptr<LogFile> file) : file_(std::move(file)) {}
    LogTargets(const LogTargets&) = delete;
    LogTargets& operator=(const LogTargets&) = delete;
    ~LogTargets() { write_held(); }

    void write_held() {
        for (const LogRecord& held : throttle_.take_held()) write(held);
    }

    void take(const LogRecord& record) {
        for (const LogRecord& admitted : throttle_.admit(record, RecordThrottle::Clock::now())) write(admitted);
    }

private:
    void write(const LogRecord& record) {
        const std::string line = format_log_record(record, std::chrono::system_clock::now());
        console::out_line(line);
        if (file_) file_->append_line(line);
    }

    std::shared_ptr<LogFile> file_;
    RecordThrottle throttle_;
};

void LogPlugin::initialize(const AppHandle& app) {
    std::shared_ptr<LogFile> file;
    try {
        file = std::make_shared<LogFile>(log_file_path(app.context().config.product_name));
    } catch (const ShellError&) {
        // No data folder: the records still reach standard output.
    }
    targets_ = std::make_shared<LogTargets>(std::move(file));
    app.set_log_sink([targets = targets_](const LogRecord& record) { targets->take(record); });
}

void LogPlugin::finish() {
    if (targets_) targets_->write_held();
}

}  // namespace quorvel::shell
