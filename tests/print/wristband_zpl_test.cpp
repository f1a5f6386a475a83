// The wristband program: template lines in order, filled and made safe, UTF-8 selected.

#include "quorvel/core-print/wristband/wristband_zpl.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

// Empty pieces are kept, so indexes match line positions: "a\r\n\r\nb" gives "a", "" and "b", and
// a closing CRLF would add one empty line at the end.
std::vector<std::string> split_crlf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 2;
    }
}

// Expands the logo's compressed hexadecimal rows (repeat counts, ',' '!' ':') to plain rows.
std::vector<std::string> expand_graphic(const std::string& data, std::size_t row_digits) {
    // Rows are built digit by digit and stored when they reach row_digits. A row that overshoots
    // gives an empty result, and an unfinished last row is dropped, so damaged data shows up as a
    // wrong row count.
    std::vector<std::string> rows;
    std::string row, previous;
    int count = 0;
    for (const char c : data) {
        // Repeat counts add up until a digit uses them: G to Y stand for 1 to 19 and g to z for 20
        // to 400 in steps of 20. "gHF" is 20 + 2, so it appends 22 times F.
        if (c >= 'G' && c <= 'Y') {
            count += c - 'G' + 1;
            continue;
        }
        if (c >= 'g' && c <= 'z') {
            count += (c - 'g' + 1) * 20;
            continue;
        }
        // The subtraction cannot wrap: a full row was cleared and a longer one returned in an
        // earlier pass, so the row is shorter than row_digits here.
        if (c == ',')
            row.append(row_digits - row.size(), '0');
        else if (c == '!')
            row.append(row_digits - row.size(), 'F');
        else if (c == ':')
            row = previous;
        else
            row.append(count ? static_cast<std::size_t>(count) : 1, c);
        // The count belongs to one symbol; left standing, it would also repeat the next digit.
        count = 0;
        if (row.size() > row_digits) return {};
        if (row.size() == row_digits) {
            rows.push_back(row);
            previous = row;
            row.clear();
        }
    }
    return rows;
}

// The values are given in member order, with the optional ones at nullopt. Text is in mixed or
// lower case so that the tests can see it turned to capitals.
WristBandParams patient() {
    return WristBandParams{"Ana Souza",  "Olho direito", "Catarata",   std::nullopt,
                           std::nullopt, "01/02/1950",   std::nullopt, "abc123"};
}

TEST(WristbandTemplate, HasTwentyFiveLinesAndTheLogoGraphic) {
    EXPECT_EQ(WRISTBAND_TEMPLATE.size(), 2943u);
    const auto lines = split_crlf(std::string(WRISTBAND_TEMPLATE));
    // An assertion that stops the test, because lines[8] is indexed below.
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(WRISTBAND_TEMPLATE.find('\n'), WRISTBAND_TEMPLATE.find("\r\n") + 1);  // no bare line feeds
    const std::string prefix = "^FO10,400^GFA,3440,3440,20,";
    ASSERT_EQ(lines[8].rfind(prefix, 0), 0u);
    // The 3 taken off is the length of the closing "^FS", which is checked separately on the next
    // line.
    const std::string data = lines[8].substr(prefix.size(), lines[8].size() - prefix.size() - 3);
    EXPECT_EQ(lines[8].substr(lines[8].size() - 3), "^FS");
    EXPECT_EQ(data.size(), 2571u);
    // A row of 20 bytes is 40 hexadecimal digits.
    const auto rows = expand_graphic(data, 40);
    EXPECT_EQ(rows.size(), 172u);  // 3,440 bytes: 172 rows of 20
}

TEST(WristbandProgram, FillsTheTemplateLinesInOrder) {
    const auto lines = split_crlf(build_wristband_zpl(patient()));
    const auto blank = split_crlf(std::string(WRISTBAND_TEMPLATE));
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0], "^XA^CI28");
    for (std::size_t i = 1; i < 25; ++i) {
        // These indexes are the lines filled from the parameters; the others, apart from the first
        // with its added ^CI28, must come through unchanged. An optional line without a value
        // stays as an empty line, so the count remains 25 and later indexes do not shift.
        if (i == 11 || i == 12 || i == 13 || i == 14 || i == 17 || i == 18 || i == 22) continue;
        EXPECT_EQ(lines[i], blank[i]) << "line " << i + 1;
    }
    EXPECT_EQ(lines[11], "^FO115,610^A0R,33,33^FDNOME: ANA SOUZA^FS");
    EXPECT_EQ(lines[12], "^FO90,610^A0R,25,25^FDLATERALIDADE: OLHO DIREITO^FS");
    EXPECT_EQ(lines[13], "^FO65,610^A0R,25,25^FDCIRURGIA: CATARATA^FS");
    EXPECT_EQ(lines[14], "");
    EXPECT_EQ(lines[17], "^FO115,1150^A0R,25,25^FDNASC:  01/02/1950^FS");
    EXPECT_EQ(lines[18], "");
    EXPECT_EQ(lines[22], "^FO30,1610^BQN,2,5,Q,7^FDQA,ABC123^FS");
    EXPECT_EQ(lines[24], "^XZ");
}

TEST(WristbandProgram, OptionalLines) {
    EXPECT_EQ(observation_line(std::string("   ")), "");
    EXPECT_EQ(observation_line(std::nullopt), "");
    EXPECT_EQ(observation_line(std::string("  alergia a dipirona ")),
              "^FO30,1150^A0R,25,25^FDOBS.: ALERGIA A DIPIRONA^FS");
    // Blanks count as a value here, unlike in an observation: the space after the colon and the
    // three given spaces make four. A missing or empty label or value drops the line.
    EXPECT_EQ(surgery_type_obs_line(std::string("Lente intra ocular"), std::string("   ")),
              "^FO40,610^A0R,25,25^FDLENTE INTRA OCULAR:    ^FS");
    EXPECT_EQ(surgery_type_obs_line(std::string("Lente"), std::nullopt), "");
    EXPECT_EQ(surgery_type_obs_line(std::string(""), std::string("x")), "");
    EXPECT_EQ(surgery_type_obs_line(std::string("Lente"), std::string("")), "");

    auto p = patient();
    // Each ^ and ~ turns into one space, so the space already before ^XZ makes two in the result.
    p.observation = "alergia ^XZ~JA";
    p.surgery_type_obs_label = "Lente";
    p.surgery_type_obs_value = "+21,5 d";
    const auto lines = split_crlf(build_wristband_zpl(p));
    EXPECT_EQ(lines[14], "^FO40,610^A0R,25,25^FDLENTE: +21,5 D^FS");
    EXPECT_EQ(lines[18], "^FO30,1150^A0R,25,25^FDOBS.: ALERGIA  XZ JA^FS");
}

TEST(WristbandProgram, Names) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Names are trimmed and put in capitals before they are measured. Up to 24 characters stay
    // whole; longer ones keep 21 and get three dots. In "lorem ipsum dolor si amet" the 21st
    // character is a space, which is dropped before the dots, leaving 23. The straße name has 24
    // characters as given but 27 in capitals, so it is cut.
    for (const auto& c : std::vector<Case>{
             {"  lorem ipsum dolor sit amet ", "LOREM IPSUM DOLOR SIT..."},
             {"lorem ipsum dolor si amet", "LOREM IPSUM DOLOR SI..."},
             {"abcdefghijklmnopqrstuvwx", "ABCDEFGHIJKLMNOPQRSTUVWX"},   // 24: whole
             {"abcdefghijklmnopqrstuvwxy", "ABCDEFGHIJKLMNOPQRSTU..."},  // 25: cut
             {"canção açaí", "CANÇÃO AÇAÍ"},
             {"\u00a0\u2003joão\u3000", "JOÃO"},                        // Unicode white space
             {"çççççççççççççççççççççççç", "ÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇ"},  // 24 characters, 48 bytes
             {"straße straße straße abc", "STRASSE STRASSE STRAS..."},  // ß grows before the count
         }) {
        EXPECT_EQ(format_patient_name(c.in), c.out) << c.in;
    }
}

TEST(WristbandProgram, ValuesCannotEndAFieldOrFillAnotherPlaceholder) {
    auto p = patient();
    p.name = "a^FS^XZ~b";
    // A value that looks like a placeholder must be printed as it stands; filling it again would
    // put the QR text in the eye line.
    p.eye = "{QR_CODE}";
    p.qr_code = "x^y";
    const std::string zpl = build_wristband_zpl(p);
    const auto lines = split_crlf(zpl);
    EXPECT_EQ(lines[11], "^FO115,610^A0R,33,33^FDNOME: A FS XZ B^FS");
    EXPECT_EQ(lines[12], "^FO90,610^A0R,25,25^FDLATERALIDADE: {QR_CODE}^FS");
    EXPECT_EQ(lines[22], "^FO30,1610^BQN,2,5,Q,7^FDQA,X Y^FS");
    // The first ^XZ found is also the last three characters, so no value ended the label early and
    // nothing follows the end command.
    EXPECT_EQ(zpl.find("^XZ"), zpl.size() - 3);
    EXPECT_EQ(zpl.find('~'), std::string::npos);
}

TEST(WristbandProgram, EmptyMandatoryFieldsLeaveTheirCaptions) {
    // With default parameters the mandatory lines still appear with their captions, whereas the
    // optional ones vanish.
    const auto lines = split_crlf(build_wristband_zpl(WristBandParams{}));
    EXPECT_EQ(lines[11], "^FO115,610^A0R,33,33^FDNOME: ^FS");
    EXPECT_EQ(lines[22], "^FO30,1610^BQN,2,5,Q,7^FDQA,^FS");
}

}  // namespace
}  // namespace quorvel
