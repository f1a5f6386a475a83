#pragma once
// Reading of a flat record (texts, optional texts, booleans) from a JSON object or array, by the
// same rules whether it comes as a command argument or as one line of text: unknown keys skipped,
// exact key match, a field given twice refused, the first problem in document order reported,
// missing required fields named in field order.

#include "quorvel/shell/json.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvel::json_record {

enum class FieldType { text, optional_text, boolean };

struct FieldSpec {
    std::string_view key;
    FieldType type;
};

struct RecordShape {
    std::string_view name;  // "Printer": the reader's texts say "struct Printer"
    std::span<const FieldSpec> fields;
};

// One field as read: none (an absent or null optional text), a text or a boolean.
using FieldValue = std::variant<std::monostate, std::string, bool>;

// The fields in the shape's order. Both throw shell::DecodeError with the reader's text; the text
// reading ends its texts with " at line <l> column <c>".
std::vector<FieldValue> read_record(const RecordShape& shape, const shell::Json& value);
std::vector<FieldValue> read_record_text(const RecordShape& shape, std::string_view text);

std::string take_text(FieldValue& value);
std::optional<std::string> take_optional_text(FieldValue& value);
bool take_bool(const FieldValue& value);

}  // namespace quorvel::json_record
