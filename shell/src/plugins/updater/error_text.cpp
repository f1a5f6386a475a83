#include "error_text.hpp"

namespace quorvel::shell {

std::string shown(std::string_view text, std::size_t max) {
    std::string line = one_line(text);
    if (line.size() > max) {
        std::size_t cut = max;
        // Never split a UTF-8 sequence.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        line.resize(cut);
        line += "…";
    }
    return "\"" + line + "\"";
}

}  // namespace quorvel::shell
