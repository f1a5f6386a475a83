// The three print commands end to end: through the invoke tool (one command as the page calls it)
// and through a running app (jobs at the same time), with the stand-ins on PATH.

#include "../shell/test_app.hpp"
#include "fake_scale.hpp"
#include "quorvel/core-print/wristband/wristband_zpl.hpp"
#include "quorvel/lib/run_application.hpp"
#include "support/invoke_tool.hpp"
#include "support/label_pictures.hpp"
#include "support/print_sandbox.hpp"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace quorvel {
namespace {

using json = nlohmann::ordered_json;
using namespace print_testing;

// With isNetwork false the job goes to \\localhost\Zebra; the address plays no part in the path.
const json kZebra = {{"id", "USB001"},   {"name", "Zebra"},    {"shareName", nullptr},
                     {"isShared", true}, {"isNetwork", false}, {"address", "KIOSK-1"}};

// The program the printer should get for a picture, built from the expected dots.
std::string expected_label_program(const RgbaPicture& picture, std::uint32_t label_w, std::uint32_t label_h) {
    const auto dots = expected_dots(picture);
    // Rounds up to whole bytes: 560 dots take 70 bytes, 300 take 38.
    const std::size_t row = (picture.width + 7) / 8;
    std::string hex;
    static const char* digits = "0123456789ABCDEF";
    for (std::uint32_t y = 0; y < picture.height; ++y) {
        for (std::size_t b = 0; b < row; ++b) {
            unsigned byte = 0;
            for (unsigned bit = 0; bit < 8; ++bit) {
                const std::size_t x = b * 8 + bit;
                // The first dot of each eight is the highest bit. The width check leaves padding
                // bits at zero and keeps the lookup from running on into the next row.
                if (x < picture.width && dots[y * picture.width + x]) byte |= 0x80u >> bit;
            }
            hex += digits[byte >> 4];
            hex += digits[byte & 15];
        }
    }
    // Signed arithmetic lets a picture larger than the label come out negative and be held at 0. A
    // 300 by 200 picture on 560 by 280 starts at 130,40.
    const auto x = std::max<long>((static_cast<long>(label_w) - picture.width) / 2, 0);
    const auto y = std::max<long>((static_cast<long>(label_h) - picture.height) / 2, 0);
    // The byte total appears twice in ^GFA, followed by the bytes per row: 19600, 19600 and 70 for
    // the full label.
    const std::string total = std::to_string(row * picture.height);
    return "^XA\n^PW" + std::to_string(label_w) + "\n^LL" + std::to_string(label_h) + "\n^LH0,0\n^LT0\n^FO" +
           std::to_string(x) + "," + std::to_string(y) + "\n^GFA," + total + "," + total + "," + std::to_string(row) +
           "," + hex + "\n^XZ";
}

// A printServer is always passed along, yet the tests expect the job in the printer's own share.
json label_args(const RgbaPicture& picture, std::uint32_t w, std::uint32_t h, json printer = kZebra) {
    return {{"printer", std::move(printer)},
            {"base64Image", base64_of(png_of(picture))},
            {"labelWidth", w},
            {"labelHeight", h},
            {"printServer", "http://print-server:9100"}};
}

// The values exercise the text handling: outer spaces to trim, lower-case accented letters to
// raise, and a name too long for its line.
const json kPatient = {{"name", "  maria da conceição açaí dos santos "},
                       {"eye", "Olho esquerdo"},
                       {"surgeryTypeName", "Facectomia"},
                       {"surgeryTypeObsLabel", "Lente"},
                       {"surgeryTypeObsValue", "+21,5"},
                       {"birth", "03/04/1948"},
                       {"observation", " alérgica a dipirona "},
                       {"qrCode", "pac-0042"}};

TEST(PrintCommands, ListPrintersIgnoresThePrintServer) {
    PrintSandbox sandbox;
    const std::string line =
        R"({"id":"USB001","shareName":null,"isShared":true,"isNetwork":false,"address":"KIOSK-1","name":"Zebra"})";
    // The answer ends in a carriage return and newline, which must not upset the reading of the
    // record.
    sandbox.powershell_answers(line + "\r\n");
    // Members in the record's declaration order, whatever order the query printed them in.
    const std::string want =
        R"([{"id":"USB001","name":"Zebra","shareName":null,"isShared":true,"isNetwork":false,"address":"KIOSK-1"}])";
    // Whether printServer is missing, null or filled in, the list must be the same.
    for (const json& args : {json::object(), json{{"printServer", nullptr}}, json{{"printServer", ""}},
                             json{{"printServer", "http://10.0.0.9:5000"}}}) {
        const auto r = invoke("list_printers", args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, want + "\n") << args.dump();
    }
    // No output from the query means no printers and is not an error, while a line that is not
    // JSON fails the whole command and is quoted in the message.
    sandbox.powershell_answers("");
    EXPECT_EQ(invoke("list_printers", json::object()).out, "[]\n");
    sandbox.powershell_answers("garbage\n");
    EXPECT_EQ(invoke("list_printers", json::object()).err,
              "Failed to parse JSON.\nError: expected value at line 1 column 1\nJSON: garbage\n");
}

TEST(PrintCommands, PrintZplSendsTheThresholdedLabel) {
    PrintSandbox sandbox;
    sandbox.add_share("localhost", "Zebra");
    const auto picture = label_picture(560, 280);
    const auto r = invoke("print_zpl", label_args(picture, 560, 280));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string program = expected_label_program(picture, 560, 280);
    const std::string png_size = std::to_string(png_of(picture).size());
    // The progress lines share the output with the command's own result, the null that comes last.
    EXPECT_EQ(r.out, "Base64 decoded. Size: " + png_size + " bytes\nImage dimensions: 560x280\nGenerated ZPL (" +
                         std::to_string(program.size()) +
                         " bytes). Sending to printer...\nPrinted successfully\nZPL Print command succeeded.\nnull\n");
    EXPECT_EQ(sandbox.jobs("localhost", "Zebra"), std::vector<std::string>{program});
    EXPECT_EQ(program.size(), 39200u + 61u);  // 19,600 bitmap bytes as hexadecimal, and 61 bytes of lines
}

TEST(PrintCommands, PrintZplFailures) {
    // No share is added here, so the copy itself fails and its exit code has to reach the caller.
    PrintSandbox sandbox;
    auto args = label_args(label_picture(20, 10), 560, 280);
    const auto unknown = invoke("print_zpl", args);
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err.rfind("Failed to print generated ZPL: Failed to send ZPL to printer 'Zebra'.\n"
                                "Printer path: \\\\localhost\\Zebra\nExit status: exit code: 1\n",
                                0),
              0u)
        << unknown.err;

    // The same arguments are changed step by step from here on, so each call also carries what
    // earlier steps left behind.
    args["base64Image"] = "data:image/png;base64," + args["base64Image"].get<std::string>();
    EXPECT_EQ(invoke("print_zpl", args).err, "Failed to decode Base64 image: Invalid symbol 58, offset 4.\n");
    args["base64Image"] = base64_of("%PDF-1.4");
    EXPECT_EQ(invoke("print_zpl", args).err.rfind("Failed to decode image bytes: ", 0), 0u);

    // The picture is still undecodable at this point, so an error about the width shows that the
    // arguments are checked before any picture work begins.
    args["labelWidth"] = 280.5;
    EXPECT_EQ(invoke("print_zpl", args).err,
              "invalid args `labelWidth` for command `print_zpl`: invalid type: floating point `280.5`, expected an "
              "unsigned 32-bit number\n");
    args["labelWidth"] = -1;
    EXPECT_EQ(invoke("print_zpl", args).err.rfind("invalid args `labelWidth` for command `print_zpl`: ", 0), 0u);
    EXPECT_TRUE(sandbox.cmd_calls().size() == 1u);  // only the first call reached the copy
}

TEST(PrintCommands, PrintWristbandSendsTheFilledTemplate) {
    PrintSandbox sandbox;
    sandbox.add_share("SRV-01", "Pulseiras");
    // For a network printer the path is built from address and name, \\SRV-01\Pulseiras; the
    // differing shareName shows that it is not used.
    const json printer = {{"id", "\\\\SRV-01\\Pulseiras"},
                          {"name", "Pulseiras"},
                          {"shareName", "PULS"},
                          {"isShared", true},
                          {"isNetwork", true},
                          {"address", "SRV-01"}};
    const auto r = invoke("print_wristband", {{"printer", printer}, {"params", kPatient}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Printed successfully\nnull\n");
    const auto jobs = sandbox.jobs("SRV-01", "Pulseiras");
    ASSERT_EQ(jobs.size(), 1u);
    // This compares with the builder's own output and would follow any change in it, so the lines
    // below pin the text itself.
    EXPECT_EQ(jobs[0], build_wristband_zpl(decode_wristband_params_argument(kPatient)));
    EXPECT_EQ(jobs[0].rfind("^XA^CI28\r\n^MMT\r\n", 0), 0u);
    // The name is trimmed and raised to capitals, then cut to 21 characters and three dots, 24 in
    // all.
    EXPECT_NE(jobs[0].find("^FDNOME: MARIA DA CONCEIÇÃO AÇ...^FS\r\n"), std::string::npos);
    EXPECT_NE(jobs[0].find("^FDOBS.: ALÉRGICA A DIPIRONA^FS\r\n"), std::string::npos);
    EXPECT_NE(jobs[0].find("^FDLENTE: +21,5^FS\r\n"), std::string::npos);
    EXPECT_NE(jobs[0].find("^FDQA,PAC-0042^FS\r\n"), std::string::npos);

    // The first call has two faults, a printer that is only a string and params without qrCode,
    // and reports the printer. The missing field is named once the printer is good.
    auto bad = kPatient;
    bad.erase("qrCode");
    EXPECT_EQ(invoke("print_wristband", {{"printer", "Pulseiras"}, {"params", bad}}).err,
              "invalid args `printer` for command `print_wristband`: invalid type: string \"Pulseiras\", expected "
              "struct Printer\n");
    EXPECT_EQ(invoke("print_wristband", {{"printer", printer}, {"params", bad}}).err,
              "invalid args `params` for command `print_wristband`: missing field `qrCode`\n");
}

TEST(PrintCommands, PrinterBuiltToBreakOutOfTheCopyIsRefusedBeforeAnyProcess) {
    PrintSandbox sandbox;
    sandbox.add_share("localhost", "Zebra");
    json name_attack = kZebra;
    // A double quote would close the quoted path on the command line, and the & after it would
    // start a second command.
    name_attack["name"] = "Zebra\" & echo owned > \"C:\\owned.txt";
    json address_attack = kZebra;
    // The address becomes part of the path only for a network printer, so the flag has to be set
    // for this case to test anything.
    address_attack["isNetwork"] = true;
    address_attack["address"] = "srv\\Zebra\" \"%TEMP%\\x";
    for (const json& printer : {name_attack, address_attack}) {
        const auto r = invoke("print_wristband", {{"printer", printer}, {"params", kPatient}});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err.rfind("Refused to print on printer '" + printer["name"].get<std::string>() + "': ", 0), 0u)
            << r.err;
        const auto z = invoke("print_zpl", label_args(label_picture(16, 8), 560, 280, printer));
        // print_zpl builds the label before it tries to send, so the refusal arrives behind that
        // command's own prefix.
        EXPECT_EQ(z.err.rfind("Failed to print generated ZPL: Refused to print on printer '", 0), 0u) << z.err;
    }
    // Together these place the refusal early: no copy was started, no temporary file was left
    // behind and nothing reached the share.
    EXPECT_TRUE(sandbox.cmd_calls().empty());
    EXPECT_FALSE(std::filesystem::exists(sandbox.temp_file()));
    EXPECT_TRUE(sandbox.jobs("localhost", "Zebra").empty());
}

TEST(PrintCommands, ConcurrentJobsEachArriveWhole) {
    PrintSandbox sandbox;
    sandbox.add_share("localhost", "Zebra");
    sandbox.add_share("localhost", "Pulseiras");
    // The delay makes the copies overlap. If two jobs wrote to the same temporary file, the later
    // one would replace the earlier before it was read, and a program would arrive twice or
    // damaged.
    sandbox.set_env("QUORVEL_TEST_CMD_DELAY", "0.3");  // each copy reads the file late
    const auto first = label_picture(560, 280);
    const auto second = label_picture(300, 200, true);
    // The wristband gets a share of its own, so the label share holds labels only and can be
    // compared as a whole.
    json wristband_printer = kZebra;
    wristband_printer["name"] = "Pulseiras";

    // In the kiosk: three jobs on three workers of one app.
    {
        // The block ends the app before the separate processes start, so the two halves of the
        // test do not overlap.
        testing::RunningApp app(make_builder());
        auto a = app.send("print_zpl", label_args(first, 560, 280));
        auto b = app.send("print_zpl", label_args(second, 560, 280));
        auto c = app.send("print_wristband", json{{"printer", wristband_printer}, {"params", kPatient}});
        for (auto* f : {&a, &b, &c}) {
            ASSERT_EQ(f->wait_for(std::chrono::seconds(20)), std::future_status::ready);
            const auto answer = f->get();
            EXPECT_TRUE(answer.ok) << answer.error;
        }
    }
    auto labels = sandbox.jobs("localhost", "Zebra");
    // Jobs may finish in either order, so both lists are sorted before they are compared.
    std::sort(labels.begin(), labels.end());
    std::vector<std::string> want{expected_label_program(first, 560, 280), expected_label_program(second, 560, 280)};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(labels, want);
    EXPECT_EQ(sandbox.jobs("localhost", "Pulseiras"),
              std::vector<std::string>{build_wristband_zpl(decode_wristband_params_argument(kPatient))});

    // Two kiosk processes sharing the temporary folder.
    auto one = std::async(std::launch::async, [&] { return invoke("print_zpl", label_args(first, 600, 300)); });
    auto two = std::async(std::launch::async, [&] { return invoke("print_zpl", label_args(second, 600, 300)); });
    EXPECT_EQ(one.get().status, 0);
    EXPECT_EQ(two.get().status, 0);
    labels = sandbox.jobs("localhost", "Zebra");
    // Two labels from the app and two from the separate processes.
    EXPECT_EQ(labels.size(), 4u);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), expected_label_program(first, 600, 300)), 1);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), expected_label_program(second, 600, 300)), 1);
}

// The real dispatcher runs scale commands as tasks of their own: while a silent scale holds every
// weighing for its read time-out, commands of the delivering thread and prints answer at once.
TEST(PrintCommands, BlockedScaleReadsDelayNeitherGreetNorAPrint) {
    using Clock = std::chrono::steady_clock;
    PrintSandbox sandbox;
    sandbox.add_share("localhost", "Zebra");
    testing::FakeScale silent;  // answers nothing
    // The configuration file and LOCALAPPDATA must be in place before the app starts, so that its
    // scale commands go to the silent scale's port.
    std::filesystem::create_directories(sandbox.root() / "data" / "Quorvel");
    write_file(sandbox.root() / "data" / "Quorvel" / "totem.config.json",
               json{{"scalePort", silent.port()}, {"environment", {{"scale", "production"}}}}.dump());
    sandbox.set_env("LOCALAPPDATA", (sandbox.root() / "data").string());

    testing::RunningApp app(make_builder());
    const auto start = Clock::now();
    std::vector<std::future<shell::Answer>> scale;
    // Three weighings and three tares are sent without waiting, so all six are pending when the
    // other commands arrive.
    for (int i = 0; i < 6; ++i) scale.push_back(app.send(i % 2 == 0 ? "get_scale_weight" : "tare_scale"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the reads are under way

    // Both times are taken from the same start, so they include the pause of 50 ms, and the print
    // time includes the greeting.
    const auto greeted = app.call("greet", json{{"name", "Ana"}});
    const auto greet_time = Clock::now() - start;
    const auto printed = app.call("print_zpl", label_args(label_picture(100, 50), 560, 280));
    const auto print_time = Clock::now() - start;
    EXPECT_TRUE(greeted.ok) << greeted.error;
    EXPECT_TRUE(printed.ok) << printed.error;
    // A wait of zero only asks for the state. If the scale had already answered, the short times
    // below would prove nothing about blocking.
    EXPECT_EQ(scale.front().wait_for(std::chrono::seconds(0)), std::future_status::timeout)
        << "the scale should still be blocked when the print has answered";
    EXPECT_LT(greet_time, std::chrono::milliseconds(400));
    // The limit lies below one silent read, so a print that had to wait for even one full read
    // would miss it.
    EXPECT_LT(print_time, std::chrono::milliseconds(1000));  // a silent read takes 1,100 ms

    // Each scale command must still end, and with an error. Even six reads in a row at 1,100 ms
    // each, 6.6 s, fit well within the 20 s allowed.
    for (auto& f : scale) {
        ASSERT_EQ(f.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        const auto answer = f.get();
        EXPECT_FALSE(answer.ok);
    }
    // The scale commands print nothing, so the one label is the only job.
    EXPECT_EQ(sandbox.jobs("localhost", "Zebra").size(), 1u);
}

}  // namespace
}  // namespace quorvel
