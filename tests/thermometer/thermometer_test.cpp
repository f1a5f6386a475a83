// The thermometer logger's newest reading: which file, which line, and every failure text.

#include "quorvel/thermometer/thermometer.hpp"
#include "quorvel/lib/run_application.hpp"
#include "test_app.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <variant>

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// A single character, U+2103, of three bytes. A plain "C" in its place does not make a reading, as
// one of the rows below checks.
const std::string kDegrees = "\xE2\x84\x83";  // ℃

// Gives for example "2024-05-01 10:20:30,23,5℃,45,2%RH". The comma is both the separator and the
// decimal mark, so splitting such a line at its commas would not yield its three values.
std::string line(const std::string& when, const std::string& temp, const std::string& hum) {
    return when + "," + temp + kDegrees + "," + hum + "%RH";
}

// A folder entry: a file with content, a sub-folder ("/" as content), or a link ("->target").
struct Entry {
    std::string name;
    std::string content;
};

struct Reading {
    std::string datetime;
    double temperature;
    double humidity;
};

struct FolderCase {
    const char* label;
    std::vector<Entry> entries;
    std::variant<Reading, std::string> expected;  // a reading or the failure text
};

// Owns a uniquely named directory for one case and deletes it with everything in it at the end of
// the scope.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and path_
        // is set only once the final name is known.
        std::string pattern = (fs::temp_directory_path() / "thermometer-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

    void add(const Entry& e) const {
        const fs::path at = path_ / e.name;
        if (e.content == "/") {
            fs::create_directory(at);
        } else if (e.content.rfind("->", 0) == 0) {
            // A relative target is resolved from the link's own folder and need not exist, which
            // is how the dangling link is made.
            fs::create_symlink(e.content.substr(2), at);
        } else {
            // Binary mode writes the bytes as given, so the rows control their line ends and
            // broken sequences exactly.
            std::ofstream(at, std::ios::binary) << e.content;
        }
    }

private:
    fs::path path_;
};

// Turns a thrown runtime_error into its text so that success and failure can both be compared as
// strings; empty means success. On failure `out` keeps its old value, and exceptions of other
// types pass through to the test.
std::string outcome(const std::string& folder, ThermometerData& out) {
    try {
        out = get_temperature(folder);
        return {};
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

void check(const FolderCase& c) {
    TempFolder folder;
    // Made for every case, since an entry such as "elsewhere/x" needs its parent to exist. The
    // "empty folder" case therefore does hold this one sub-folder, which must not count as a CSV
    // file.
    fs::create_directory(folder.path() / "elsewhere");
    for (const auto& e : c.entries) folder.add(e);
    ThermometerData got;
    const std::string failure = outcome(folder.path().string(), got);
    if (const auto* want = std::get_if<Reading>(&c.expected)) {
        EXPECT_EQ(failure, "") << c.label;
        EXPECT_EQ(got.datetime, want->datetime) << c.label;
        // The comparison is exact: "23,5" must parse to the very same double as the literal 23.5.
        EXPECT_EQ(got.temperature, want->temperature) << c.label;
        EXPECT_EQ(got.humidity, want->humidity) << c.label;
    } else {
        EXPECT_EQ(failure, std::get<std::string>(c.expected)) << c.label;
    }
}

// The two readings differ in every field, so a result shows which file or line it came from.
// Globals in one source file are initialised from top to bottom, so kDegrees has to stay above
// these lines, which use it through line().
const std::string kA = line("2024-05-01 10:20:30", "23,5", "45,2");
const Reading kReadingA{"2024-05-01 10:20:30", 23.5, 45.2};
const std::string kB = line("2024-05-02 11:00:00", "19,0", "60,75");
const Reading kReadingB{"2024-05-02 11:00:00", 19.0, 60.75};
const std::string kNoFiles = "No CSV files found in the directory";
const std::string kNoData = "No valid data found in the CSV file";

// The number in the name decides, by value: 12 beats 7 although "7" sorts later as text. Equal
// values go to the shorter name and then to byte order, where "+" (0x2B) precedes "0" (0x30), so
// "+3.csv" beats "03.csv". Numbers above 4294967295 and endings in other letter case are left out.
// The choice falls before the content is looked at, so a newest file without a reading is a
// failure even when an older one has data.
TEST(ThermometerFile, NewestNumberedCsvIsRead) {
    const FolderCase cases[] = {
        {"largest number", {{"7.csv", kA}, {"12.csv", kB}, {"notes.txt", kA}}, kReadingB},
        {"leading zeros count by value", {{"1.csv", kA}, {"0002.csv", kB}}, kReadingB},
        {"a tie prefers the plain name", {{"003.csv", kA}, {"3.csv", kB}}, kReadingB},
        {"a tie without plain name: the shorter name", {{"0003.csv", kA}, {"003.csv", kB}}, kReadingB},
        {"a tie of equal lengths: byte order", {{"03.csv", kB}, {"+3.csv", kA}}, kReadingA},
        {"a plus sign is allowed", {{"+5.csv", kB}, {"4.csv", kA}}, kReadingB},
        {"largest 32-bit number; beyond it does not count",
         {{"4294967295.csv", kB}, {"4294967296.csv", kA}, {"1.csv", kA}},
         kReadingB},
        {"names that are no number",
         {{"2.csv", kB},
          {".csv", kA},
          {"-1.csv", kA},
          {"5.tar.csv", kA},
          {"9.CSV", kA},
          {"8.csv.bak", kA},
          {"+.csv", kA},
          {"1 .csv", kA},
          {"\xFF"
           "9.csv",
           kA}},
         kReadingB},
        {"only other names", {{"data.csv", kA}, {"12.CSV", kA}}, kNoFiles},
        {"a folder named like a file", {{"9.csv", "/"}, {"8.csv", kB}}, kReadingB},
        {"links are followed", {{"elsewhere/x", kB}, {"20.csv", "->elsewhere/x"}, {"3.csv", kA}}, kReadingB},
        {"a dangling link does not count", {{"30.csv", "->elsewhere/none"}, {"3.csv", kA}}, kReadingA},
        {"no older file as fall-back", {{"1.csv", kA}, {"2.csv", "nothing here\n"}}, kNoData},
        {"empty folder", {}, kNoFiles},
    };
    for (const auto& c : cases) check(c);
}

// Lines that do not have the form of a reading are passed over, so after a line with "-2,5" the
// earlier reading stands. Two things fail the whole call instead: invalid UTF-8, even after a good
// line, and digits that match the form but cannot be parsed. The rows with Arabic-Indic digits
// show the second: they end in a parse error, not in "no valid data".
TEST(ThermometerFile, LastMatchingLineWins) {
    const std::string when = "2024-05-01 10:20:30";
    const FolderCase cases[] = {
        {"the later of two lines", {{"1.csv", kA + "\n" + kB + "\n"}}, kReadingB},
        {"the last line needs no line feed", {{"1.csv", kA + "\n" + kB}}, kReadingB},
        {"Windows line ends", {{"1.csv", kA + "\r\n\r\n" + kB + "\r\n"}}, kReadingB},
        {"text around a reading", {{"1.csv", "#7;" + kA + ";sensor 2\n"}}, kReadingA},
        {"a negative temperature is skipped",
         {{"1.csv", kA + "\n" + line("2024-05-03 08:00:00", "-2,5", "40,0") + "\n"}},
         kReadingA},
        {"lines without %RH", {{"1.csv", when + ",23,5" + kDegrees + ",45,2%\n" + when + ",23,5C,45,2%RH\n"}}, kNoData},
        {"a blank between the parts", {{"1.csv", when + ", 23,5" + kDegrees + ",45,2%RH\n"}}, kNoData},
        {"a date of the wrong form", {{"1.csv", line("2024-5-01 10:20:30", "23,5", "45,2")}}, kNoData},
        {"whole values", {{"1.csv", line(when, "23,0", "045,00")}}, Reading{when, 23.0, 45.0}},
        {"empty file", {{"1.csv", ""}}, kNoData},
        {"bad UTF-8 after a good line",
         {{"1.csv", kA + "\nbroken \xC3\x28 line\n"}},
         "Failed to read line: stream did not contain valid UTF-8"},
        {"a truncated sequence at the end",
         {{"1.csv", kA + "\n\xE2\x84"}},
         "Failed to read line: stream did not contain valid UTF-8"},
        {"other decimal digits in the temperature",
         {{"1.csv", line(when, "\xD9\xA2\xD9\xA3,5", "45,2")}},
         "Failed to parse temperature: invalid float literal"},
        {"other decimal digits in the humidity",
         {{"1.csv", line(when, "23,5", "45,\xD9\xA2")}},
         "Failed to parse humidity: invalid float literal"},
    };
    for (const auto& c : cases) check(c);
}

// Covers a path that does not exist and a path that names a regular file; the system's error text
// tells them apart.
TEST(ThermometerFile, FolderThatCannotBeListed) {
    ThermometerData got;
    EXPECT_EQ(outcome("/nonexistent/logger", got), "Failed to read directory: No such file or directory");
    TempFolder folder;
    folder.add({"1.csv", kA});
    EXPECT_EQ(outcome((folder.path() / "1.csv").string(), got), "Failed to read directory: Not a directory");
}

TEST(ThermometerFile, ResultAsTheCommandAnswersIt) {
    TempFolder folder;
    folder.add({"1.csv", line("2024-05-01 10:20:30", "23,0", "45,2") + "\n"});
    // Declared after the folder, so it is destroyed first and the loop has stopped before the
    // files are removed.
    testing::RunningApp app(make_builder());
    const auto answer = app.call("get_temperature", nlohmann::ordered_json{{"filePath", folder.path().string()}});
    ASSERT_TRUE(answer.ok) << answer.error;
    // The record reaches the page with its fields in declaration order.
    EXPECT_EQ(answer.value.dump(), R"({"datetime":"2024-05-01 10:20:30","temperature":23.0,"humidity":45.2})");

    const auto missing =
        app.call("get_temperature", nlohmann::ordered_json{{"filePath", (folder.path() / "gone").string()}});
    EXPECT_EQ(missing.error, "Failed to read directory: No such file or directory");

    // A temperature too large for a 64-bit float is infinity, written as null.
    folder.add({"2.csv", line("2024-05-01 10:20:30", std::string(400, '9') + ",0", "45,2")});
    // 2.csv has the higher number, so this call reads it although 1.csv is still there. Its 400
    // nines are far beyond the largest double, about 1.8e308.
    const auto huge = app.call("get_temperature", nlohmann::ordered_json{{"filePath", folder.path().string()}});
    ASSERT_TRUE(huge.ok) << huge.error;
    EXPECT_EQ(huge.value.dump(),
              std::string(R"({"datetime":"2024-05-01 10:20:30","temperature":null,"humidity":45.2})"));
}

}  // namespace
}  // namespace quorvel
