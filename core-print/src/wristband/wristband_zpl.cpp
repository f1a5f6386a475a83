/*
 * Builds the ZPL text of a patient wristband by putting prepared values into the placeholders of a
 * label template. Plain values are upper-cased and cleared of ZPL command characters, while the
 * two optional lines arrive as complete field commands or as nothing. The result depends only on
 * the parameters and the template.
 */
#include "quorvel/core-print/wristband/wristband_zpl.hpp"

#include "quorvel/shell/text/utf8.hpp"
#include "text/upper_case.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace quorvel {

namespace {

constexpr std::size_t kNameLimit = 24;
constexpr std::string_view kEllipsis = "...";
// Select UTF-8 for the field data, right after the label's start.
constexpr std::string_view kLabelStart = "^XA";
constexpr std::string_view kUtf8 = "^CI28";

// Field data may neither end a field nor start a command.
std::string field_safe(std::string text) {
    // Both characters are ASCII and each becomes one space, so "A^B" turns into "A B" and
    // multi-byte UTF-8 characters stay whole.
    std::replace(text.begin(), text.end(), '^', ' ');
    std::replace(text.begin(), text.end(), '~', ' ');
    return text;
}

std::string upper_safe(std::string_view value) { return field_safe(text::to_upper(value)); }

}  // namespace

std::string format_patient_name(std::string_view name) {
    // Upper-casing comes before counting because it can lengthen the text: "ß" counts once before
    // and twice after.
    const std::string upper = text::to_upper(text::trim(name));
    if (text::char_count(upper) <= kNameLimit) return upper;
    // A longer name keeps 24 - 3 = 21 characters and gets the dots. Trimming the cut end avoids a
    // space before the dots, so the result may be shorter than 24.
    return text::trim_end(text::first_chars(upper, kNameLimit - kEllipsis.size())) + std::string(kEllipsis);
}

std::string observation_line(const std::optional<std::string>& observation) {
    if (!observation) return {};
    const std::string trimmed = text::trim(*observation);
    if (trimmed.empty()) return {};
    return "^FO30,1150^A0R,25,25^FDOBS.: " + upper_safe(trimmed) + "^FS";
}

std::string surgery_type_obs_line(const std::optional<std::string>& label, const std::optional<std::string>& value) {
    if (!label || !value || label->empty() || value->empty()) return {};
    return "^FO40,610^A0R,25,25^FD" + upper_safe(*label) + ": " + upper_safe(*value) + "^FS";
}

std::string fill_wristband_placeholder(std::string_view, std::string_view value) { return upper_safe(value); }

std::string build_wristband_zpl(const WristBandParams& p) {
    // The two optional lines skip fill_wristband_placeholder because they already hold ZPL
    // commands, whose carets it would blank. Their variable parts were cleaned when the lines were
    // built.
    const std::array<std::pair<std::string_view, std::string>, 7> values{{
        {"{NAME}", fill_wristband_placeholder("{NAME}", format_patient_name(p.name))},
        {"{EYE}", fill_wristband_placeholder("{EYE}", p.eye)},
        {"{SURGERY_TYPE_NAME}", fill_wristband_placeholder("{SURGERY_TYPE_NAME}", p.surgery_type_name)},
        {"{SURGERY_TYPE_OBS_LINE}", surgery_type_obs_line(p.surgery_type_obs_label, p.surgery_type_obs_value)},
        {"{BIRTH}", fill_wristband_placeholder("{BIRTH}", p.birth)},
        {"{OBSERVATION_LINE}", observation_line(p.observation)},
        {"{QR_CODE}", fill_wristband_placeholder("{QR_CODE}", p.qr_code)},
    }};
    // One pass over the template: the values themselves are never searched for placeholders.
    std::string out;
    out.reserve(WRISTBAND_TEMPLATE.size() + 256);
    std::size_t at = 0;
    while (at < WRISTBAND_TEMPLATE.size()) {
        // Finds the placeholder that comes first at or after `at`. npos is the largest value, so a
        // placeholder that is not found can't win the comparison.
        std::size_t next = std::string_view::npos;
        const std::pair<std::string_view, std::string>* hit = nullptr;
        for (const auto& entry : values) {
            const auto found = WRISTBAND_TEMPLATE.find(entry.first, at);
            if (found < next) {
                next = found;
                hit = &entry;
            }
        }
        if (!hit) {
            out.append(WRISTBAND_TEMPLATE.substr(at));
            break;
        }
        out.append(WRISTBAND_TEMPLATE.substr(at, next - at));
        out.append(hit->second);
        at = next + hit->first.size();
    }
    // Relies on the template beginning with "^XA": the encoding command goes in at byte 3.
    out.insert(kLabelStart.size(), kUtf8);
    return out;
}

}  // namespace quorvel
