// Raw sending through the copy stand-in: target paths, the temporary file, failures, refusals.

#include "quorvel/core-print/printer/raw_send.hpp"
#include "support/print_sandbox.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorvel {
namespace {

using print_testing::PrintSandbox;
using print_testing::read_file;

Printer local(std::string name) { return Printer{"id", std::move(name), std::string("other-share"), true, false, "IGNORED"}; }
Printer network(std::string address, std::string name) {
    return Printer{"id", std::move(name), std::nullopt, true, true, std::move(address)};
}

TEST(RawSend, CopiesTheProgramToTheShareInBinary) {
    PrintSandbox sandbox;
    sandbox.add_share("localhost", "Zebra ZD220");
    sandbox.add_share("SRV-01", "Etiquetas");

    testing::internal::CaptureStdout();
    ASSERT_TRUE(send_raw_zpl(local("Zebra ZD220"), "^XA\r\nçã\n^XZ").ok());
    ASSERT_TRUE(send_raw_zpl(network("SRV-01", "Etiquetas"), "^XA^XZ").ok());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Printed successfully\nPrinted successfully\n");

    EXPECT_EQ(sandbox.jobs("localhost", "Zebra ZD220"), std::vector<std::string>{"^XA\r\nçã\n^XZ"});
    EXPECT_EQ(sandbox.jobs("SRV-01", "Etiquetas"), std::vector<std::string>{"^XA^XZ"});
    // The file stays with the last program, no tail of the longer one before it.
    EXPECT_EQ(read_file(sandbox.temp_file()), "^XA^XZ");
    const auto calls = sandbox.cmd_calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "cmd [/C] [copy] [/B] [" + sandbox.temp_file().string() + "] [\\\\localhost\\Zebra ZD220]");
    EXPECT_EQ(calls[1], "cmd [/C] [copy] [/B] [" + sandbox.temp_file().string() + "] [\\\\SRV-01\\Etiquetas]");
}

TEST(RawSend, TemporaryFolderWithBlanks) {
    PrintSandbox sandbox;
    sandbox.add_share("localhost", "Zebra");
    const auto folder = sandbox.root() / "temp with blanks";
    std::filesystem::create_directories(folder);
    sandbox.set_env("TMPDIR", folder.string());
    ASSERT_TRUE(send_raw_zpl(local("Zebra"), "^XA^XZ").ok());
    EXPECT_EQ(read_file(folder / "print-content.zpl"), "^XA^XZ");
    EXPECT_EQ(sandbox.jobs("localhost", "Zebra").size(), 1u);
}

TEST(RawSend, FailureTexts) {
    PrintSandbox sandbox;
    auto unknown = send_raw_zpl(local("ZB-1"), "^XA^XZ");
    ASSERT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.error(),
              "Failed to send ZPL to printer 'ZB-1'.\nPrinter path: \\\\localhost\\ZB-1\nExit status: exit code: 1\n"
              "stdout:\n        0 file(s) copied.\n\nstderr:\nThe network path was not found.\n");

    sandbox.set_env("TMPDIR", (sandbox.root() / "missing folder").string());
    EXPECT_EQ(send_raw_zpl(local("ZB-1"), "x").error(),
              "Failed to create temporary ZPL file '" + (sandbox.root() / "missing folder" / "print-content.zpl").string() +
                  "': No such file or directory (os error 2)");

    sandbox.set_env("TMPDIR", (sandbox.root() / "tmp").string());
    sandbox.set_env("PATH", (sandbox.root() / "nowhere").string());
    EXPECT_EQ(send_raw_zpl(local("ZB-1"), "x").error(),
              "Failed to execute copy command: No such file or directory (os error 2)");
}

TEST(RawSend, NamesAndAddressesThatCouldChangeTheCopyAreRefusedBeforeAnything) {
    PrintSandbox sandbox;
    sandbox.add_share("localhost", "Zebra");
    for (const Printer& p : std::vector<Printer>{
             local("Zebra\" & del /q C:\\*"), local("Zebra & calc"), local("Zebra|x"), local("Zebra>out"),
             local("Zebra<in"), local("Zebra^"), local("%TEMP%"), local("!x!"), local("a\\b"), local("a/b"),
             local("Zebra\r\nnext"), local("C:"), local("*"), local("?"), local(""), local(".."),
             network("srv\" \"C:\\x", "Zebra"), network("srv&calc", "Zebra"), network("", "Zebra"),
             network("..", "Zebra")}) {
        auto sent = send_raw_zpl(p, "^XA^XZ");
        ASSERT_FALSE(sent.ok()) << p.name << " @ " << p.address;
        EXPECT_EQ(sent.error().rfind("Refused to print on printer '" + p.name + "': ", 0), 0u) << sent.error();
    }
    EXPECT_TRUE(sandbox.cmd_calls().empty());
    EXPECT_FALSE(std::filesystem::exists(sandbox.temp_file()));
    // A local printer's address is not part of its path, so it is not checked.
    EXPECT_TRUE(send_raw_zpl(Printer{"id", "Zebra", std::nullopt, true, false, "a&b"}, "^XA^XZ").ok());
}

}  // namespace
}  // namespace quorvel
