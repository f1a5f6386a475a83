#include "quorvel/config/totem_config.hpp"

#include "quorvel/shell/text/utf8.hpp"

#include "quorvel/shell/json_reader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace quorvel {

namespace {

using nlohmann::json;

// A kiosk's settings take a few KiB; anything far larger is not a configuration file.
constexpr off_t kMaxConfigBytes = 4 << 20;

constexpr std::string_view kNoDataFolder = "Failed to get %AppData%\\Local directory";

// A set environment variable whose value is valid UTF-8; absent when unset, invalid when not UTF-8.
struct EnvValue {
    bool set = false;
    bool valid = false;
    std::string value;
};

EnvValue env(const char* name) {
    const char* raw = std::getenv(name);
    if (raw == nullptr) return {};
    std::string value(raw);
    const bool valid = text::is_valid_utf8(value);
    return {true, valid, std::move(value)};
}

std::filesystem::path data_folder() {
    // LOCALAPPDATA decides when it is set at all: an empty value gives a path relative to the
    // working folder. The XDG fallbacks count only when non-empty, as the XDG rules say.
    if (const EnvValue local = env("LOCALAPPDATA"); local.set) {
        if (!local.valid) throw std::runtime_error(std::string(kNoDataFolder));
        return std::filesystem::path(local.value);
    }
    if (const EnvValue xdg = env("XDG_DATA_HOME"); xdg.set && !xdg.value.empty()) {
        if (!xdg.valid) throw std::runtime_error(std::string(kNoDataFolder));
        return std::filesystem::path(xdg.value);
    }
    if (const EnvValue home = env("HOME"); home.set && !home.value.empty()) {
        if (!home.valid) throw std::runtime_error(std::string(kNoDataFolder));
        return std::filesystem::path(home.value) / ".local" / "share";
    }
    throw std::runtime_error(std::string(kNoDataFolder));
}

std::string too_large_text() { return "the file is larger than " + std::to_string(kMaxConfigBytes >> 20) + " MiB"; }

[[noreturn]] void read_failed(const std::string& reason, const std::filesystem::path& path) {
    throw std::runtime_error("Failed to read file: " + reason + " at " + path.string());
}

// The whole file; a folder of that name or any read error fails with the system's description.
// Opened without waiting, so a pipe or device of that name fails instead of blocking the UI thread.
std::string read_whole_file(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) read_failed(std::strerror(errno), path);
    struct stat info {};
    const int stat_error = ::fstat(fd, &info) == 0 ? 0 : errno;
    if (stat_error != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxConfigBytes) {
        ::close(fd);
        if (stat_error != 0) read_failed(std::strerror(stat_error), path);
        if (S_ISDIR(info.st_mode)) read_failed(std::strerror(EISDIR), path);
        if (!S_ISREG(info.st_mode)) read_failed("not a regular file", path);
        read_failed(too_large_text(), path);
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            read_failed(std::strerror(err), path);
        }
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > static_cast<std::size_t>(kMaxConfigBytes)) {
            ::close(fd);
            read_failed(too_large_text(), path);
        }
    }
    ::close(fd);
    return text;
}

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; the rest is the reader's
// description with line and column.
std::string reader_description(const std::string& what) {
    if (!what.empty() && what.front() == '[') {
        const auto end = what.find("] ");
        if (end != std::string::npos) return what.substr(end + 2);
    }
    return what;
}

}  // namespace

nlohmann::ordered_json read_totem_config() { return load_config_document(); }

std::filesystem::path config_dir() { return data_folder() / "Quorvel"; }

std::string read_config_text() {
    const std::filesystem::path path = config_dir() / "totem.config.json";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) || ec) {
        throw std::runtime_error("Config file not found: " + path.string());
    }
    std::string text = read_whole_file(path);
    if (!text::is_valid_utf8(text)) read_failed("stream did not contain valid UTF-8", path);
    return text;
}

nlohmann::ordered_json load_config_document() { return parse_config_document(read_config_text()); }

nlohmann::ordered_json parse_config_document(std::string_view text) {
    // The reader would skip a byte-order mark silently; the file must be strict JSON.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        throw std::runtime_error(
            "Failed to parse JSON: parse error at line 1, column 1: a byte-order mark is not allowed");
    }
    try {
        shell::check_json_depth(text);
        return nlohmann::ordered_json::parse(text);
    } catch (const shell::DecodeError& e) {
        throw std::runtime_error(std::string("Failed to parse JSON: ") + e.what());
    } catch (const json::exception& e) {
        // Syntax errors, and numbers too large for a double (1e400).
        throw std::runtime_error("Failed to parse JSON: " + reader_description(e.what()));
    }
}

std::optional<json> get_config_value(const std::string& key) {
    try {
        const nlohmann::ordered_json document = load_config_document();
        if (!document.is_object()) return std::nullopt;
        const auto member = document.find(key);
        if (member == document.end()) return std::nullopt;
        return json(*member);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool config_flag_is_true(const std::optional<json>& value) {
    if (!value) return false;
    if (value->is_boolean()) return value->get<bool>();
    if (!value->is_string()) return false;
    const auto& text = value->get_ref<const std::string&>();
    if (text.size() != 4) return false;
    constexpr std::string_view kTrue = "true";
    for (std::size_t i = 0; i < 4; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kTrue[i]) return false;
    }
    return true;
}

bool is_update_enabled() { return config_flag_is_true(get_config_value("ostrelEnableUpdate")); }

bool is_scale_debug() { return config_flag_is_true(get_config_value("scaleDebug")); }

bool is_scale_development() {
    const auto environment = get_config_value("environment");
    if (!environment || !environment->is_object()) return false;
    const auto scale = environment->find("scale");
    return scale != environment->end() && scale->is_string() && scale->get_ref<const std::string&>() == "development";
}

std::string configured_scale_port() {
    const auto port = get_config_value("scalePort");
    if (port && port->is_string() && !port->get_ref<const std::string&>().empty()) return port->get<std::string>();
    return "COM1";
}

}  // namespace quorvel
