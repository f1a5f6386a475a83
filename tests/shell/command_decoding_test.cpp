// The bridge's argument decoding through the real dispatcher: texts the page receives.

#include "lib/command_dispatcher.hpp"
#include "quorvel/lib/run_application.hpp"
#include "quorvel/shell/page_policy.hpp"
#include "test_app.hpp"

#include <gtest/gtest.h>

namespace {

using json = nlohmann::ordered_json;
using quorvel::testing::RunningApp;

// A record with every member well typed, so that cases using it get past the printer and fail on a
// later argument.
const json kPrinter = {{"id", "1"},        {"name", "Zebra"},    {"shareName", "ZEBRA"},
                       {"isShared", true}, {"isNetwork", false}, {"address", "PC01"}};

// Builds print_zpl arguments with one or both sizes varied. A discarded height means the key is
// left out altogether; null could not stand for that, as it is a value the page can really send.
json zpl(json width, json height = 280) {
    json args = {{"printer", kPrinter}, {"base64Image", "AAAA"}, {"labelWidth", std::move(width)}};
    if (!height.is_discarded()) args["labelHeight"] = std::move(height);
    return args;
}

// The label becomes the end of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
struct Case {
    const char* label;
    const char* command;
    json args;
    const char* error;  // exact rejection text
};

// GoogleTest finds this through the argument's namespace and prints the label in failure output,
// where it would otherwise dump the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

class Decoding : public ::testing::TestWithParam<Case> {};

TEST_P(Decoding, RejectsWithTheBridgeText) {
    RunningApp app(quorvel::make_builder());
    const Case& c = GetParam();
    const auto answer = app.call(c.command, c.args);
    // Stops here on an unexpected success and shows the value, since the error text means nothing
    // then.
    ASSERT_FALSE(answer.ok) << answer.value.dump();
    EXPECT_EQ(answer.error, c.error);
}

const std::string u32 = "an unsigned 32-bit number";

// An absent key and a null differ: the first is "missing required key", the second a type error.
// For widths, the wrong kind of number is an "invalid type", while an integer out of range is an
// "invalid value": 4294967296 is 2^32, one past the largest accepted. A number written with a
// point or exponent counts as floating point even when whole, so 5e2 is refused as `500.0`.
// Arguments are decoded in a fixed order and the first failure is reported: printer before
// labelWidth, labelWidth before labelHeight. Command names must match exactly, including case.
INSTANTIATE_TEST_SUITE_P(
    Texts, Decoding,
    ::testing::Values(
        Case{"greet_missing", "greet", json::object(),
             "invalid args `name` for command `greet`: command greet missing required key name"},
        Case{"greet_null_is_a_type_error",
             "greet",
             {{"name", nullptr}},
             "invalid args `name` for command `greet`: invalid type: null, expected a string"},
        Case{"greet_number",
             "greet",
             {{"name", 5}},
             "invalid args `name` for command `greet`: invalid type: integer `5`, expected a string"},
        Case{"greet_object",
             "greet",
             {{"name", json::object()}},
             "invalid args `name` for command `greet`: invalid type: map, expected a string"},
        Case{"width_as_text", "print_zpl", zpl("560"),
             "invalid args `labelWidth` for command `print_zpl`: invalid type: string \"560\", expected an unsigned "
             "32-bit number"},
        Case{"width_fraction", "print_zpl", zpl(560.5),
             "invalid args `labelWidth` for command `print_zpl`: invalid type: floating point `560.5`, expected an "
             "unsigned 32-bit number"},
        Case{"width_whole_float", "print_zpl", zpl(560.0),
             "invalid args `labelWidth` for command `print_zpl`: invalid type: floating point `560.0`, expected an "
             "unsigned 32-bit number"},
        Case{"width_exponent", "print_zpl", zpl(json::parse("5e2")),
             "invalid args `labelWidth` for command `print_zpl`: invalid type: floating point `500.0`, expected an "
             "unsigned 32-bit number"},
        Case{"width_negative", "print_zpl", zpl(-1),
             "invalid args `labelWidth` for command `print_zpl`: invalid value: integer `-1`, expected an unsigned "
             "32-bit number"},
        Case{"width_too_large", "print_zpl", zpl(json::parse("4294967296")),
             "invalid args `labelWidth` for command `print_zpl`: invalid value: integer `4294967296`, expected an "
             "unsigned 32-bit number"},
        Case{"width_fails_before_height_is_read", "print_zpl", zpl("560", json(json::value_t::discarded)),
             "invalid args `labelWidth` for command `print_zpl`: invalid type: string \"560\", expected an unsigned "
             "32-bit number"},
        Case{"height_checked_after_width", "print_zpl", zpl(560, json(json::value_t::discarded)),
             "invalid args `labelHeight` for command `print_zpl`: command print_zpl missing required key labelHeight"},
        Case{"printer_first_when_all_missing", "print_zpl", json::object(),
             "invalid args `printer` for command `print_zpl`: command print_zpl missing required key printer"},
        Case{"check_removed_as_text",
             "get_scale_weight",
             {{"checkRemoved", "true"}},
             "invalid args `checkRemoved` for command `get_scale_weight`: invalid type: string \"true\", expected a "
             "boolean"},
        Case{"file_path_missing", "get_temperature", json::object(),
             "invalid args `filePath` for command `get_temperature`: command get_temperature missing required key "
             "filePath"},
        Case{"print_server_wrong_type",
             "list_printers",
             {{"printServer", 1}},
             "invalid args `printServer` for command `list_printers`: invalid type: integer `1`, expected a string"},
        Case{
            "wristband_without_params",
            "print_wristband",
            {{"printer", kPrinter}},
            "invalid args `params` for command `print_wristband`: command print_wristband missing required key params"},
        Case{"capital_letter", "Greet", {{"name", "Ana"}}, "Command Greet not found"},
        Case{"hyphen", "print-zpl", json::object(), "Command print-zpl not found"}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.label); });

// A bytes payload has no keys, so the refusal comes at the first key the command looks up and
// names it.
TEST(Decoding, BytesPayloadIsRefusedNamingTheKey) {
    RunningApp app(quorvel::make_builder());
    const auto answer = app.call("greet", quorvel::shell::RawBytes{1, 2, 3});
    ASSERT_FALSE(answer.ok);
    EXPECT_EQ(answer.error,
              "invalid args `name` for command `greet`: command greet expected a value for key name but the IPC call "
              "used a bytes payload");
}

TEST(Decoding, AcceptedArgumentsReachTheBody) {
    RunningApp app(quorvel::make_builder());
    // Bounds, unknown members and an absent or null optional argument all pass decoding.
    for (const json& args : {zpl(0, 0), zpl(560, 280), zpl(json::parse("4294967295"), 1)}) {
        // 4294967295 is 2^32 - 1, the top of the range, and zero is the bottom; decoding takes
        // both.
        auto with_extra = args;
        with_extra["unknown"] = "ignored";
        with_extra["printServer"] = nullptr;
        const auto answer = app.call("print_zpl", with_extra);
        // The body may still fail, for example for want of a printer, so only a text starting with
        // "invalid args" counts against decoding. The search from position 0 matches at the start
        // alone.
        EXPECT_TRUE(answer.ok || answer.error.rfind("invalid args", 0) != 0) << answer.error;
    }
    // For an optional argument null is as good as absent, unlike the required name of greet, where
    // null is a type error.
    for (const json& args : {json::object(), json{{"checkRemoved", nullptr}}, json{{"checkRemoved", false}}}) {
        const auto answer = app.call("get_scale_weight", args);
        EXPECT_TRUE(answer.ok || answer.error.rfind("invalid args", 0) != 0) << answer.error;
    }
}

// The page's message as the web view hands it over: with two bad members in a record, the one the
// page wrote first is reported, whatever the keys' alphabetical order.
TEST(Decoding, FirstBadRecordMemberInThePagesOrderIsReported) {
    RunningApp app(quorvel::make_builder());
    struct Sent {
        const char* command;
        std::string args;
        const char* error;
    };
    // The tails hold the well-typed members, leaving each row free to place the bad ones in the
    // order it needs.
    const std::string printer_tail = R"("name":"Zebra","address":"PC01")";
    const std::string patient_tail = R"("eye":"OD","surgeryTypeName":"Cataract","birth":"01/01/1970")";
    // The first row tells the two orders apart: isShared is written before id, so the boolean is
    // reported, where a sorted reading would reach id first. The second row swaps them and the
    // report follows. In the third the printer is sound, so decoding goes on to params and stops
    // at qrCode, ahead of the null name.
    const std::vector<Sent> sent = {
        {"print_wristband",
         R"({"printer":{"isShared":"yes","id":1,)" + printer_tail + R"(,"isNetwork":false},"params":{}})",
         "invalid args `printer` for command `print_wristband`: invalid type: string \"yes\", expected a boolean"},
        {"print_wristband",
         R"({"printer":{"id":1,"isShared":"yes",)" + printer_tail + R"(,"isNetwork":false},"params":{}})",
         "invalid args `printer` for command `print_wristband`: invalid type: integer `1`, expected a string"},
        {"print_wristband",
         R"({"printer":{"id":"1","isShared":true,"isNetwork":false,)" + printer_tail +
             R"(},"params":{"qrCode":7,"name":null,)" + patient_tail + "}}",
         "invalid args `params` for command `print_wristband`: invalid type: integer `7`, expected a string"},
        {"print_zpl",
         R"({"printer":{"shareName":5,"address":null,"id":"1","name":"Z","isShared":true,"isNetwork":false}})",
         "invalid args `printer` for command `print_zpl`: invalid type: integer `5`, expected a string"},
    };
    for (const Sent& s : sent) {
        // The arguments are spliced in as text, so their order reaches the parser exactly as
        // written in the row.
        const std::string text = R"({"cmd":")" + std::string(s.command) + R"(","args":)" + s.args + "}";
        auto message = quorvel::shell::parse_bridge_message(text, "");
        ASSERT_TRUE(message) << text;
        // Only the arguments are taken from the parsed message; the command is passed again from
        // the row.
        const auto answer = app.call(s.command, std::move(message->args));
        ASSERT_FALSE(answer.ok) << text;
        EXPECT_EQ(answer.error, s.error) << text;
    }
}

TEST(Greet, NamesTheImplementationLanguage) {
    RunningApp app(quorvel::make_builder());
    auto answer = app.call("greet", json{{"name", "Ana"}});
    ASSERT_TRUE(answer.ok) << answer.error;
    EXPECT_EQ(answer.value, "Hello, Ana! You've been greeted from C++!");
    // An empty name is still a string, so it passes decoding and is greeted as it stands.
    answer = app.call("greet", json{{"name", ""}});
    ASSERT_TRUE(answer.ok) << answer.error;
    EXPECT_EQ(answer.value, "Hello, ! You've been greeted from C++!");
}

// The comparison covers order as well as content, so adding, removing or moving a command means
// changing this list too.
TEST(Dispatcher, ComparesTheNinePagesNamesInOrder) {
    const std::vector<std::string_view> expected{
        "greet",           "get_scale_weight",  "tare_scale",    "is_scale_port_available",
        "get_temperature", "read_totem_config", "list_printers", "print_zpl",
        "print_wristband"};
    EXPECT_EQ(quorvel::command_names(), expected);
}

}  // namespace
