/*
 * Speaks the scale's request and reply protocol and converts weights to and from text. A command
 * opens the port, sends a hex-coded request, pauses, and takes one read as the reply.
 * read_scale_weight() repeats this until parse_weight_reply() finds a number or the bound has
 * passed; tare_scale() first needs an "OK" and then weighs on the same open port. In development
 * mode both commands answer with fixed values after a delay and open no port.
 */
#include "weighing.hpp"

#include "quorvel/shell/text/unicode_regex.hpp"
#include "quorvel/shell/text/utf8.hpp"
#include "scale_link.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <thread>

namespace quorvel {

namespace {

using Clock = std::chrono::steady_clock;

// Two hex digits make one byte, so "1b" gives 1 * 16 + 11 = 27. An odd length or a non-hex
// character throws; for "4x" the reported position is 1.
std::string decode_command_bytes(std::string_view hex) {
    const auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (hex.size() % 2 != 0) throw std::runtime_error("Failed to decode command bytes: Odd number of digits");
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            const std::size_t at = hi < 0 ? i : i + 1;
            throw std::runtime_error("Failed to decode command bytes: Invalid character '" + std::string(1, hex[at]) +
                                     "' at position " + std::to_string(at));
        }
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return out;
}

void send_request(SerialPort& port, std::string_view hex) {
    const std::string bytes = decode_command_bytes(hex);
    try {
        port.write_all(bytes);
    } catch (const SerialError& e) {
        throw std::runtime_error(std::string("Failed to write command bytes to serial port: ") + e.what());
    }
}

// One read into a zeroed buffer; the whole buffer, zeros included, is the reply. Throws SerialError.
std::string read_reply(SerialPort& port) {
    std::array<char, kReplyBufferSize> buffer{};
    port.read_some(buffer.data(), buffer.size());
    return std::string(buffer.data(), buffer.size());
}

// The zero padding passes this check, since a zero byte is valid UTF-8.
void check_reply_text(const std::string& reply) {
    if (const auto fault = text::find_utf8_fault(reply))
        throw std::runtime_error("Failed to convert serial data to string: " + text::describe(*fault));
}

// Decimal number: optional sign, digits with an optional point and fraction, optional exponent.
bool is_decimal_number(std::string_view s) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - start;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // At least one digit is needed before or after the point: ".5" and "5." pass, "." does not.
    if (mantissa == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == s.size();
}

// Whether a number of that form that is not zero lies below 1 in magnitude: the power of ten of
// its first significant digit, with the exponent added, is negative.
bool is_below_one(std::string_view s) {
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
    const std::size_t e = std::min(s.find_first_of("eE"), s.size());
    const std::string_view mantissa = s.substr(0, e);
    // Without a point, the position is the mantissa's end, as if the point followed the last
    // digit.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return true;
    // For "12.5" this is 2 - 0 - 1 = 1, and for "0.05" it is -(3 - 1) = -2. With an exponent,
    // "12.5e-3" gives 1 - 3 = -2, so it lies below one.
    long long order =
        first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    if (e < s.size()) {
        std::string_view exponent = s.substr(e + 1);
        const bool negative = !exponent.empty() && exponent.front() == '-';
        if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) exponent.remove_prefix(1);
        // Beyond any float's range either way; saturating keeps a huge exponent from overflowing.
        long long power = 0;
        for (const char digit : exponent) power = std::min(power * 10 + (digit - '0'), 1'000'000LL);
        order += negative ? -power : power;
    }
    return order < 0;
}

std::string weighing_bound_text(milliseconds bound) {
    return "Failed to read weight: the scale sent no weight within " + std::to_string(bound.count()) + " ms";
}

}  // namespace

std::optional<float> parse_weight_reply(std::string_view reply) {
    if (reply.empty() || reply.front() != 'S' || text::find_utf8_fault(reply)) return std::nullopt;
    // Everything that is not numeric, "." or "-" is trimmed from both ends of the rest.
    static const text::UnicodeRegex framing(R"((?s)^[^\p{N}.\-]*+(.*[\p{N}.\-])?)");
    // After the leading "S", a reply such as "S  12.50 kg" is cut down to "12.50". The zero
    // padding goes with the unit.
    const auto match = framing.search(reply.substr(1));
    if (!match || match->size() < 2) return std::nullopt;
    const std::string& number = (*match)[1];
    // Rejects what the framing lets through, such as inner spaces or non-ASCII digits, and the
    // empty group left when nothing numeric was found.
    if (!is_decimal_number(number)) return std::nullopt;
    float value = 0;
    // std::from_chars ignores the locale and accepts no leading "+", which the framing has already
    // trimmed.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Too small for a float reads as zero, as a float parse rounds it; too large stays no weight.
    if (error == std::errc::result_out_of_range && is_below_one(number)) return number.front() == '-' ? -0.0f : 0.0f;
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

std::string format_weight(float weight) {
    // The shortest digits that read back as this float, written out without an exponent.
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), weight, std::chars_format::scientific);
    // Scientific form has one digit before the point, so 12.5 is "1.25e+01": digits "125",
    // exponent 1, and the point after 2 digits.
    const std::string text(buffer.data(), result.ptr);
    if (text.find_first_of("0123456789") == std::string::npos) return text;  // inf, nan
    const bool negative = text.front() == '-';
    const auto e = text.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (text[i] != '.') digits.push_back(text[i]);
    }
    const int exponent = std::stoi(text.substr(e + 1));
    // The decimal point stands after `point` digits.
    const int point = exponent + 1;
    std::string out;
    // For 0.05 the text is "5e-02", so `point` is -1 and one zero goes between "0." and "5".
    if (point <= 0) {
        out = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (static_cast<std::size_t>(point) >= digits.size()) {
        // For 300 the digits are "3" and `point` is 3, so two zeros are appended.
        out = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    } else {
        out = digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
    }
    return negative ? "-" + out : out;
}

float read_scale_weight(const ScaleEnvironment& env, SerialPort& port) {
    const auto deadline = Clock::now() + env.timings.weighing_bound;
    for (;;) {
        // The request is sent again each round, as one request is expected to bring one reply.
        send_request(port, kWeightRequestHex);
        // Gives the reply time to arrive, since read_reply() takes what is there in one read and
        // does not wait for the rest.
        std::this_thread::sleep_for(env.timings.reply_wait);
        std::string reply;
        try {
            reply = read_reply(port);
        } catch (const SerialError& e) {
            const std::string text = std::string("Failed to read from serial port: ") + e.what();
            debug_line(env, text);
            throw std::runtime_error(text);
        }
        // Invalid UTF-8 ends the weighing at once, as a failed read does; only valid text without
        // a weight leads to another round.
        check_reply_text(reply);
        if (const auto weight = parse_weight_reply(reply)) {
            env.console("Weight: " + format_weight(*weight));
            return *weight;
        }
        // Checked after a round, so at least one request is made and a weight arriving late in the
        // last round still counts.
        if (Clock::now() >= deadline) throw std::runtime_error(weighing_bound_text(env.timings.weighing_bound));
    }
}

float get_scale_weight(const ScaleEnvironment& env, bool check_removed) {
    if (env.development()) {
        std::this_thread::sleep_for(env.timings.simulation);
        // The simulation reports an empty scale when asked about removal, and a load of 300
        // otherwise.
        return check_removed ? 0.0f : 300.0f;
    }
    SerialPort port = open_scale_communication(env);
    return read_scale_weight(env, port);
}

float tare_scale(const ScaleEnvironment& env) {
    if (env.development()) {
        std::this_thread::sleep_for(env.timings.simulation);
        return 0.0f;
    }
    SerialPort port = open_scale_communication(env);
    send_request(port, kTareRequestHex);
    std::this_thread::sleep_for(env.timings.reply_wait);
    std::string reply;
    try {
        reply = read_reply(port);
    } catch (const SerialError& e) {
        throw std::runtime_error(std::string("Failed to read from serial port: ") + e.what());
    }
    check_reply_text(reply);
    // Strips the buffer's zero padding, without which the comparison with "OK" would fail. A reply
    // of zeros alone becomes empty and is refused.
    const auto end = reply.find_last_not_of('\0');
    const std::string answer = end == std::string::npos ? std::string() : reply.substr(0, end + 1);
    if (answer != "OK") throw std::runtime_error("Failed to tare scale, response: " + answer);
    std::this_thread::sleep_for(env.timings.reply_wait);
    // The returned value is a fresh reading taken after the tare, not an assumed zero.
    return read_scale_weight(env, port);
}

}  // namespace quorvel
