// The two records as the page and the printer query hand them over: every reading rule against the
// exact text the reader gives.

#include "quorvel/core-print/printer/printer.hpp"
#include "quorvel/core-print/wristband/wristband_params.hpp"
#include "quorvel/shell/json_reader.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <variant>

namespace quorvel {
namespace {

// Test names from the cases' descriptions.
template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    // GoogleTest accepts letters, digits and underscores in these names, so anything else becomes
    // an underscore: "id twice" turns into id_twice. Descriptions in one table must therefore
    // still differ after this replacement, or the names clash.
    std::string name;
    // The cast matters for bytes above 127: passing a negative char to isalnum is undefined.
    for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

using json = nlohmann::ordered_json;

const Printer kZebra{"USB001", "Zebra", std::nullopt, true, false, "KIOSK-1"};
// Comes without braces so that a case can append further keys before closing the object. It is 82
// bytes long, which the expected columns rely on: with both braces and a blank, the stray x after
// the object is at column 86.
const std::string kZebraKeys = R"("id":"USB001","name":"Zebra","isShared":true,"isNetwork":false,"address":"KIOSK-1")";

// Holds either the record or the error text, so one comparison serves both kinds of case. A read
// that succeeds where an error is expected holds the other alternative and compares unequal.
template <class T>
using ReadResult = std::variant<T, std::string>;

// Turns a DecodeError into its text and lets any other exception escape, which fails the test.
// Callers name T explicitly because it cannot be deduced from a lambda through std::function.
template <class T>
ReadResult<T> attempt(const std::function<T()>& read) {
    try {
        return read();
    } catch (const shell::DecodeError& e) {
        return std::string(e.what());
    }
}

struct TextCase {
    const char* what;
    std::string line;
    ReadResult<Printer> want;
};

class PrinterTextLine : public ::testing::TestWithParam<TextCase> {};

TEST_P(PrinterTextLine, ReadsOrFailsWithTheReadersText) {
    const auto& c = GetParam();
    EXPECT_EQ(attempt<Printer>([&] { return read_printer_text(c.line); }), c.want) << c.what << ": " << c.line;
}

// Changes nothing but the share name, so a case can tell an empty text from no share at all.
Printer with_share(std::optional<std::string> share) {
    Printer p = kZebra;
    p.share_name = std::move(share);
    return p;
}

// Columns count bytes from 1, and 0 means nothing was read. Reading stops at the first fault:
// "boolean as text" lacks two more keys, yet the wrong type is reported, at column 47 where "true"
// ends. Missing keys are noticed at the closing brace and named in field order, so id comes before
// address. A repeated key is reported at the end of its second name, column 14 in "id twice", even
// if the first value was null. A map is reported at column 6, before its opening brace is
// consumed.
INSTANTIATE_TEST_SUITE_P(
    Table, PrinterTextLine,
    ::testing::Values(
        TextCase{"all six keys", "{" + kZebraKeys + R"(,"shareName":"ZB"})", with_share("ZB")},
        TextCase{
            "any order, unknown keys of any kind, blanks around",
            R"(  {"address":"KIOSK-1","Name":5,"x":{"a":[1,-2.5e3,{"b":null}],"c":"\u00e7\"}"},"isNetwork":false,"isShared":true,"name":"Zebra","id":"USB001"}  )",
            kZebra},
        TextCase{"shareName null is none", "{" + kZebraKeys + R"(,"shareName":null})", kZebra},
        TextCase{"empty shareName is a text", "{" + kZebraKeys + R"(,"shareName":""})", with_share("")},
        TextCase{"array form, third null", R"(["USB001","Zebra",null,true,false,"KIOSK-1"])", kZebra},
        TextCase{"boolean as text", R"({"id":"USB001","name":"Zebra","isShared":"true"})",
                 std::string("invalid type: string \"true\", expected a boolean at line 1 column 47")},
        TextCase{"address missing", R"({"id":"USB001","name":"Zebra","isShared":true,"isNetwork":false})",
                 std::string("missing field `address` at line 1 column 64")},
        TextCase{"id and address missing: id named", R"({"name":"Zebra","isShared":true,"isNetwork":false})",
                 std::string("missing field `id` at line 1 column 50")},
        TextCase{"address null", R"({"address":null})",
                 std::string("invalid type: null, expected a string at line 1 column 15")},
        TextCase{"id twice", R"({"id":"a","id":"b"})", std::string("duplicate field `id` at line 1 column 14")},
        TextCase{"shareName twice, first null", R"({"shareName":null,"shareName":"x"})",
                 std::string("duplicate field `shareName` at line 1 column 29")},
        TextCase{"number for a text", R"({"id":1})",
                 std::string("invalid type: integer `1`, expected a string at line 1 column 7")},
        TextCase{"map for a text", R"({"id":{"a":1}})",
                 std::string("invalid type: map, expected a string at line 1 column 6")},
        TextCase{"five elements", R"(["USB001","Zebra",null,true,false])",
                 std::string("invalid length 5, expected struct Printer with 6 elements at line 1 column 34")},
        TextCase{"seven elements", R"(["USB001","Zebra",null,true,false,"KIOSK-1",1])",
                 std::string("trailing characters at line 1 column 45")},
        TextCase{"a string alone", R"("Zebra")",
                 std::string("invalid type: string \"Zebra\", expected struct Printer at line 1 column 7")},
        TextCase{"a string alone, not UTF-8", "\"Zebr\xc3\"",
                 std::string("invalid type: string \"Zebr\xef\xbf\xbd\", expected struct Printer at line 1 column 7")},
        TextCase{"an empty line", "", std::string("EOF while parsing a value at line 1 column 0")},
        TextCase{"a blank line", "   ", std::string("EOF while parsing a value at line 1 column 3")},
        TextCase{"missing comma", R"({"id":"a" "name":"b"})", std::string("expected `,` or `}` at line 1 column 11")},
        TextCase{"cut short", R"({"id":"a")", std::string("EOF while parsing an object at line 1 column 9")},
        TextCase{"cut inside a text", R"({"id":"a)", std::string("EOF while parsing a string at line 1 column 8")},
        TextCase{"trailing comma", R"({"id":"a",})", std::string("trailing comma at line 1 column 11")},
        TextCase{"text after the object", "{" + kZebraKeys + "} x",
                 std::string("trailing characters at line 1 column 86")},
        TextCase{"bad literal in an unknown key", R"({"other":nul})",
                 std::string("expected ident at line 1 column 13")},
        TextCase{"key not a text", R"({id:"a"})", std::string("key must be a string at line 1 column 2")}),
    case_name<TextCase>);

// The input is an already parsed value, as a page's argument would be. It has no text positions
// left, so the expected messages match those of the text reader without the "at line" ending.
struct ValueCase {
    const char* what;
    json value;
    ReadResult<Printer> want;
};

class PrinterArgument : public ::testing::TestWithParam<ValueCase> {};

TEST_P(PrinterArgument, ReadsOrFailsWithoutPosition) {
    const auto& c = GetParam();
    EXPECT_EQ(attempt<Printer>([&] { return decode_printer_argument(c.value); }), c.want) << c.what;
}

// Too many elements read differently here: a parsed array knows its length and reports 7, while
// the text reader takes six elements and then complains about trailing characters. Too few
// elements give the same message in both.
INSTANTIATE_TEST_SUITE_P(
    Table, PrinterArgument,
    ::testing::Values(
        ValueCase{"object", json::parse("{" + kZebraKeys + R"(,"extra":[1,{}]})"), kZebra},
        ValueCase{"array, third null", json::parse(R"(["USB001","Zebra",null,true,false,"KIOSK-1"])"), kZebra},
        ValueCase{"the name alone", "Zebra", std::string("invalid type: string \"Zebra\", expected struct Printer")},
        ValueCase{"null", nullptr, std::string("invalid type: null, expected struct Printer")},
        ValueCase{"boolean as text",
                  json::parse(R"({"id":"a","name":"b","isShared":"true","isNetwork":false,"address":"c"})"),
                  std::string("invalid type: string \"true\", expected a boolean")},
        ValueCase{"address null",
                  json::parse(R"({"id":"a","name":"b","isShared":true,"isNetwork":false,"address":null})"),
                  std::string("invalid type: null, expected a string")},
        ValueCase{"address missing", json::parse(R"({"id":"a","name":"b","isShared":true,"isNetwork":false})"),
                  std::string("missing field `address`")},
        ValueCase{"five elements", json::parse(R"(["a","b",null,true,false])"),
                  std::string("invalid length 5, expected struct Printer with 6 elements")},
        ValueCase{"seven elements", json::parse(R"(["a","b",null,true,false,"c",1])"),
                  std::string("invalid length 7, expected fewer elements in array")}),
    case_name<ValueCase>);

TEST(PrinterRecord, IsWrittenWithSixKeysInOrderAndReadsBack) {
    // The input leaves shareName out, yet the written form must contain it as null. The comparison
    // is on the dumped text because that also fixes the key order, which comparing fields would
    // not.
    const json printer = json::parse("{" + kZebraKeys + "}");
    const auto written = to_json(decode_printer_argument(printer));
    EXPECT_EQ(
        written.dump(),
        R"({"id":"USB001","name":"Zebra","shareName":null,"isShared":true,"isNetwork":false,"address":"KIOSK-1"})");
    // An empty share name must stay an empty text and not turn into null, or writing and reading
    // back would lose the difference.
    EXPECT_EQ(to_json(with_share("")).dump().find(R"("shareName":"")") != std::string::npos, true);
    // Goes through text once more, so the null that was written has to read back as no share name.
    EXPECT_EQ(decode_printer_argument(json::parse(written.dump())), kZebra);
}

// Has the three optional fields, fourth, fifth and seventh in order, unset. Cases that omit those
// keys and cases that give them as null both expect this same record.
const WristBandParams kPatient{"Ana Souza",  "Olho direito", "Catarata",   std::nullopt,
                               std::nullopt, "01/02/1950",   std::nullopt, "P123"};

struct WristbandCase {
    const char* what;
    json value;
    ReadResult<WristBandParams> want;
};

class WristbandArgument : public ::testing::TestWithParam<WristbandCase> {};

TEST_P(WristbandArgument, ReadsOrFails) {
    const auto& c = GetParam();
    EXPECT_EQ(attempt<WristBandParams>([&] { return decode_wristband_params_argument(c.value); }), c.want) << c.what;
}

// Sets the observation to an empty text on purpose: it must arrive as a value, distinct from the
// unset one in kPatient.
WristBandParams with_optionals() {
    WristBandParams p = kPatient;
    p.surgery_type_obs_label = "Lente";
    p.surgery_type_obs_value = "+21";
    p.observation = "";
    return p;
}

// With both name and qrCode missing, name is reported, since fields are checked in record order
// and not in the order of the input. Null is accepted for the optional fields but not for birth,
// which gives a type error. In the array form, position decides the field, so unset optionals need
// a null to hold their place: the seven-element row ends before qrCode and fails on its length,
// not on a missing field.
INSTANTIATE_TEST_SUITE_P(
    Table, WristbandArgument,
    ::testing::Values(
        WristbandCase{
            "required keys only, in any order, unknown keys",
            json::parse(
                R"({"qrCode":"P123","birth":"01/02/1950","x":[{}],"surgeryTypeName":"Catarata","eye":"Olho direito","name":"Ana Souza"})"),
            kPatient},
        WristbandCase{
            "optionals null",
            json::parse(
                R"({"name":"Ana Souza","eye":"Olho direito","surgeryTypeName":"Catarata","surgeryTypeObsLabel":null,"surgeryTypeObsValue":null,"birth":"01/02/1950","observation":null,"qrCode":"P123"})"),
            kPatient},
        WristbandCase{
            "optionals given",
            json::parse(
                R"({"name":"Ana Souza","eye":"Olho direito","surgeryTypeName":"Catarata","surgeryTypeObsLabel":"Lente","surgeryTypeObsValue":"+21","birth":"01/02/1950","observation":"","qrCode":"P123"})"),
            with_optionals()},
        WristbandCase{"qrCode missing", json::parse(R"({"name":"a","eye":"b","surgeryTypeName":"c","birth":"d"})"),
                      std::string("missing field `qrCode`")},
        WristbandCase{"name and qrCode missing", json::parse(R"({"eye":"b","surgeryTypeName":"c","birth":"d"})"),
                      std::string("missing field `name`")},
        WristbandCase{"birth null",
                      json::parse(R"({"name":"a","eye":"b","surgeryTypeName":"c","birth":null,"qrCode":"e"})"),
                      std::string("invalid type: null, expected a string")},
        WristbandCase{"eye a number",
                      json::parse(R"({"name":"a","eye":3,"surgeryTypeName":"c","birth":"d","qrCode":"e"})"),
                      std::string("invalid type: integer `3`, expected a string")},
        WristbandCase{"array of eight",
                      json::parse(R"(["Ana Souza","Olho direito","Catarata",null,null,"01/02/1950",null,"P123"])"),
                      kPatient},
        WristbandCase{"array of seven", json::parse(R"(["a","b","c",null,null,"d",null])"),
                      std::string("invalid length 7, expected struct WristBandParams with 8 elements")},
        WristbandCase{"array of nine", json::parse(R"(["a","b","c",null,null,"d",null,"e","f"])"),
                      std::string("invalid length 9, expected fewer elements in array")},
        WristbandCase{"a string", "Ana", std::string("invalid type: string \"Ana\", expected struct WristBandParams")}),
    case_name<WristbandCase>);

}  // namespace
}  // namespace quorvel
