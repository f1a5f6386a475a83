/*
 * Reads a flat record into one value per field, in the order of its shape, from either an already
 * parsed JSON value or raw text. Both ways collect into the same helper, which finds the field for
 * a key, refuses repeats, converts values and reports gaps. For object input a field is claimed
 * before it is set, and completeness is checked once the object has ended. The text way also
 * catches the errors of conversion and bookkeeping, which have no position, and raises them again
 * through the reader to add line and column. The take functions at the end move the single values
 * out for the caller.
 */
#include "record_reader.hpp"

#include "json_text.hpp"
#include "quorvel/shell/json_reader.hpp"

namespace quorvel::json_record {

namespace {

std::string struct_name(const RecordShape& shape) { return "struct " + std::string(shape.name); }

// Null is accepted here for an optional text alone, and becomes the same empty state that an
// absent field has. For the other types the value goes to the shell reader, whose error text is
// passed on.
FieldValue convert(FieldType type, const shell::Json& value) {
    switch (type) {
        case FieldType::text:
            return shell::read_string(value);
        case FieldType::optional_text:
            if (value.is_null()) return std::monostate{};
            return shell::read_string(value);
        case FieldType::boolean:
            return shell::read_bool(value);
    }
    return std::monostate{};
}

// The fields read so far; refuses a second value for a field and names the first missing one.
class Fields {
public:
    // Every slot starts empty and unfilled. The shape is kept by reference, so it must outlive
    // this object.
    explicit Fields(const RecordShape& shape)
        : shape_(shape), values_(shape.fields.size()), filled_(shape.fields.size(), false) {}

    std::optional<std::size_t> index_of(std::string_view key) const {
        for (std::size_t i = 0; i < shape_.fields.size(); ++i)
            if (shape_.fields[i].key == key) return i;
        return std::nullopt;
    }
    // Throws when the field already has a value (null included).
    void claim(std::size_t i) {
        // Kept apart from setting the value so that the text reader can refuse a repeated key
        // before it reads the second value. The separate flag is needed because a null optional
        // text looks just like an untouched slot.
        if (filled_[i]) throw shell::DecodeError("duplicate field `" + std::string(shape_.fields[i].key) + "`");
        filled_[i] = true;
    }
    void set(std::size_t i, const shell::Json& value) { values_[i] = convert(shape_.fields[i].type, value); }
    // Runs in field order, so with several gaps the first in the shape is named. An absent
    // optional text is no gap and stays empty.
    void check_complete() const {
        for (std::size_t i = 0; i < shape_.fields.size(); ++i)
            if (!filled_[i] && shape_.fields[i].type != FieldType::optional_text)
                throw shell::DecodeError("missing field `" + std::string(shape_.fields[i].key) + "`");
    }
    // With a shape of three fields and an array of one element, the text says "invalid length 1"
    // and "with 3 elements".
    [[noreturn]] void fail_length(std::size_t n) const {
        throw shell::DecodeError("invalid length " + std::to_string(n) + ", expected " + struct_name(shape_) +
                                 " with " + std::to_string(shape_.fields.size()) + " elements");
    }
    // Moves the values out, so it must be the last call on the object.
    std::vector<FieldValue> take() { return std::move(values_); }

private:
    const RecordShape& shape_;
    std::vector<FieldValue> values_;
    std::vector<bool> filled_;
};

// Text form: one field's value, at the reader's position.
void read_field_text(json_text::TextReader& reader, Fields& fields, std::size_t i, FieldType type) {
    // Only looks at the byte, so an opening bracket is still unconsumed when the refusal below is
    // placed.
    const auto c = reader.peek_after_blanks();
    if (c == '{' || c == '[') {
        // No field of a record is a map or a list: refused before the value is read.
        try {
            // An empty container of the same kind is enough to obtain the type error, as the
            // contents do not matter for its text.
            convert(type, *c == '{' ? shell::Json::object() : shell::Json::array());
        } catch (const shell::DecodeError& e) {
            reader.fail_here(e.what());
        }
    }
    // Stays outside the try block: a syntax error from the reader already carries its position and
    // would otherwise get a second one.
    const shell::Json value = reader.read_value();
    try {
        fields.set(i, value);
    } catch (const shell::DecodeError& e) {
        reader.fail_here(e.what());
    }
}

std::vector<FieldValue> read_object_text(const RecordShape& shape, json_text::TextReader& reader) {
    Fields fields(shape);
    reader.eat();  // {
    // Tells the first member, which needs no comma before it, from the later ones, which do.
    bool first = true;
    for (;;) {
        auto c = reader.peek_after_blanks();
        if (c == '}') break;
        if (!c) reader.fail_at_peek("EOF while parsing an object");
        if (!first) {
            if (*c != ',') reader.fail_at_peek("expected `,` or `}`");
            reader.eat();
            c = reader.peek_after_blanks();
            if (c == '}') reader.fail_at_peek("trailing comma");
            if (!c) reader.fail_at_peek("EOF while parsing a value");
        }
        first = false;
        if (*c != '"') reader.fail_at_peek("key must be a string");
        const std::string key = reader.read_string();
        const auto index = fields.index_of(key);
        if (index) {
            try {
                fields.claim(*index);
            } catch (const shell::DecodeError& e) {
                // Called only to move past blanks, so that the error is placed just before the
                // byte that follows them, normally the colon.
                reader.peek_after_blanks();
                reader.fail_here(e.what());
            }
        }
        c = reader.peek_after_blanks();
        if (!c) reader.fail_at_peek("EOF while parsing an object");
        if (*c != ':') reader.fail_at_peek("expected `:`");
        reader.eat();
        // The value of an unknown key is still read in full, both to bring the reader to the next
        // comma or brace and to report syntax errors inside it.
        if (index)
            read_field_text(reader, fields, *index, shape.fields[*index].type);
        else
            reader.read_value();
    }
    reader.eat();  // }
    try {
        // The closing brace is already consumed, so a missing field is reported at that brace.
        fields.check_complete();
    } catch (const shell::DecodeError& e) {
        reader.fail_here(e.what());
    }
    return fields.take();
}

// Here the position in the array picks the field. Each index is visited once and a short array
// fails inside the loop, so neither claiming nor the completeness check is needed.
std::vector<FieldValue> read_array_text(const RecordShape& shape, json_text::TextReader& reader) {
    Fields fields(shape);
    reader.eat();  // [
    const std::size_t count = shape.fields.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto c = reader.peek_after_blanks();
        // The array ended before field i, so i is also the number of elements found. Both calls
        // below throw, so the loop does not go on from here.
        if (c == ']') {
            reader.eat();
            try {
                fields.fail_length(i);
            } catch (const shell::DecodeError& e) {
                reader.fail_here(e.what());
            }
        }
        if (!c) reader.fail_at_peek("EOF while parsing a list");
        if (i > 0) {
            if (*c != ',') reader.fail_at_peek("expected `,` or `]`");
            reader.eat();
            c = reader.peek_after_blanks();
            if (c == ']') reader.fail_at_peek("trailing comma");
            if (!c) reader.fail_at_peek("EOF while parsing a value");
        }
        read_field_text(reader, fields, i, shape.fields[i].type);
    }
    const auto c = reader.peek_after_blanks();
    if (!c) reader.fail_at_peek("EOF while parsing a list");
    // All fields are read, so a comma is wrong either way; the byte after it decides between a
    // trailing comma and a surplus element.
    if (*c == ',') {
        reader.eat();
        if (reader.peek_after_blanks() == ']') reader.fail_at_peek("trailing comma");
        reader.fail_at_peek("trailing characters");
    }
    if (*c != ']') reader.fail_at_peek("trailing characters");
    reader.eat();
    return fields.take();
}

}  // namespace

std::vector<FieldValue> read_record(const RecordShape& shape, const shell::Json& value) {
    Fields fields(shape);
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            const auto index = fields.index_of(key);
            if (!index) continue;
            fields.claim(*index);
            fields.set(*index, member);
        }
        fields.check_complete();
        return fields.take();
    }
    if (value.is_array()) {
        const std::size_t count = shape.fields.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Reached when the array is shorter than the shape, before the missing element is
            // accessed.
            if (i == value.size()) fields.fail_length(i);
            fields.claim(i);
            fields.set(i, value[i]);
        }
        // Checked after the loop, so an element that does not convert is reported before the
        // surplus length.
        if (value.size() > count)
            throw shell::DecodeError("invalid length " + std::to_string(value.size()) +
                                     ", expected fewer elements in array");
        return fields.take();
    }
    shell::throw_invalid_type(value, struct_name(shape));
}

std::vector<FieldValue> read_record_text(const RecordShape& shape, std::string_view text) {
    json_text::TextReader reader(text);
    const auto c = reader.peek_after_blanks();
    std::vector<FieldValue> out;
    if (c == '{') {
        out = read_object_text(shape, reader);
    } else if (c == '[') {
        out = read_array_text(shape, reader);
    } else {
        // Neither an object nor an array: the value is read first, so that broken syntax or an
        // empty text is reported as such and only a well-formed value gets the type error.
        const shell::Json value = reader.read_value();
        try {
            shell::throw_invalid_type(value, struct_name(shape));
        } catch (const shell::DecodeError& e) {
            reader.fail_here(e.what());
        }
    }
    // One text holds one record; after it only blanks may follow.
    if (reader.peek_after_blanks()) reader.fail_at_peek("trailing characters");
    return out;
}

// For required texts: std::get throws when the slot holds anything but a string. The text is moved
// out, so take each slot once.
std::string take_text(FieldValue& value) { return std::move(std::get<std::string>(value)); }

std::optional<std::string> take_optional_text(FieldValue& value) {
    if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
    return std::nullopt;
}

bool take_bool(const FieldValue& value) { return std::get<bool>(value); }

}  // namespace quorvel::json_record
