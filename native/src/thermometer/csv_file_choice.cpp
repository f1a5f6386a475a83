/*
 * Picks one file from a folder by the number in its name. newest_numbered_csv walks the folder
 * once and skips entries whose name gives csv_file_number no value. The best candidate so far is
 * kept as a number and a path, so nothing is collected or sorted.
 */
#include "csv_file_choice.hpp"

#include "quorvel/shell/text/utf8.hpp"

#include <stdexcept>
#include <system_error>

namespace quorvel {

std::optional<std::uint32_t> csv_file_number(const std::string& file_name) {
    const auto dot = file_name.rfind('.');
    if (dot == std::string::npos || dot == 0) return std::nullopt;  // a leading dot starts no extension
    if (file_name.compare(dot + 1, std::string::npos, "csv") != 0) return std::nullopt;
    std::string_view stem(file_name.data(), dot);
    if (!stem.empty() && stem.front() == '+') stem.remove_prefix(1);
    if (stem.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : stem) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Tested after each digit, so the 64-bit value stays at or below 4294967295 * 10 + 9 and
        // cannot wrap, however long the stem.
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::filesystem::path newest_numbered_csv(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) throw std::runtime_error("Failed to read directory: " + error.message());

    std::optional<std::uint32_t> best_number;
    fs::path best;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error) throw std::runtime_error("Failed to read entry: " + error.message());
        const std::string name = it->path().filename().string();
        if (text::find_utf8_fault(name)) continue;
        const auto number = csv_file_number(name);
        if (!number) continue;
        std::error_code status_error;
        if (!fs::is_regular_file(it->path(), status_error)) continue;  // follows links
        const std::string best_name = best.filename().string();
        // Directory order is unspecified, so ties need a fixed rule: "12.csv" beats "012.csv" by
        // length, and "+12.csv" beats "012.csv" because '+' sorts before '0'.
        const bool better = !best_number || *number > *best_number ||
                            (*number == *best_number &&
                             (name.size() < best_name.size() || (name.size() == best_name.size() && name < best_name)));
        if (better) {
            best_number = number;
            best = it->path();
        }
    }
    // A failed increment makes the iterator equal to the end, so the loop stops and the error is
    // seen here.
    if (error) throw std::runtime_error("Failed to read entry: " + error.message());
    if (!best_number) throw std::runtime_error("No CSV files found in the directory");
    return best;
}

}  // namespace quorvel
