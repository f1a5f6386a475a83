// The kiosk configuration file: where it is looked for, every error text, the flag rule, the scale
// switches and port, each read from a real file.

#include "quorvel/config/totem_config.hpp"
#include "quorvel/lib/run_application.hpp"
#include "test_app.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// Where the file sits, or what stands in its place.
enum class Place {
    File,           // LOCALAPPDATA/Quorvel/totem.config.json holds `content`
    NoFile,         // the folder exists, the file does not
    Folder,         // a folder named totem.config.json
    Fifo,           // a named pipe that no one writes: reading it would wait for ever
    NoVariables,    // LOCALAPPDATA, XDG_DATA_HOME and HOME all unset
    BadVariable,    // LOCALAPPDATA is not UTF-8
    XdgFile,        // LOCALAPPDATA unset, XDG_DATA_HOME/Quorvel/totem.config.json
    HomeFile,       // only HOME set: $HOME/.local/share/Quorvel/totem.config.json
    EmptyVariable,  // LOCALAPPDATA="" : Quorvel/totem.config.json under the working folder
};

// One row of the table: what to put on disk, what the document reader must answer, and what the
// four derived readers must answer for the same file.
struct Case {
    const char* name;
    Place place;
    std::string content;
    std::string read;  // the JSON the page gets, or "!" + the exact error text ({path} = the file)
    // The defaults from here on are also what the readers must give when the file cannot be found,
    // read or parsed, so error rows leave them out.
    bool update = false;
    bool debug = false;
    bool development = false;
    // Also expected when scalePort is empty or not a string.
    std::string port = "COM1";
};

// GoogleTest finds this overload by the argument's type and prints the name alone; otherwise a
// failure could print content of several megabytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Must stand before the table, which copies it during initialisation in order of definition. The
// text itself has a single backslash.
const std::string kNoFolder = "!Failed to get %AppData%\\Local directory";

// Rows often sit right at or beside a limit. The oversized file is 5 MiB of spaces before a valid
// {}, so only its size can be the reason for refusal. 256 nested brackets pass, and the 257th
// gives the error at column 257 however many follow. 1e400 is well-formed JSON but exceeds the
// largest double, about 1.8e308. In the trailing comma row the comma is character 19, so the error
// names the brace at column 20.
const Case kCases[] = {
    {"no_folder_variable", Place::NoVariables, "", kNoFolder},
    {"folder_variable_not_utf8", Place::BadVariable, "", kNoFolder},
    {"missing_file", Place::NoFile, "", "!Config file not found: {path}"},
    {"folder_in_place_of_file", Place::Folder, "", "!Failed to read file: Is a directory at {path}"},
    {"pipe_in_place_of_file", Place::Fifo, "", "!Failed to read file: not a regular file at {path}"},
    {"larger_than_4_mib", Place::File, std::string(5u << 20, ' ') + "{}",
     "!Failed to read file: the file is larger than 4 MiB at {path}"},
    {"number_beyond_double", Place::File, "{\"inactivityMinutes\":1e400}",
     "!Failed to parse JSON: number overflow parsing '1e400'"},
    {"nested_100000_deep", Place::File, std::string(100000, '[') + std::string(100000, ']'),
     "!Failed to parse JSON: parse error at line 1, column 257: JSON nested deeper than 256 levels"},
    {"nested_256_deep", Place::File, std::string(256, '[') + std::string(256, ']'),
     std::string(256, '[') + std::string(256, ']')},
    {"not_utf8", Place::File, "{\"name\":\"caf\xE9\"}",
     "!Failed to read file: stream did not contain valid UTF-8 at {path}"},
    {"empty_file", Place::File, "",
     "!Failed to parse JSON: parse error at line 1, column 1: syntax error while parsing value - unexpected end of "
     "input; expected '[', '{', or a literal"},
    {"trailing_comma", Place::File, "{\"scaleDebug\":true,}",
     "!Failed to parse JSON: parse error at line 1, column 20: syntax error while parsing object key - unexpected "
     "'}'; expected string literal"},
    {"comment", Place::File, "// kiosk\n{\"scaleDebug\":true}",
     "!Failed to parse JSON: parse error at line 1, column 1: syntax error while parsing value - invalid literal; "
     "last read: '/'"},
    {"text_after_value", Place::File, "{\"scaleDebug\":true} x",
     "!Failed to parse JSON: parse error at line 1, column 21: syntax error while parsing value - invalid literal; "
     "last read: '\"scaleDebug\":true} x'; expected end of input"},
    {"byte_order_mark", Place::File, "\xEF\xBB\xBF{\"ostrelEnableUpdate\":true}",
     "!Failed to parse JSON: parse error at line 1, column 1: a byte-order mark is not allowed"},
    {"bare_array", Place::File, "[{\"ostrelEnableUpdate\":true}]", "[{\"ostrelEnableUpdate\":true}]"},
    {"bare_number", Place::File, " 42\n", "42"},
    {"flags_json_true", Place::File, "{\"ostrelEnableUpdate\":true,\"scaleDebug\":true}",
     "{\"ostrelEnableUpdate\":true,\"scaleDebug\":true}", true, true},
    {"flags_string_true", Place::File, "{\"ostrelEnableUpdate\":\"true\",\"scaleDebug\":\"TRUE\"}",
     "{\"ostrelEnableUpdate\":\"true\",\"scaleDebug\":\"TRUE\"}", true, true},
    {"flag_capitalised", Place::File, "{\"ostrelEnableUpdate\":\"True\"}", "{\"ostrelEnableUpdate\":\"True\"}", true},
    {"flag_number_one", Place::File, "{\"ostrelEnableUpdate\":1,\"scaleDebug\":\"1\"}",
     "{\"ostrelEnableUpdate\":1,\"scaleDebug\":\"1\"}"},
    {"flag_yes_and_spaces", Place::File, "{\"ostrelEnableUpdate\":\" true\",\"scaleDebug\":\"true \"}",
     "{\"ostrelEnableUpdate\":\" true\",\"scaleDebug\":\"true \"}"},
    {"flag_false_null", Place::File, "{\"ostrelEnableUpdate\":false,\"scaleDebug\":null}",
     "{\"ostrelEnableUpdate\":false,\"scaleDebug\":null}"},
    {"flag_object_array_yes", Place::File, "{\"ostrelEnableUpdate\":{\"on\":true},\"scaleDebug\":[true],\"x\":\"yes\"}",
     "{\"ostrelEnableUpdate\":{\"on\":true},\"scaleDebug\":[true],\"x\":\"yes\"}"},
    {"key_case_matters", Place::File, "{\"OstrelEnableUpdate\":true}", "{\"OstrelEnableUpdate\":true}"},
    {"port_empty", Place::File, "{\"scalePort\":\"\"}", "{\"scalePort\":\"\"}"},
    {"port_set_not_trimmed", Place::File, "{\"scalePort\":\" /dev/ttyS3 \"}", "{\"scalePort\":\" /dev/ttyS3 \"}", false,
     false, false, " /dev/ttyS3 "},
    {"port_wrong_type", Place::File, "{\"scalePort\":3}", "{\"scalePort\":3}"},
    {"scale_development", Place::File, "{\"environment\":{\"scale\":\"development\",\"printer\":\"development\"}}",
     "{\"environment\":{\"scale\":\"development\",\"printer\":\"development\"}}", false, false, true},
    {"scale_development_capital", Place::File, "{\"environment\":{\"scale\":\"Development\"}}",
     "{\"environment\":{\"scale\":\"Development\"}}"},
    {"scale_development_space", Place::File, "{\"environment\":{\"scale\":\"development \"}}",
     "{\"environment\":{\"scale\":\"development \"}}"},
    {"environment_is_a_string", Place::File, "{\"environment\":\"development\"}", "{\"environment\":\"development\"}"},
    {"environment_scale_not_string", Place::File, "{\"environment\":{\"scale\":true}}",
     "{\"environment\":{\"scale\":true}}"},
    {"page_keys_pass_through", Place::File,
     "{\"serverAddress\":\"https://api.example\",\"scalePrecision\":{\"register\":0.2},\"inactivityMinutes\":10}",
     "{\"serverAddress\":\"https://api.example\",\"scalePrecision\":{\"register\":0.2},\"inactivityMinutes\":10}"},
    {"xdg_data_home", Place::XdgFile, "{\"scaleDebug\":true}", "{\"scaleDebug\":true}", false, true},
    {"home_local_share", Place::HomeFile, "{\"scaleDebug\":true}", "{\"scaleDebug\":true}", false, true},
    {"empty_variable_is_working_folder", Place::EmptyVariable, "{\"scalePort\":\"COM7\"}", "{\"scalePort\":\"COM7\"}",
     false, false, false, "COM7"},
};

// Replaces any earlier content. Binary mode keeps the bytes as given, and the temporary stream
// closes at the end of the statement, so a reader called next sees the whole file.
void write_file(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// Gives each row its own temporary folder and a known environment. The variables and the working
// folder belong to the whole process, so these tests cannot share it with others running at the
// same time.
class ConfigFile : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array,
        // and root_ can be set only after the call.
        char pattern[] = "/tmp/quorvel-config-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
        // Kept because the EmptyVariable case moves the process into a folder under root_. All
        // three variables are then cleared, since a row sets only those it is about and the
        // caller's own values would otherwise decide the lookup.
        old_cwd_ = fs::current_path();
        ::unsetenv("LOCALAPPDATA");
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("HOME");
    }
    void TearDown() override {
        // Leaves the temporary folder before deleting it, so that the process is not left in a
        // working folder that no longer exists.
        fs::current_path(old_cwd_);
        fs::remove_all(root_);
    }

    // Puts the file in place as the case says; returns its path as messages spell it.
    std::string arrange(const Case& c) {
        // Only a path so far; each case below decides whether anything is created there.
        const fs::path local = root_ / "local";
        const fs::path file = local / "Quorvel" / "totem.config.json";
        switch (c.place) {
            case Place::File:
                ::setenv("LOCALAPPDATA", local.c_str(), 1);
                write_file(file, c.content);
                break;
            case Place::Fifo:
                ::setenv("LOCALAPPDATA", local.c_str(), 1);
                // The pipe itself is made by the next call, which needs its parent folder to
                // exist.
                fs::create_directories(file.parent_path());
                // Mode 0600 lets the owner read the pipe, so the refusal expected by the row comes
                // from the file's kind and not from its permissions. Throwing makes a failed setup
                // fail the test here and not later with a misleading text.
                if (::mkfifo(file.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
                break;
            case Place::NoFile:
                ::setenv("LOCALAPPDATA", local.c_str(), 1);
                // The folder is there, so the missing file is the only thing that can be reported.
                fs::create_directories(file.parent_path());
                break;
            case Place::Folder:
                ::setenv("LOCALAPPDATA", local.c_str(), 1);
                // Passing the file's own path makes totem.config.json a folder as well.
                fs::create_directories(file);
                break;
            // Nothing to set, as SetUp has cleared the variables. The expected text has no {path},
            // so the returned path plays no part.
            case Place::NoVariables:
                break;
            // The byte FF occurs in no valid UTF-8 text, so the variable is set but cannot be read
            // as such.
            case Place::BadVariable:
                ::setenv("LOCALAPPDATA", (root_.string() + "/\xFF").c_str(), 1);
                break;
            // HOME is set too, but no file is put under it: the row passes only if XDG_DATA_HOME
            // is preferred.
            case Place::XdgFile:
                ::setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
                ::setenv("HOME", (root_ / "home").c_str(), 1);
                write_file(root_ / "xdg" / "Quorvel" / "totem.config.json", c.content);
                return (root_ / "xdg" / "Quorvel" / "totem.config.json").string();
            // The row for this place expects a document, so the path returned at the end is not
            // compared.
            case Place::HomeFile:
                ::setenv("HOME", (root_ / "home").c_str(), 1);
                write_file(root_ / "home" / ".local" / "share" / "Quorvel" / "totem.config.json", c.content);
                break;
            // An empty variable counts as set. XDG_DATA_HOME points to a folder without the file,
            // so falling through to it would give an error in place of COM7.
            case Place::EmptyVariable:
                ::setenv("LOCALAPPDATA", "", 1);
                ::setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
                write_file(root_ / "cwd" / "Quorvel" / "totem.config.json", c.content);
                // The lookup is relative here, so the working folder must change before any reader
                // runs.
                fs::current_path(root_ / "cwd");
                return "Quorvel/totem.config.json";
        }
        return file.string();
    }

    fs::path root_;
    fs::path old_cwd_;
};

// Replaces the first {path} only, 6 being its length; a text without one comes back as it was.
std::string replace_path(std::string text, const std::string& path) {
    const auto at = text.find("{path}");
    if (at != std::string::npos) text.replace(at, 6, path);
    return text;
}

// Arranges the disk and environment first, then checks the document or error, then the four
// derived readers against the same file.
TEST_P(ConfigFile, ReadersAnswerAsTheFileSays) {
    const Case& c = GetParam();
    const std::string path = arrange(c);

    // The leading mark chooses the branch. front() needs a non-empty string, so a row must always
    // fill in `read`.
    if (c.read.front() == '!') {
        try {
            const json value = quorvel::read_totem_config();
            // Reached only if no exception came; the message shows the document that was returned.
            // An exception of a type not derived from std::runtime_error passes the handler and
            // fails the test.
            FAIL() << "expected an error, got " << value.dump();
        } catch (const std::runtime_error& e) {
            // The mark is dropped and the path filled in before comparing, so the whole text must
            // match, not just a part of it.
            EXPECT_EQ(e.what(), replace_path(c.read.substr(1), path));
        }
    } else {
        // dump() writes without spaces, so the file " 42\n" is expected as "42". Members keep
        // their order, so a reordered object would fail too.
        EXPECT_EQ(quorvel::read_totem_config().dump(), c.read);
    }
    // These run after error rows as well: the document reader throws there, while these four must
    // return their defaults. EXPECT lets one run report every reader that disagrees.
    EXPECT_EQ(quorvel::is_update_enabled(), c.update);
    EXPECT_EQ(quorvel::is_scale_debug(), c.debug);
    EXPECT_EQ(quorvel::is_scale_development(), c.development);
    EXPECT_EQ(quorvel::configured_scale_port(), c.port);
}

INSTANTIATE_TEST_SUITE_P(Table, ConfigFile, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param_info) {
                             // Row names become part of the test names, so they must be unique and
                             // use only letters, digits and underscores.
                             return std::string(param_info.param.name);
                         });

TEST(ConfigFlagRule, AppliesToAnyValue) {
    // No value at all counts as false, just like a value of the wrong kind.
    EXPECT_FALSE(quorvel::config_flag_is_true(std::nullopt));
    EXPECT_TRUE(quorvel::config_flag_is_true(json(true)));
    EXPECT_TRUE(quorvel::config_flag_is_true(json("tRuE")));
    // The whole text must match; beginning with "true" is not enough.
    EXPECT_FALSE(quorvel::config_flag_is_true(json("truee")));
    // The last letter is an e with an accent, two bytes in UTF-8, and must not be taken for a
    // plain e.
    EXPECT_FALSE(quorvel::config_flag_is_true(json("tru\xC3\xA9")));
    // Numbers are not converted to booleans, whether written 1 or 1.0.
    EXPECT_FALSE(quorvel::config_flag_is_true(json(1.0)));
}

// For tests that change the file while they run: the variable is set once, and each test starts
// with no file and not even its Quorvel folder.
class ConfigFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quorvel-config-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
        ::setenv("LOCALAPPDATA", root_.c_str(), 1);
        // Only names the place; write_file creates the folder when a test first needs it.
        file_ = root_ / "Quorvel" / "totem.config.json";
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
    fs::path file_;
};

// Nothing is cached: an edit takes effect at the next read, and nothing is ever written.
TEST_F(ConfigFolder, EveryReadSeesTheFileOfTheMoment) {
    // The three states differ in their answer, false, true, then false again, so a value kept from
    // an earlier read would show at the next check.
    write_file(file_, "{\"scaleDebug\":false}");
    EXPECT_FALSE(quorvel::is_scale_debug());
    write_file(file_, "{\"scaleDebug\":\"true\"}");
    EXPECT_TRUE(quorvel::is_scale_debug());
    // With the file gone the answer must fall back to false, not stay at the last true.
    fs::remove(file_);
    EXPECT_FALSE(quorvel::is_scale_debug());
    // The failed read must not have created a default file.
    EXPECT_FALSE(fs::exists(file_));
}

// The page gets the document or the error text unchanged through the bridge.
TEST_F(ConfigFolder, PageCommandPassesDocumentAndErrorsUnchanged) {
    // The application starts before the file exists and stays up throughout, so the later calls
    // also show that a running instance picks up a new or changed file.
    quorvel::testing::RunningApp app(quorvel::make_builder());
    auto missing = app.call("read_totem_config");
    // ASSERT ends the test here if the call succeeded, as the error text below would then mean
    // nothing.
    ASSERT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, "Config file not found: " + file_.string());

    write_file(file_, "{\"name\":\"Totem 3\",\"profile\":\"CME\",\"scaleDebug\":\"yes\"}");
    auto found = app.call("read_totem_config");
    ASSERT_TRUE(found.ok) << found.error;
    // Compares parsed values; the next step compares text, where the order of members is visible.
    EXPECT_EQ(found.value, json::parse("{\"name\":\"Totem 3\",\"profile\":\"CME\",\"scaleDebug\":\"yes\"}"));

    // The members reach the page in the file's own order.
    write_file(file_,
               "{\"serverAddress\":\"https://"
               "h\",\"environment\":{\"scale\":\"development\",\"printer\":\"production\"},\"name\":\"T\"}");
    found = app.call("read_totem_config");
    ASSERT_TRUE(found.ok) << found.error;
    // The order serverAddress, environment, name is not alphabetical, so a conversion through a
    // sorted map anywhere on the way would fail here.
    EXPECT_EQ(found.envelope().dump(),
              "{\"ok\":true,\"value\":{\"serverAddress\":\"https://h\",\"environment\":{\"scale\":\"development\","
              "\"printer\":\"production\"},\"name\":\"T\"}}");
}

}  // namespace
