// Raw sending through the copy stand-in: target paths, the temporary file, failures, refusals.

#include "quorvel/core-print/printer/raw_send.hpp"
#include "support/print_sandbox.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include <filesystem>

namespace quorvel {
namespace {

using print_testing::PrintSandbox;
using print_testing::read_file;

// The share name and address differ from the printer's name on purpose: a path built from either
// would miss the share that the tests register under localhost and the name.
Printer local(std::string name) {
    return Printer{"id", std::move(name), std::string("other-share"), true, false, "IGNORED"};
}
// Here the address is the host part of the path and the name is the share part, giving
// \\address\name.
Printer network(std::string address, std::string name) {
    return Printer{"id", std::move(name), std::nullopt, true, true, std::move(address)};
}

TEST(RawSend, CopiesTheProgramToTheShareInBinary) {
    PrintSandbox sandbox;
    sandbox.add_share("localhost", "Zebra ZD220");
    sandbox.add_share("SRV-01", "Etiquetas");

    testing::internal::CaptureStdout();
    // The mixed line ends and the letters outside ASCII must reach the share byte for byte. The
    // second program is shorter than the first, which the check of the leftover file below depends
    // on.
    ASSERT_TRUE(send_raw_zpl(local("Zebra ZD220"), "^XA\r\nçã\n^XZ").ok());
    ASSERT_TRUE(send_raw_zpl(network("SRV-01", "Etiquetas"), "^XA^XZ").ok());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Printed successfully\nPrinted successfully\n");

    EXPECT_EQ(sandbox.jobs("localhost", "Zebra ZD220"), std::vector<std::string>{"^XA\r\nçã\n^XZ"});
    EXPECT_EQ(sandbox.jobs("SRV-01", "Etiquetas"), std::vector<std::string>{"^XA^XZ"});
    // The file stays with the last program, no tail of the longer one before it.
    EXPECT_EQ(read_file(sandbox.temp_file()), "^XA^XZ");
    // The log sets each argument in its own brackets, so a path with a blank, such as the one
    // ending in Zebra ZD220, is seen to arrive as one argument and not as two.
    const auto calls = sandbox.cmd_calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "cmd [/C] [copy] [/B] [" + sandbox.temp_file().string() + "] [\\\\localhost\\Zebra ZD220]");
    EXPECT_EQ(calls[1], "cmd [/C] [copy] [/B] [" + sandbox.temp_file().string() + "] [\\\\SRV-01\\Etiquetas]");
}

TEST(RawSend, PrintFolderWithBlanks) {
    PrintSandbox sandbox;
    sandbox.add_share("localhost", "Zebra");
    // The test does not create this folder; sending has to make it along with the quorvel folder
    // below it. The blanks also end up in the source path handed to the copy command.
    const auto folder = sandbox.root() / "run with blanks";
    sandbox.set_env("XDG_RUNTIME_DIR", folder.string());
    ASSERT_TRUE(send_raw_zpl(local("Zebra"), "^XA^XZ").ok());
    EXPECT_EQ(read_file(folder / "quorvel" / "print-content.zpl"), "^XA^XZ");
    EXPECT_EQ(sandbox.jobs("localhost", "Zebra").size(), 1u);
}

namespace fs = std::filesystem;

// Uses symlink_status so that a link would be described itself and not its target. The mask also
// keeps the set-id and sticky bits, so comparing with owner_all demands exactly 0700.
fs::perms mode_of(const fs::path& path) { return fs::symlink_status(path).permissions() & fs::perms::mask; }

TEST(RawSend, ThePrintFileIsPrivateToTheKiosksUser) {
    PrintSandbox sandbox;
    sandbox.add_share("localhost", "Zebra");
    // No runtime folder: the data folder holds it.
    sandbox.set_env("XDG_RUNTIME_DIR", "");
    sandbox.set_env("LOCALAPPDATA", (sandbox.root() / "data").string());
    // The data folder gets a different subpath from the runtime folder: Quorvel/print here,
    // quorvel there.
    const fs::path in_data = sandbox.root() / "data" / "Quorvel" / "print";
    ASSERT_TRUE(send_raw_zpl(local("Zebra"), "^XA^FDMaria^XZ").ok());
    EXPECT_EQ(mode_of(in_data), fs::perms::owner_all);
    EXPECT_EQ(mode_of(in_data / "print-content.zpl"), fs::perms::owner_read | fs::perms::owner_write);

    // A folder and file left open to others by an earlier version are closed again.
    sandbox.set_env("XDG_RUNTIME_DIR", (sandbox.root() / "run").string());
    // Folder and file exist before the send, so correct modes afterwards cannot come from creation
    // alone. They are opened with explicit permission calls because the process umask may narrow
    // the modes given at creation.
    fs::create_directories(sandbox.temp_file().parent_path());
    print_testing::write_file(sandbox.temp_file(), "old");
    fs::permissions(sandbox.temp_file().parent_path(), fs::perms::all);
    fs::permissions(sandbox.temp_file(), fs::perms::all);
    ASSERT_TRUE(send_raw_zpl(local("Zebra"), "^XA^XZ").ok());
    EXPECT_EQ(mode_of(sandbox.temp_file().parent_path()), fs::perms::owner_all);
    EXPECT_EQ(mode_of(sandbox.temp_file()), fs::perms::owner_read | fs::perms::owner_write);
}

// A user id that is not the one running the test, whoever that is.
uid_t another_user() { return ::geteuid() == 65534 ? 65533 : 65534; }

// Builds the expected text for a rejected folder. It names the file first and then its parent
// folder, because the refusal is reported as a failure to create the file.
std::string refusal(const PrintSandbox& sandbox, const std::string& why) {
    return "Failed to create temporary ZPL file '" + sandbox.temp_file().string() + "': the print folder '" +
           sandbox.temp_file().parent_path().string() + "' " + why;
}

TEST(RawSend, APrintFolderOfAnotherUserIsRefusedBeforeAnythingIsWritten) {
    PrintSandbox sandbox;
    sandbox.add_share("localhost", "Zebra");
    const fs::path folder = sandbox.temp_file().parent_path();
    fs::create_directories(folder);
    // Giving a folder away needs the right to (root).
    if (::chown(folder.c_str(), another_user(), static_cast<gid_t>(-1)) != 0)
        GTEST_SKIP() << "cannot give a folder to another user here";
    const auto sent = send_raw_zpl(local("Zebra"), "x");
    ASSERT_FALSE(sent.ok()) << "printed into another user's folder";
    EXPECT_EQ(sent.error(), refusal(sandbox, "belongs to another user"));
    // The missing file and the empty call log together prove the order: ownership is checked
    // before the program is written and before a copy is started.
    EXPECT_FALSE(fs::exists(sandbox.temp_file()));
    EXPECT_TRUE(sandbox.cmd_calls().empty());
}

TEST(RawSend, APrintFolderThatIsALinkIsRefusedBeforeAnythingIsWritten) {
    PrintSandbox sandbox;
    sandbox.add_share("localhost", "Zebra");
    const fs::path folder = sandbox.temp_file().parent_path();
    // Makes just the parent, leaving the folder's own name free for the link. The link's target is
    // an ordinary folder of the same user, so the refusal can come from the link alone and not
    // from ownership.
    fs::create_directories(folder.parent_path());
    fs::create_directories(sandbox.root() / "elsewhere");
    fs::create_directory_symlink(sandbox.root() / "elsewhere", folder);
    const auto sent = send_raw_zpl(local("Zebra"), "x");
    ASSERT_FALSE(sent.ok()) << "printed through a link";
    EXPECT_EQ(sent.error(), refusal(sandbox, "is not a folder"));
    // Looks in the target directly, since a write through the link would have landed there.
    EXPECT_FALSE(fs::exists(sandbox.root() / "elsewhere" / "print-content.zpl"));
    EXPECT_TRUE(sandbox.cmd_calls().empty());
}

TEST(RawSend, AHungCopyIsStoppedAtItsTimeLimitAndTheNextPrintGoesThrough) {
    PrintSandbox sandbox;
    sandbox.add_share("localhost", "Zebra");
    // The delay must outlast the one-second limit by far, so that a return within 20 seconds
    // proves the copy was stopped and did not end by itself. The wide margin keeps a slow machine
    // from failing the test.
    sandbox.set_env("QUORVEL_TEST_CMD_DELAY", "600");
    const auto started = std::chrono::steady_clock::now();
    auto hung = send_raw_zpl(local("Zebra"), "^XA^XZ", std::chrono::seconds(1));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    ASSERT_FALSE(hung.ok());
    EXPECT_EQ(hung.error(),
              "Failed to send ZPL to printer 'Zebra'.\nPrinter path: \\\\localhost\\Zebra\n"
              "The copy did not finish within 1 second and was stopped");
    sandbox.set_env("QUORVEL_TEST_CMD_DELAY", "");
    ASSERT_TRUE(send_raw_zpl(local("Zebra"), "^XA^FDnext^XZ").ok());
    // A single job shows that the stopped copy delivered nothing, and that the default time limit
    // is enough once the delay is cleared.
    EXPECT_EQ(sandbox.jobs("localhost", "Zebra"), std::vector<std::string>{"^XA^FDnext^XZ"});
}

TEST(RawSend, FailureTexts) {
    PrintSandbox sandbox;
    // No share is registered in this sandbox, so the copy starts but exits with code 1. The
    // message then quotes both output streams with their line breaks untouched.
    auto unknown = send_raw_zpl(local("ZB-1"), "^XA^XZ");
    ASSERT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.error(),
              "Failed to send ZPL to printer 'ZB-1'.\nPrinter path: \\\\localhost\\ZB-1\nExit status: exit code: 1\n"
              "stdout:\n        0 file(s) copied.\n\nstderr:\nThe network path was not found.\n");

    // A plain file stands where the runtime folder should be, so making quorvel below it fails
    // with "Not a directory" before a copy is tried.
    print_testing::write_file(sandbox.root() / "a file", "");
    sandbox.set_env("XDG_RUNTIME_DIR", (sandbox.root() / "a file").string());
    EXPECT_EQ(send_raw_zpl(local("ZB-1"), "x").error(),
              "Failed to create temporary ZPL file '" +
                  (sandbox.root() / "a file" / "quorvel" / "print-content.zpl").string() +
                  "': Not a directory (os error 20)");

    // The runtime folder has to be usable again first: the file is written before the copy starts,
    // so its error would otherwise hide the one about the missing command.
    sandbox.set_env("XDG_RUNTIME_DIR", (sandbox.root() / "run").string());
    sandbox.set_env("PATH", (sandbox.root() / "nowhere").string());
    EXPECT_EQ(send_raw_zpl(local("ZB-1"), "x").error(),
              "Failed to execute copy command: No such file or directory (os error 2)");
}

TEST(RawSend, NamesAndAddressesThatCouldChangeTheCopyAreRefusedBeforeAnything) {
    PrintSandbox sandbox;
    sandbox.add_share("localhost", "Zebra");
    // The rows mix forbidden characters with names that are wrong as a whole: empty, "..", a drive
    // such as "C:", and a lone wildcard. The network rows put the fault in the address and keep a
    // good name, so they exercise the address check.
    for (const Printer& p : std::vector<Printer>{local("Zebra\" & del /q C:\\*"),
                                                 local("Zebra & calc"),
                                                 local("Zebra|x"),
                                                 local("Zebra>out"),
                                                 local("Zebra<in"),
                                                 local("Zebra^"),
                                                 local("%TEMP%"),
                                                 local("!x!"),
                                                 local("a\\b"),
                                                 local("a/b"),
                                                 local("Zebra\r\nnext"),
                                                 local("C:"),
                                                 local("*"),
                                                 local("?"),
                                                 local(""),
                                                 local(".."),
                                                 network("srv\" \"C:\\x", "Zebra"),
                                                 network("srv&calc", "Zebra"),
                                                 network("", "Zebra"),
                                                 network("..", "Zebra")}) {
        auto sent = send_raw_zpl(p, "^XA^XZ");
        ASSERT_FALSE(sent.ok()) << p.name << " @ " << p.address;
        // Searching backwards from position 0 can match at the start alone, which makes this a
        // prefix test. The reason after the colon is left open.
        EXPECT_EQ(sent.error().rfind("Refused to print on printer '" + p.name + "': ", 0), 0u) << sent.error();
    }
    EXPECT_TRUE(sandbox.cmd_calls().empty());
    EXPECT_FALSE(std::filesystem::exists(sandbox.temp_file()));
    // A local printer's address is not part of its path, so it is not checked.
    EXPECT_TRUE(send_raw_zpl(Printer{"id", "Zebra", std::nullopt, true, false, "a&b"}, "^XA^XZ").ok());
}

// Each character the copy command would read otherwise, alone in a name that is fine without it: a
// check that lets one of them through fails its own row.
TEST(RawSend, EachRefusedCharacterIsRefusedOnItsOwn) {
    PrintSandbox sandbox;
    sandbox.add_share("localhost", "Zebrax");
    // Control characters are sampled at both ends of their range, \x01 and \x1f, plus \x7f above
    // the printable ones. A check written as "below \x1f" would let \x1f through and fail here.
    // The blank is absent because names may contain it, as Zebra ZD220 does.
    const std::vector<std::string> refused{"\"", "\\", "/", "%",  "&",  "|",  "<",    ">",    "^",    "!",
                                           ":",  "*",  "?", "\r", "\n", "\t", "\x01", "\x1b", "\x1f", "\x7f"};
    for (const std::string& c : refused) {
        // Every character is tried in two places, a local printer's name and a network printer's
        // address, because the two go into different parts of the path.
        for (const Printer& p : {local("Zebra" + c + "x"), network("srv" + c + "x", "Zebra")}) {
            auto sent = send_raw_zpl(p, "^XA^XZ");
            ASSERT_FALSE(sent.ok()) << "let through: " << p.name << " @ " << p.address;
            EXPECT_EQ(sent.error().rfind("Refused to print on printer '" + p.name + "': ", 0), 0u) << sent.error();
        }
    }
    EXPECT_TRUE(sandbox.cmd_calls().empty());
    EXPECT_FALSE(std::filesystem::exists(sandbox.temp_file()));
    // The same names without the character go to the copy command.
    EXPECT_TRUE(send_raw_zpl(local("Zebrax"), "^XA^XZ").ok());
}

}  // namespace
}  // namespace quorvel
