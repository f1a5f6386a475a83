/*
 * Turns a logger's CSV text into its last reading. get_temperature opens the file that
 * newest_numbered_csv picks and passes the stream to read_thermometer_csv, which matches it line
 * by line and lets read_decimal build each number from its two digit groups. Lines that don't
 * match are skipped, but a matching line whose number can't be read ends the whole read with an
 * exception.
 */
#include "quorvel/thermometer/thermometer.hpp"

#include "csv_file_choice.hpp"
#include "quorvel/shell/text/unicode_regex.hpp"
#include "quorvel/shell/text/utf8.hpp"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace quorvel {

namespace {

// A reading line: date and time, temperature and humidity with decimal commas.
constexpr const char* kThermometerLinePattern =
    "(?P<datetime>\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}),(?P<temp_int>\\d+),(?P<temp_dec>\\d+)\xE2\x84\x83,"
    "(?P<hum_int>\\d+),(?P<hum_dec>\\d+)%RH";

// "<int>.<dec>" as a 64-bit float; only ASCII digits read (the pattern's digit class takes any
// Unicode decimal digit). Too large a value is infinity.
double read_decimal(const std::string& int_part, const std::string& dec_part, const char* failure) {
    const std::string text = int_part + "." + dec_part;
    // Checked by hand because from_chars would also accept a leading minus sign and, in its
    // default format, an exponent.
    for (const char c : int_part + dec_part) {
        if (c < '0' || c > '9') throw std::runtime_error(std::string(failure) + "invalid float literal");
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports too large and too small alike and leaves value untouched, so the integer
    // part decides: a 1 followed by 400 zeros gives infinity, while "0" with 400 zeros before the
    // first other decimal gives 0.0.
    if (error == std::errc::result_out_of_range) {
        const bool huge = int_part.find_first_not_of('0') != std::string::npos;
        return huge ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error(std::string(failure) + "invalid float literal");
    return value;
}

}  // namespace

nlohmann::ordered_json to_json(const ThermometerData& data) {
    return {{"datetime", data.datetime}, {"temperature", data.temperature}, {"humidity", data.humidity}};
}

ThermometerData read_thermometer_csv(std::istream& in) {
    const text::UnicodeRegex pattern = [] {
        try {
            return text::UnicodeRegex(kThermometerLinePattern);
        } catch (const text::RegexError& e) {
            throw std::runtime_error(std::string("Failed to compile regex: ") + e.what());
        }
    }();

    std::optional<ThermometerData> kept;
    std::string line;
    while (std::getline(in, line)) {
        // The file is opened in binary and getline removes only the "\n", so a CRLF ending leaves
        // a "\r" that would make a blank line look filled.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (text::find_utf8_fault(line))
            throw std::runtime_error("Failed to read line: stream did not contain valid UTF-8");
        if (line.empty()) continue;
        const auto match = pattern.search(line);
        if (!match) continue;
        ThermometerData reading;
        // The digit groups are joined with a point: "21,5℃" becomes 21.5 and "48,0%RH" becomes
        // 48.0.
        reading.temperature = read_decimal(pattern.group(*match, "temp_int"), pattern.group(*match, "temp_dec"),
                                           "Failed to parse temperature: ");
        reading.humidity = read_decimal(pattern.group(*match, "hum_int"), pattern.group(*match, "hum_dec"),
                                        "Failed to parse humidity: ");
        reading.datetime = pattern.group(*match, "datetime");
        // Each match replaces the one before, so file order decides which reading is returned; the
        // datetime values are not compared.
        kept = std::move(reading);
    }
    // Reaching the end of the file sets eofbit and failbit but not badbit, so only a real read
    // error throws here.
    if (in.bad()) throw std::runtime_error(std::string("Failed to read line: ") + std::strerror(errno));
    if (!kept) throw std::runtime_error("No valid data found in the CSV file");
    return *kept;
}

ThermometerData get_temperature(const std::string& folder) {
    const std::filesystem::path file = newest_numbered_csv(folder);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("Failed to open file: ") + std::strerror(errno));
    return read_thermometer_csv(in);
}

}  // namespace quorvel
