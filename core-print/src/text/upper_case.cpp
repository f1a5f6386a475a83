/*
 * Upper-cases UTF-8 text by way of UTF-16, the form ICU's case mapping works on. The input is
 * repaired first, and that repaired text is returned with its case unchanged if the mapping or the
 * conversion back fails.
 */
#include "upper_case.hpp"

#include "quorvel/shell/text/utf8.hpp"

#include <unicode/ustring.h>

#include <cstdint>
#include <vector>

namespace quorvel::text {

std::string to_upper(std::string_view utf8) {
    const std::string valid = utf8_lossy(utf8);
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t wide_length = 0;
    // This call only measures: without a buffer it sets wide_length and leaves an overflow status.
    // The status must be cleared before the next call, because ICU functions do nothing when
    // handed a failure.
    u_strFromUTF8(nullptr, 0, &wide_length, valid.data(), static_cast<std::int32_t>(valid.size()), &status);
    std::vector<UChar> wide(static_cast<std::size_t>(wide_length) + 1);
    status = U_ZERO_ERROR;
    u_strFromUTF8(wide.data(), static_cast<std::int32_t>(wide.size()), &wide_length, valid.data(),
                  static_cast<std::int32_t>(valid.size()), &status);
    // Upper-casing may lengthen the text ("ß" gives "SS"): at most three units for one.
    std::vector<UChar> upper(static_cast<std::size_t>(wide_length) * 3 + 1);
    status = U_ZERO_ERROR;
    const std::int32_t upper_length =
        u_strToUpper(upper.data(), static_cast<std::int32_t>(upper.size()), wide.data(), wide_length, "", &status);
    if (U_FAILURE(status)) return valid;
    // One UTF-16 unit needs at most three UTF-8 bytes.
    std::string out(static_cast<std::size_t>(upper_length) * 3 + 1, '\0');
    std::int32_t out_length = 0;
    status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), static_cast<std::int32_t>(out.size()), &out_length, upper.data(), upper_length, &status);
    if (U_FAILURE(status)) return valid;
    out.resize(static_cast<std::size_t>(out_length));
    return out;
}

}  // namespace quorvel::text
