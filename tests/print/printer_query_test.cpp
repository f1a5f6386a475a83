// Printer enumeration through the PowerShell stand-in: exact script, line splitting, error texts.

#include "quorvel/core-print/printer/printer_query.hpp"
#include "support/print_sandbox.hpp"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using print_testing::PrintSandbox;

// Neither record carries a line break, so each test adds its own. The keys stand in another order
// than Printer's fields, so a match shows that values are taken by key.
const std::string kLocal =
    R"({"id":"USB001","shareName":"ZB-1","isShared":true,"isNetwork":false,"address":"KIOSK-1","name":"Zebra ZD220"})";
// In a raw literal the doubled backslashes are JSON escapes; the reader turns them into
// \\SRV\Etiquetas.
const std::string kNetwork =
    R"({"id":"\\\\SRV\\Etiquetas","shareName":null,"isShared":false,"isNetwork":true,"address":"SRV","name":"Etiquetas"})";

TEST(PrinterQuery, ScriptIsTheFixedQuery) {
    EXPECT_EQ(PRINTER_QUERY_SCRIPT.size(), 492u);
    EXPECT_EQ(PRINTER_QUERY_SCRIPT.find('\r'), std::string_view::npos);
    EXPECT_EQ(std::count(PRINTER_QUERY_SCRIPT.begin(), PRINTER_QUERY_SCRIPT.end(), '\n'), 11);
}

TEST(PrinterQuery, ReadsOnePrinterPerLine) {
    PrintSandbox sandbox;
    sandbox.powershell_answers(kLocal + "\r\n" + kNetwork + "\r\n", "a warning nobody reads\n");
    auto printers = enumerate_printers();
    ASSERT_TRUE(printers.ok()) << printers.error();
    ASSERT_EQ(printers.value().size(), 2u);
    EXPECT_EQ(printers.value()[0], (Printer{"USB001", "Zebra ZD220", "ZB-1", true, false, "KIOSK-1"}));
    EXPECT_EQ(printers.value()[1], (Printer{"\\\\SRV\\Etiquetas", "Etiquetas", std::nullopt, false, true, "SRV"}));
    EXPECT_EQ(sandbox.powershell_calls(), 1u);

    sandbox.powershell_answers(kLocal + "\n" + kNetwork);  // no final line break
    EXPECT_EQ(enumerate_printers().value().size(), 2u);
    // Empty output means no printers, whereas an empty line between two records is a parse error
    // (see FailureTexts).
    sandbox.powershell_answers("", "WMI failed\n");  // nothing on standard output
    EXPECT_TRUE(enumerate_printers().value().empty());
}

TEST(PrinterQuery, InvalidUtf8ArrivesAsReplacementCharacters) {
    PrintSandbox sandbox;
    // The second literal is an ordinary one because a raw literal would keep \xE7 as four
    // characters. Byte E7 opens a three-byte sequence, but E3 cannot continue it, and "o" cannot
    // continue E3, so each byte becomes its own U+FFFD.
    sandbox.powershell_answers(
        R"({"id":"1","shareName":null,"isShared":false,"isNetwork":false,"address":"PC","name":"Impressora )"
        "\xE7\xE3o\"}\n");
    auto printers = enumerate_printers();
    ASSERT_TRUE(printers.ok()) << printers.error();
    EXPECT_EQ(printers.value()[0].name, "Impressora \xEF\xBF\xBD\xEF\xBF\xBDo");
}

TEST(PrinterQuery, FailureTexts) {
    PrintSandbox sandbox;
    sandbox.powershell_answers(kLocal + "\n\n" + kNetwork + "\n");
    auto blank = enumerate_printers();
    ASSERT_FALSE(blank.ok());
    EXPECT_EQ(blank.error(), "Failed to parse JSON.\nError: EOF while parsing a value at line 1 column 0\nJSON: ");

    // Column 55 is the closing brace, where the lack of a key becomes certain. shareName is absent
    // too but is not named, since it is optional.
    sandbox.powershell_answers(R"({"id":"1","name":"Z","isShared":true,"isNetwork":false})"
                               "\n");
    EXPECT_EQ(enumerate_printers().error(),
              "Failed to parse JSON.\nError: missing field `address` at line 1 column 55\n"
              R"(JSON: {"id":"1","name":"Z","isShared":true,"isNetwork":false})");

    sandbox.powershell_answers(" out \n", " err \n", 1);
    EXPECT_EQ(enumerate_printers().error(), "PowerShell exited with exit code: 1.\nstdout:\n out \n\nstderr:\n err \n");

    sandbox.set_env("PATH", (sandbox.root() / "nowhere").string());
    EXPECT_EQ(enumerate_printers().error(), "Failed to execute PowerShell: No such file or directory (os error 2)");
}

}  // namespace
}  // namespace quorvel
