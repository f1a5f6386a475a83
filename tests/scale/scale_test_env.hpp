#pragma once
// A scale environment for tests: injected port list and settings, captured console lines, short
// time bounds (the weighing protocol's own 100 ms wait kept).

#include "scale/scale_environment.hpp"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::testing {

class TestScaleSettings {
public:
    std::vector<PortInfo> ports;
    std::function<std::vector<PortInfo>()> lister;  // replaces `ports` when set
    std::optional<nlohmann::json> scale_port;
    bool debug = false;
    bool development = false;
    ScaleTimings timings = fast_timings();

    static ScaleTimings fast_timings() {
        ScaleTimings t;
        t.port_timeout = milliseconds(300);
        t.probe_timeout = milliseconds(300);
        t.retry_wait = milliseconds(50);
        t.weighing_bound = milliseconds(600);
        return t;
    }

    ScaleEnvironment env() {
        ScaleEnvironment e;
        e.list_ports = [this] { return lister ? lister() : ports; };
        e.configured_port = [this] { return scale_port; };
        e.debug = [this] { return debug; };
        e.development = [this] { return development; };
        e.console = [this](const std::string& line) {
            const std::lock_guard lock(mutex_);
            lines_.push_back(line);
        };
        e.timings = timings;
        return e;
    }

    std::vector<std::string> lines() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace quorvel::testing
