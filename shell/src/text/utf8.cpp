/*
 * Checks, repairs, trims and counts UTF-8 text, with one decoder behind all of it. decode_at reads
 * one step at a byte index, and the public functions walk the text by adding that step's length,
 * which is at least 1 even for bad bytes, so the loops end. They differ in what they do with a bad
 * step: report it, replace it, or take it as one character that is not white space.
 */
#include "quorvel/shell/text/utf8.hpp"

#include <algorithm>
#include <array>

namespace quorvel::text {

namespace {

// One step of decoding at a byte index: the scalar, or the maximal bad subpart when there is none.
struct Step {
    char32_t code = 0;
    std::size_t length = 0;  // bytes this step covers
    bool valid = false;
    bool truncated = false;  // the text ended inside the sequence
};

// The caller must keep i below text.size(), as the lead byte is read unchecked. For E2 82 AC, need
// is 2 and the code grows from 0x2 to 0x82 to 0x20AC.
Step decode_at(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return {lead, 1, true, false};
    std::size_t need = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        code = lead & 0x0Fu;
        if (lead == 0xE0) lo = 0xA0;  // no overlong forms
        if (lead == 0xED) hi = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        code = lead & 0x07u;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return {0, 1, false, false};
    }
    for (std::size_t k = 1; k <= need; ++k) {
        if (i + k >= text.size()) return {0, k, false, true};
        const unsigned char c = byte(i + k);
        const bool ok = k == 1 ? (c >= lo && c <= hi) : (c >= 0x80 && c <= 0xBF);
        // The k bytes before the bad one form the step, and the bad byte is left to be read as a
        // new lead: E2 82 41 gives a bad step of 2 bytes, then the letter A.
        if (!ok) return {0, k, false, false};
        code = (code << 6) | (c & 0x3Fu);
    }
    return {code, need + 1, true, false};
}

// Unicode's White_Space property (a stable set).
bool is_white_space(char32_t c) {
    static constexpr std::array<char32_t, 10> singles = {0x20,   0x85,   0xA0,   0x1680, 0x2028,
                                                         0x2029, 0x202F, 0x205F, 0x3000, 0x0B};
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x2000 && c <= 0x200A) ||
           std::find(singles.begin(), singles.end(), c) != singles.end();
}

// Sets length whatever the answer is, because the callers advance by it.
bool white_at(std::string_view text, std::size_t i, std::size_t& length) {
    const Step step = decode_at(text, i);
    length = step.length;
    return step.valid && is_white_space(step.code);
}

}  // namespace

std::optional<Utf8Fault> find_utf8_fault(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Step step = decode_at(text, i);
        // A length of 0 marks text that ended early, where further bytes could still complete the
        // sequence.
        if (!step.valid) return Utf8Fault{i, step.truncated ? 0 : step.length};
        i += step.length;
    }
    return std::nullopt;
}

bool is_valid_utf8(std::string_view text) { return !find_utf8_fault(text); }

std::string describe(const Utf8Fault& fault) {
    if (fault.length == 0) return "incomplete utf-8 byte sequence from index " + std::to_string(fault.index);
    return "invalid utf-8 sequence of " + std::to_string(fault.length) + " bytes from index " +
           std::to_string(fault.index);
}

std::string utf8_lossy(std::string_view bytes) {
    std::string out;
    // Only a first estimate: a single bad byte grows to the three bytes of U+FFFD.
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const Step step = decode_at(bytes, i);
        if (step.valid)
            out.append(bytes.substr(i, step.length));
        else
            out += "\xEF\xBF\xBD";
        i += step.length;
    }
    return out;
}

std::string trim_end(std::string_view utf8) {
    // Moves past each step that is not white space, so text of white space alone leaves it 0.
    std::size_t end = 0;
    for (std::size_t i = 0, length = 0; i < utf8.size(); i += length) {
        if (!white_at(utf8, i, length)) end = i + length;
    }
    return std::string(utf8.substr(0, end));
}

std::string trim(std::string_view utf8) {
    std::size_t start = 0;
    for (std::size_t length = 0; start < utf8.size() && white_at(utf8, start, length);) start += length;
    return trim_end(utf8.substr(start));
}

// A bad step counts as one, which matches the single U+FFFD that utf8_lossy puts in its place.
std::size_t char_count(std::string_view utf8) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size(); ++n) i += decode_at(utf8, i).length;
    return n;
}

std::string first_chars(std::string_view utf8, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < utf8.size(); ++n) i += decode_at(utf8, i).length;
    return std::string(utf8.substr(0, i));
}

}  // namespace quorvel::text
