// The start-up update end to end: a headless kiosk (the probe) asks a loopback HTTPS server of the
// test's own for the feed, downloads packages signed by the minisign tool and starts the installer.

#include "quorvel/shell/one_line.hpp"
#include "quorvel/shell/plugins/updater_plugin.hpp"
#include "tool_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sodium.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

namespace {

namespace fs = std::filesystem;
using quorvel::testing::run_tool;
using quorvel::testing::slurp;
using quorvel::testing::ToolResult;

// Standard base64 with padding. sodium_base64_ENCODED_LEN counts the closing NUL that
// sodium_bin2base64 writes, so the string loses its last character at the end: 3 input bytes need
// a buffer of 5 and give 4 characters. Key and signature files go through here whole, comment
// lines included.
std::string base64(const std::string& bytes) {
    std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.size() - 1);
    return out;
}

// Creates missing parent folders and replaces what the file held. The temporary stream closes at
// the end of its statement, so the content is written out before a probe started afterwards asks
// for it.
void write_file(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A port on loopback that nothing listens on.
int closed_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which makes bind pick a free one; getsockname then
    // tells which. The socket never listens and is closed before the return, so a connection to
    // that port is refused.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// One temporary folder, set of keys and packages, and server serve the whole suite, held in static
// members because gtest makes a new fixture object for each test. The setup has to come first:
// feed needs the port and the signature files, probe the release key and the certificate. A
// package's .record file outlives the test that caused it, which is why packages that must run are
// kept apart from those that must not.
class UpdateFlow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_GE(sodium_init(), 0);
        char pattern[] = "/tmp/quorvel-update-flow-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        www_ = dir_ / "www";
        fs::create_directories(www_);
        must(run_tool({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                       "-keyout", path("key.pem"), "-out", path("cert.pem"), "-days", "1", "-subj", "/CN=127.0.0.1",
                       "-addext", "subjectAltName=IP:127.0.0.1"},
                      {}, dir_.string()));
        // Both key pairs are made without a password (-W), so signing never stops to ask for one.
        // Probes are normally given the public half of "release"; "other" makes signatures that
        // are well formed but come from the wrong key.
        for (const char* name : {"release", "other"}) {
            must(run_tool({"minisign", "-G", "-W", "-p", path(std::string(name) + ".pub"), "-s",
                           path(std::string(name) + ".sec")},
                          {}, dir_.string()));
        }
        pubkey_ = base64(slurp(path("release.pub")));

        // Installer packages: scripts that record their arguments, padded so they arrive in pieces.
        // "spare" serves the cases that must never reach the installer.
        make_package("good", "release", false);
        // The version has to be the one that the legacy test's feed offers, because the signed
        // comment is compared with the offered version.
        make_package("legacy", "release", true, "3.1.0-rc.1");
        make_package("other", "other", false);
        make_package("spare", "release", false);
        make_package("tampered", "release", false);
        // Real releases, but not the ones a feed may offer them as.
        make_package("old", "release", false, "3.0.31");
        make_package("windows", "release", false, "3.0.33", "windows-x86_64");
        // A given comment replaces the built one, so the empty version and platform play no part
        // in this package.
        make_package("unnamed", "release", false, "", "", "Quorvel update unnamed");
        // Signed with the release key for this version and platform, but for another product or none.
        const std::string this_release = std::string("version:3.0.33 platform:") + quorvel::shell::update_platform();
        make_package("foreign", "release", false, "", "", "product:OtherProduct " + this_release);
        make_package("productless", "release", false, "", "", this_release);
        // One byte is overwritten in place after signing, so the length and the signature file
        // stay as they were. Offset 2000 lies in the padding, whose lines hold no X, so the write
        // is certain to change the content. Opening for both reading and writing keeps the file
        // from being truncated.
        std::fstream(www_ / "tampered.pkg", std::ios::in | std::ios::out | std::ios::binary).seekp(2000) << "X";

        // The two settings folders that probe chooses between through LOCALAPPDATA. "TRUE"
        // switches updates on and "yes" leaves them off, which SwitchedOffContactsNobody relies
        // on.
        write_file(dir_ / "on" / "Quorvel" / "totem.config.json", "{\"ostrelEnableUpdate\":\"TRUE\"}");
        write_file(dir_ / "off" / "Quorvel" / "totem.config.json", "{\"ostrelEnableUpdate\":\"yes\"}");
        start_server();
    }

    static void TearDownTestSuite() {
        // The pid is -1 until a server is started, and kill with -1 would signal every process
        // this user may signal. The server is waited for before its folder is removed, so it no
        // longer writes there during the removal.
        if (server_pid_ > 0) {
            ::kill(server_pid_, SIGTERM);
            ::waitpid(server_pid_, nullptr, 0);
        }
        fs::remove_all(dir_);
    }

    static std::string path(const std::string& name) { return (dir_ / name).string(); }
    // Also catches a tool that could not be started, as run_tool then leaves the status at -1.
    // Both output streams go into the message.
    static void must(const ToolResult& r) { ASSERT_EQ(r.status, 0) << r.out << r.err; }
    // Shell comment lines, so a running package skips them. The 4000 lines come to 118890 bytes:
    // 26 fixed characters each, plus 14890 digits.
    static std::string padding() {
        std::string pad;
        for (int i = 0; i < 4000; ++i) pad += "# installer payload line " + std::to_string(i) + "\n";
        return pad;
    }

    // A package signed as the release signing step does: the trusted comment names the product, its
    // version and platform (or is `comment` when given).
    static void make_package(const std::string& name, const std::string& key, bool legacy,
                             const std::string& version = "3.0.33", const std::string& platform = "",
                             const std::string& comment = "") {
        // The installer is a shell script that writes each argument on its own line to a .record
        // file in the suite folder. That the file exists shows the installer ran, and its text
        // shows with which arguments: /NS alone gives one line "/NS".
        write_file(www_ / (name + ".pkg"),
                   "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + path(name + ".record") + "'\n" + padding());
        const std::string for_platform = platform.empty() ? quorvel::shell::update_platform() : platform;
        sign(name, key, legacy,
             comment.empty() ? std::string(kProduct) + " version:" + version + " platform:" + for_platform : comment);
    }

    // The text after -t becomes the trusted comment, which the signature covers, so it can't be
    // altered after signing. minisign puts the result beside the package as .pkg.minisig, where
    // feed picks it up.
    static void sign(const std::string& package, const std::string& key, bool legacy, const std::string& comment) {
        std::vector<std::string> args{
            "minisign", "-S", "-s", path(key + ".sec"), "-m", (www_ / (package + ".pkg")).string(), "-t", comment};
        // The legacy form signs the file's content directly instead of its hash, so the probe has
        // to verify it in another way.
        if (legacy) args.push_back("-l");
        must(run_tool(args, {}, dir_.string()));
    }

    // No port is passed to the server. It prints the one it uses as its first output line, which
    // comes back through a pipe, and no test runs before that line has been read.
    static void start_server() {
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args{"python3", HTTPS_SERVER, path("cert.pem"), path("key.pem"), www_.string()};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ASSERT_EQ(posix_spawnp(&server_pid_, "python3", &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // The write end was closed on this side just above. Without that, a server that dies
        // without printing would leave the read waiting for good; as it is, the read meets the end
        // of the pipe, the line stays empty and the assertion below reports it.
        std::string line;
        char c = 0;
        while (::read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
        ::close(out[0]);
        ASSERT_FALSE(line.empty()) << "the test server did not start";
        port_ = std::stoi(line);
    }

    // A feed offering `version` with the package `package` (served at `url_path`).
    static std::string feed(const std::string& name, const std::string& version, const std::string& package,
                            const std::string& url = "") {
        // A given url changes only the address, while the signature still comes from the named
        // package. So a test can offer a properly signed package under another path, such as
        // /nolength/legacy.pkg, or under an address that must be refused.
        const std::string address = url.empty() ? base_url() + "/" + package + ".pkg" : url;
        const std::string signature = base64(slurp((www_ / (package + ".pkg.minisig")).string()));
        // The values are pasted into the JSON without escaping, so a caller who wants a line break
        // in an address passes the characters \r\n, which turn into real control characters only
        // when the probe parses the feed. The Windows entry stands first with a signature that is
        // no use, so a probe that took the first entry instead of its own would fail.
        write_file(
            www_ / (name + ".json"),
            "{\"version\":\"" + version +
                "\",\"notes\":\"Fixes\",\"date\":\"2026-12-15T10:00:00Z\","
                "\"platforms\":{\"windows-x86_64\":{\"url\":\"https://elsewhere.example/q.exe\",\"signature\":\"x\"},"
                "\"" +
                std::string(quorvel::shell::update_platform()) + "\":{\"url\":\"" + address + "\",\"signature\":\"" +
                signature + "\"}}}");
        return base_url() + "/" + name + ".json";
    }

    static std::string base_url() { return "https://127.0.0.1:" + std::to_string(port_); }

    // Runs one kiosk start to its end. A start that launches the installer exits with 0; one that
    // carries on prints "still running" and exits with 7. TMPDIR is the suite folder, so that
    // update_folders can see what a probe leaves behind. The default key is read at each call,
    // after the setup has filled it in.
    static ToolResult probe(const std::string& endpoint, const std::string& config = "on",
                            const std::string& version = "3.0.32", const char* tool = UPDATE_PROBE,
                            const std::string& pubkey = pubkey_) {
        return run_tool(
            {tool, endpoint, pubkey, version},
            {{"LOCALAPPDATA", path(config)}, {"QUORVEL_UPDATER_TEST_CA", path("cert.pem")}, {"TMPDIR", dir_.string()}},
            dir_.string());
    }

    // The log is not emptied between tests, so a test that cares about its own requests notes the
    // size before the probe and looks only at what was added. A log that does not exist yet counts
    // as no requests.
    static std::vector<std::string> requests() {
        std::vector<std::string> lines;
        std::istringstream in(slurp((www_ / "requests.log").string()));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // What the package's installer recorded; it runs on after the probe has ended, so wait for it.
    static std::string installer_record(const std::string& package) {
        const fs::path record = path(package + ".record");
        // Waits at most 100 times 20 ms, so 2 seconds. The shell creates the record before printf
        // writes into it, hence the further pause before reading. A record that never appears
        // gives an empty string, which fails the caller's comparison.
        for (int i = 0; i < 100 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return slurp(record.string());
    }

    // None of these packages' installers has run (given a moment to show up if one had started).
    static void expect_never_installed(std::initializer_list<const char*> packages) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (const char* package : packages)
            EXPECT_FALSE(fs::exists(path(std::string(package) + ".record"))) << package;
    }

    // Private installer folders the probes left in their TMPDIR.
    static std::vector<std::string> update_folders() {
        // Looks only at names directly inside dir_. The folders that the stop test plants one
        // level down, in "stops", are therefore not counted.
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("quorvel-update-", 0) == 0) found.push_back(name);
        }
        return found;
    }

    // A closing newline adds no empty entry: "a\nb\n" and "a\nb" both give two lines.
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

    static constexpr const char* kProduct = "product:com.quorvel.app";  // the probe's identifier
    static inline fs::path dir_;
    static inline fs::path www_;
    static inline std::string pubkey_;
    static inline pid_t server_pid_ = -1;
    static inline int port_ = 0;
};

// Progress lines count up to the package size; the last one is "Download finished".
void expect_download_lines(const std::vector<std::string>& out, std::uintmax_t size, bool announced) {
    // Four lines are the check message, two progress lines and the closing one. This has to be
    // fatal, because front and back need a line to read.
    ASSERT_GE(out.size(), 4u);
    EXPECT_EQ(out.front(), "Checking for updates...");
    EXPECT_EQ(out.back(), "Download finished");
    // Group 1 is the running total, group 2 the whole size term and group 3 the number inside
    // Some. "Downloaded 4096 of Some(9000)" gives 4096, Some(9000) and 9000; with None, group 3
    // stays empty.
    const std::regex progress(R"(Downloaded (\d+) of (None|Some\((\d+)\)))");
    std::uintmax_t last = 0;
    for (std::size_t i = 1; i + 1 < out.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(out[i], m, progress)) << out[i];
        const auto total = std::stoull(m[1]);
        // Strictly greater, starting from 0, so a line for an empty piece or a repeated total
        // fails. Together with the comparison after the loop, this shows that the counts climb to
        // exactly the package size.
        EXPECT_GT(total, last);
        last = total;
        if (announced) {
            EXPECT_EQ(m[3], std::to_string(size)) << out[i];
        } else {
            EXPECT_EQ(m[2], "None") << out[i];
        }
    }
    EXPECT_EQ(last, size);
    EXPECT_GE(out.size(), 4u) << "the package should arrive in more than one piece";
}

// The full path through feed, download, signature check and installer start. The kiosk gives way
// to the installer, so there is no "still running" line and the exit status is 0. The record must
// hold /NS and nothing else.
TEST_F(UpdateFlow, NewerPackageIsDownloadedVerifiedAndInstalled) {
    const auto r = probe(feed("feed-good", "3.0.33", "good"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    expect_download_lines(lines(r.out), fs::file_size(www_ / "good.pkg"), true);
    EXPECT_EQ(installer_record("good"), "/NS\n");
    // The installer runs from its descriptor; nothing of the attempt stays behind.
    EXPECT_EQ(update_folders(), std::vector<std::string>{});
}

// Covers two variations in one run: a package signed with -l, and a path for which the progress
// lines must say None instead of a size. The offered 3.1.0-rc.1 is a pre-release but still newer
// than 3.0.32, since the minor number decides before the pre-release part counts.
TEST_F(UpdateFlow, LegacySignatureAndNoAnnouncedLength) {
    const auto r = probe(feed("feed-legacy", "3.1.0-rc.1", "legacy", base_url() + "/nolength/legacy.pkg"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    expect_download_lines(lines(r.out), fs::file_size(www_ / "legacy.pkg"), false);
    EXPECT_EQ(installer_record("legacy"), "/NS\n");
}

// The feed offers a good, newer package, so only the setting can hold the probe back. An unchanged
// request count means that not even the feed was asked for, and the output lacks the "Checking for
// updates..." line too.
TEST_F(UpdateFlow, SwitchedOffContactsNobody) {
    const std::size_t before = requests().size();
    const auto r = probe(feed("feed-off", "3.0.33", "spare"), "off");
    EXPECT_EQ(r.status, 7);
    EXPECT_EQ(r.out, "still running\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(requests().size(), before);
}

TEST_F(UpdateFlow, OlderOrEqualVersionIsNoUpdate) {
    // The probe runs as 3.0.32. In semantic versioning 3.0.32-rc.9 comes before 3.0.32, and 2.9.99
    // is older in spite of its larger later numbers, because the major number decides first. The
    // package is signed as 3.0.33, but that mismatch is not reported: the version comparison ends
    // the attempt earlier.
    for (const char* offered : {"3.0.31", "3.0.32", "3.0.32-rc.9", "2.9.99"}) {
        const auto r = probe(feed("feed-old", offered, "spare"));
        EXPECT_EQ(r.status, 7) << offered;
        EXPECT_EQ(r.out, "Checking for updates...\nNo updates found\nstill running\n") << offered;
        EXPECT_EQ(r.err, "") << offered;
    }
    expect_never_installed({"spare"});
}

// One row of the failure table. The prefix ends with a newline where the whole message is fixed,
// and without one where further detail follows. An empty pubkey stands for the release key.
struct Failure {
    const char* name;
    std::string endpoint;
    std::string err_prefix;  // what standard error starts with
    bool downloads = false;  // progress lines appear before the failure
    const char* tool = UPDATE_PROBE;
    std::string pubkey = "";
};

// Each row is one way for an update to go wrong, run against the same server. Whatever the cause,
// the kiosk must carry on with status 7, print a single error line, leave no installer folder and
// start no installer.
TEST_F(UpdateFlow, EveryFailurePrintsOneLineInstallsNothingAndKeepsRunning) {
    // minisign names the key id in the comment without leading zeros; our texts always give 16 digits.
    const auto id_in = [&](const char* file) {
        const std::string pub = slurp(path(file));
        const auto from = pub.find("key ") + 4;
        std::string id = pub.substr(from, pub.find('\n', from) - from);
        // Fills up to 16 digits: an id of 15 digits gets one zero in front. The min keeps the
        // unsigned subtraction from wrapping round should the id be longer than 16.
        return std::string(16 - std::min<std::size_t>(16, id.size()), '0') + id;
    };
    const std::string other_id = id_in("other.pub");
    const std::string release_id = id_in("release.pub");
    write_file(www_ / "not-json.json", "{\"version\":\"3.0.33\",");
    write_file(
        www_ / "no-platform.json",
        "{\"version\":\"3.0.33\",\"platforms\":{\"windows-x86_64\":{\"url\":\"https://x\",\"signature\":\"x\"}}}");
    write_file(www_ / "bad-signature.json", "{\"version\":\"3.0.33\",\"platforms\":{\"" +
                                                std::string(quorvel::shell::update_platform()) +
                                                "\":{\"url\":\"https://x\",\"signature\":\"bm90IGEgc2ln\"}}}");
    // The file holds the two characters \n, a JSON escape, so the version has a real line break
    // once parsed. Printed raw, its second half would pass for an error line of its own.
    write_file(www_ / "line-break-version.json",
               "{\"version\":\"3.0.33\\nError during update: none\",\"platforms\":{}}");
    // NEL and CSI (C1 controls) and the line and paragraph separators, as the feed's JSON escapes them.
    write_file(www_ / "c1-version.json",
               "{\"version\":\"3.0.33\\u0085Error during update: none\\u009b2J\\u2028x\\u2029y\",\"platforms\":{}}");
    // 2u << 20 is 2097152 bytes, twice the limit of 1048576 that the expected message names. The
    // opening 21 characters are swapped for 21 others, so the size does not change. The file is
    // asked for below /nolength/, so the limit has to act on the bytes as they arrive and not on
    // an announced size.
    std::string big(2u << 20, ' ');
    big.replace(0, 21, "{\"version\":\"3.0.33\", ");
    big.back() = '}';
    write_file(www_ / "big.json", big);
    const std::string plain = "http://127.0.0.1:" + std::to_string(port_) + "/feed-good.json";
    const std::string unreachable = "https://127.0.0.1:" + std::to_string(closed_port()) + "/latest.json";
    // The row "tampered" is the only one with downloads set, since a changed byte shows only once
    // the package is there. In "old_release_as_newer" a genuine 3.0.31 package is offered as
    // 99.0.0: key and signature are good, and only the signed comment gives it away. The windows,
    // foreign, unnamed and productless packages do the same for platform, product and missing
    // names. The release probe gets the test certificate in its environment like the others and
    // must still refuse the server.
    const std::vector<Failure> failures = {
        {"tampered", feed("feed-tampered", "3.0.33", "tampered"),
         "Error during update: signature error: the package does not match its signature\n", true},
        {"other_key", feed("feed-other", "3.0.33", "other"),
         "Error during update: signature error: the package is signed by key " + other_id +
             ", not by the release key " + release_id + "\n"},
        {"plain_http_feed", plain,
         "Error during update: insecure transport: refused \"" + plain + "\": only HTTPS addresses are fetched\n"},
        {"plain_http_package",
         feed("feed-http-package", "3.0.33", "spare", "http://127.0.0.1:" + std::to_string(port_) + "/spare.pkg"),
         "Error during update: insecure transport: refused \"http://127.0.0.1:" + std::to_string(port_) +
             "/spare.pkg\": only HTTPS addresses are fetched\n"},
        {"unreachable", unreachable, "Error during update: network error: could not fetch \"" + unreachable + "\": "},
        {"feed_missing", base_url() + "/absent.json",
         "Error during update: network error: could not fetch \"" + base_url() + "/absent.json\": "},
        {"feed_not_json", base_url() + "/not-json.json", "Error during update: feed error: the feed is not JSON: "},
        {"feed_without_this_platform", base_url() + "/no-platform.json",
         std::string("Error during update: feed error: the feed offers \"3.0.33\" but no package for ") +
             quorvel::shell::update_platform() + "\n"},
        {"feed_signature_unusable", base_url() + "/bad-signature.json",
         "Error during update: feed error: the package signature is unusable: "},
        {"release_build_refuses_test_certificate", feed("feed-release", "3.0.33", "spare"),
         "Error during update: network error: could not fetch \"" + base_url() + "/feed-release.json\": ", false,
         UPDATE_PROBE_RELEASE},
        {"old_release_as_newer", feed("feed-replay", "99.0.0", "old"),
         "Error during update: signature error: the package is signed as version \"3.0.31\", not as the offered "
         "\"99.0.0\"\n"},
        {"other_platform_release", feed("feed-windows", "3.0.33", "windows"),
         std::string("Error during update: signature error: the package is signed for \"windows-x86_64\", not for \"") +
             quorvel::shell::update_platform() + "\"\n"},
        {"release_without_its_name", feed("feed-unnamed", "3.0.33", "unnamed"),
         "Error during update: signature error: the signed comment \"Quorvel update unnamed\" does not name a "
         "version and a platform\n"},
        {"version_with_line_break", base_url() + "/line-break-version.json",
         "Error during update: feed error: the feed version \"3.0.33\\nError during update: none\" is not a "
         "semantic version\n"},
        {"version_with_c1_controls_and_separators", base_url() + "/c1-version.json",
         "Error during update: feed error: the feed version \"3.0.33\\u0085Error during update: "
         "none\\u009b2J\\u2028x\\u2029y\" is not a semantic version\n"},
        {"other_product_release", feed("feed-foreign", "3.0.33", "foreign"),
         "Error during update: signature error: the package is signed for the product \"OtherProduct\", not for "
         "\"com.quorvel.app\"\n"},
        {"release_without_product", feed("feed-productless", "3.0.33", "productless"),
         "Error during update: signature error: the signed comment \"version:3.0.33 platform:" +
             std::string(quorvel::shell::update_platform()) + "\" does not name the product\n"},
        {"address_with_line_break", feed("feed-crlf", "3.0.33", "spare", base_url() + "/spare.pkg\\r\\nX-Injected: 1"),
         "Error during update: network error: could not fetch \"" + base_url() + "/spare.pkg\\r\\nX-Injected: 1\": "},
        {"feed_too_large", base_url() + "/nolength/big.json",
         "Error during update: network error: \"" + base_url() + "/nolength/big.json\" is larger than 1048576 bytes\n"},
        {"no_release_key", feed("feed-nokey", "3.0.33", "spare"),
         "Error during update: settings error: the update public key is unusable: ", false, UPDATE_PROBE, "x"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        const std::size_t before = requests().size();
        const auto r = probe(f.endpoint, "on", "3.0.32", f.tool, f.pubkey.empty() ? pubkey_ : f.pubkey);
        EXPECT_EQ(r.status, 7) << r.out << r.err;
        EXPECT_EQ(r.err.substr(0, f.err_prefix.size()), f.err_prefix);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // These are the UTF-8 bytes of NEL, CSI, the line separator and the paragraph separator,
        // then a plain ESC. The version in c1-version.json carries the first four, so a message
        // that passed them on unescaped would be caught.
        for (const char* raw : {"\xc2\x85", "\xc2\x9b", "\xe2\x80\xa8", "\xe2\x80\xa9", "\x1b"}) {
            EXPECT_EQ(r.err.find(raw), std::string::npos) << "raw control in " << r.err;
        }
        const auto out = lines(r.out);
        ASSERT_GE(out.size(), 2u);
        EXPECT_EQ(out.front(), "Checking for updates...");
        EXPECT_EQ(out.back(), "still running");
        // A completed download leaves its closing line just before "still running". Otherwise the
        // two fixed lines must be the whole output, which rules out progress lines as well.
        if (f.downloads) {
            EXPECT_EQ(out[out.size() - 2], "Download finished");
        } else {
            EXPECT_EQ(out.size(), 2u) << r.out;
        }
        // Packages signed by another key are not even fetched.
        const auto seen = requests();
        for (std::size_t i = before; i < seen.size(); ++i) {
            // These packages can be refused from the feed alone, because the signature in it
            // already holds the key id and the signed comment.
            for (const char* unfetched :
                 {"other.pkg", "old.pkg", "windows.pkg", "unnamed.pkg", "foreign.pkg", "productless.pkg"}) {
                EXPECT_EQ(seen[i].find(unfetched), std::string::npos) << seen[i];
            }
        }
        EXPECT_EQ(update_folders(), std::vector<std::string>{});
    }
    expect_never_installed({"tampered", "other", "spare", "old", "windows", "unnamed", "foreign", "productless"});
}

// Transfers end however slowly the server answers or however much it claims to send.
TEST_F(UpdateFlow, SlowOrOversizedTransfersEndInOneErrorLine) {
    struct Case {
        const char* name;
        std::string endpoint;
        std::string err;
        std::chrono::seconds within;
    };
    // feed returns a full address, of which only the file name is kept, so that the same feed is
    // asked for below /trickle/. It gets 30 s for a transfer limit of 20 s, which leaves room for
    // starting and ending the probe. The huge package is refused at 268435456 bytes, which is 256
    // MiB, without waiting for its content, so 10 s are enough.
    const std::vector<Case> cases = {
        {"trickling_feed",
         base_url() + "/trickle/" + fs::path(feed("feed-trickle", "3.0.33", "spare")).filename().string(),
         "Error during update: network error: could not fetch \"" + base_url() +
             "/trickle/feed-trickle.json\": not complete within the time limit of 20 s\n",
         std::chrono::seconds(30)},
        {"package_claiming_10_GB", feed("feed-huge", "3.0.33", "spare", base_url() + "/huge/spare.pkg"),
         "Error during update: network error: \"" + base_url() + "/huge/spare.pkg\" is larger than 268435456 bytes\n",
         std::chrono::seconds(10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The steady clock is not moved by corrections to the system time, which could otherwise
        // falsify the measured span.
        const auto started = std::chrono::steady_clock::now();
        const auto r = probe(c.endpoint);
        const auto took = std::chrono::steady_clock::now() - started;
        EXPECT_EQ(r.status, 7) << r.out << r.err;
        EXPECT_EQ(r.err, c.err);
        EXPECT_LT(took, c.within);
        // Refused on the announced length: no byte of the package was taken.
        EXPECT_EQ(r.out, "Checking for updates...\nstill running\n");
        EXPECT_EQ(update_folders(), std::vector<std::string>{});
    }
    expect_never_installed({"spare"});
}

// Whatever a feed holds, the parser's message about it (which carries the text it read) ends in one
// short line under the feed error's prefix.
TEST_F(UpdateFlow, EveryFeedFaultIsOneShortEscapedLine) {
    struct Case {
        const char* name;
        std::string body;
        std::string err_prefix;
    };
    const std::string feed_error = "Error during update: feed error: the feed ";
    // The bracketed part is the prefix that the nlohmann JSON library puts on its own exceptions,
    // so these expectations depend on that library's wording.
    const std::string not_json = feed_error + "is not JSON: [json.exception.parse_error.101] ";
    std::string nels;
    for (int i = 0; i < 400000; ++i) nels += "\u0085";
    // The long bodies stay under the feed limit too, so that the parser gets to see them. A raw
    // byte 1 is not allowed inside a JSON string, and the byte 0xff never occurs in UTF-8. A
    // number of 5000 nines is far beyond a double, whose largest value has 309 digits.
    const std::vector<Case> cases = {
        {"long_version_then_a_control_byte", "{\"version\":\"" + std::string(100000, 'v') + "\x01\",\"platforms\":{}}",
         not_json},
        {"nel_characters_then_a_control_byte", "{\"version\":\"" + nels + "\x01\",\"platforms\":{}}", not_json},
        {"unclosed_string", "{\"version\":\"3.0.33\",\"notes\":\"" + std::string(900000, 'n'), not_json},
        {"invalid_utf8", "{\"version\":\"3.0.33\",\"notes\":\"" + std::string(900000, 'n') + "\xff\"}", not_json},
        {"number_of_5000_digits", "{\"version\":\"3.0.33\",\"platforms\":{},\"size\":" + std::string(5000, '9') + "}",
         feed_error + "cannot be read: [json.exception.out_of_range.406] number overflow parsing '999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(www_ / (std::string(c.name) + ".json"), c.body);
        const auto r = probe(base_url() + "/" + c.name + ".json");
        EXPECT_EQ(r.status, 7) << r.out;
        EXPECT_EQ(r.out, "Checking for updates...\nstill running\n");
        EXPECT_EQ(r.err.substr(0, c.err_prefix.size()), c.err_prefix) << r.err.substr(0, 300);
        // At most 512 bytes of message and its newline, even for feeds of around 900000 bytes.
        EXPECT_LE(r.err.size(), 512u + 1) << r.err.substr(0, 300);
        // Needed for the next check: with empty text, size() - 1 wraps round to the same value as
        // npos, so a missing newline would compare equal and pass.
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "not one line";
        // Escaped: writing it onto one line again changes nothing, so it holds no raw control,
        // separator or stray byte.
        const std::string line = r.err.substr(0, r.err.size() - 1);
        EXPECT_EQ(quorvel::shell::one_line(line), line);
    }
}

// Only the three fields of a release, each once and separated by one space, are what the signing step
// writes; any other comment is refused before a byte of its package is fetched.
TEST_F(UpdateFlow, ReleaseSignedInAnyOtherFormIsRefusedBeforeDownloading) {
    const std::string named = std::string(kProduct) + " version:3.0.33 platform:" + quorvel::shell::update_platform();
    const std::string refused = "Error during update: signature error: the signed comment ";
    struct Case {
        const char* name;
        std::string comment;
        std::string err;
    };
    // Each comment still names the right product, version and platform, so only its form is at
    // fault. A wrong version would be reported by a different message, whatever else the comment
    // held.
    const std::vector<Case> cases = {
        {"extra_field", named + " channel:beta",
         refused + "\"" + named + " channel:beta\" holds the field \"channel\", which a release is not signed with\n"},
        {"bare_word", "hello " + named,
         refused + "\"hello " + named + "\" holds \"hello\", which is not a field `name:value`\n"},
        {"nameless_field", ":x " + named,
         refused + "\":x " + named + "\" holds \":x\", which is not a field `name:value`\n"},
        {"two_spaces",
         "product:com.quorvel.app  version:3.0.33 platform:" + std::string(quorvel::shell::update_platform()),
         refused + "\"product:com.quorvel.app  version:3.0.33 platform:" + quorvel::shell::update_platform() +
             "\" does not separate its fields by one space each\n"},
        {"leading_space", " " + named, refused + "\" " + named + "\" does not separate its fields by one space each\n"},
        {"trailing_space", named + " ",
         refused + "\"" + named + " \" does not separate its fields by one space each\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string package = std::string("form-") + c.name;
        // The comment is signed exactly as given, with its leading, trailing or doubled space,
        // using the release key. Neither the key nor the content can therefore be the reason for
        // the refusal.
        make_package(package, "release", false, "", "", c.comment);
        const std::size_t before = requests().size();
        const auto r = probe(feed("feed-" + package, "3.0.33", package));
        EXPECT_EQ(r.status, 7) << r.out << r.err;
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "Checking for updates...\nstill running\n");
        const auto seen = requests();
        // The request for the feed is expected among the new lines and does not match:
        // feed-form-bare_word.json does not contain form-bare_word.pkg.
        for (std::size_t i = before; i < seen.size(); ++i) EXPECT_EQ(seen[i].find(package + ".pkg"), std::string::npos);
        EXPECT_EQ(update_folders(), std::vector<std::string>{});
        // A wrongly started installer would run on after the probe has ended, so it gets a moment
        // to leave its record.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(fs::exists(path(package + ".record"))) << "installed";
    }
}

// A kiosk stopped while a package downloads: a stop request removes the installer's folder on the
// way out; after a kill nothing can, so the next start removes it before it checks for updates.
// Only this program's own folders go: not a link, nor another name, nor a download still under way.
TEST_F(UpdateFlow, StoppedOrKilledDuringADownloadLeavesNoFolderAfterTheNextStart) {
    // A folder of its own serves as TMPDIR, so the clean-up at the start of a probe meets only
    // what this test puts there.
    const fs::path tmp = dir_ / "stops";
    fs::create_directories(tmp / "kept");
    write_file(tmp / "kept" / "file", "kept");
    // A real installer folder is called "quorvel-update-" plus six characters. Linked and file01
    // fit that name but are a link and a plain file; toolong7 has eight characters at the end, and
    // flow-AbC123 is shaped like the suite's own temporary folder. Other1 fits in name and kind
    // and is given to another user when the test runs as root.
    fs::create_directory_symlink(tmp / "kept", tmp / "quorvel-update-Linked");
    write_file(tmp / "quorvel-update-file01", "a file, not a folder");
    fs::create_directories(tmp / "quorvel-update-toolong7");
    fs::create_directories(tmp / "quorvel-update-flow-AbC123");
    fs::create_directories(tmp / "quorvel-update-Other1");
    const bool other_user = ::geteuid() == 0;  // only root can give a folder to someone else
    if (other_user) {
        ASSERT_EQ(::chown((tmp / "quorvel-update-Other1").c_str(), 65534, 65534), 0);
    }
    const std::vector<std::string> decoys = {"kept", "quorvel-update-Linked", "quorvel-update-file01",
                                             "quorvel-update-toolong7", "quorvel-update-flow-AbC123"};

    // The slow feed offers a properly signed newer package that arrives in a trickle, so the
    // download stays under way long enough to be interrupted. The other feed offers the version
    // the probe already has, so such a start gets no further than its clean-up and the version
    // check.
    const std::string slow = feed("feed-slow", "3.0.33", "spare", base_url() + "/trickle/spare.pkg");
    const std::string nothing_new = feed("feed-nothing-new", "3.0.32", "spare");
    const auto installer_folders = [&] {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(tmp)) {
            const std::string name = entry.path().filename().string();
            // 21 is the 15 characters of the prefix plus six more. Decoys of the same length are
            // left out by name. This is the test's own copy of the naming rule, so a change to the
            // program's folder names has to be made here too.
            if (name.size() == 21 && name.rfind("quorvel-update-", 0) == 0 && !entry.is_symlink() &&
                name != "quorvel-update-Linked" && name != "quorvel-update-file01" && name != "quorvel-update-Other1")
                found.push_back(name);
        }
        return found;
    };
    // A probe downloading the slow package, once its own installer file has started to fill.
    const auto downloading = [&](const std::string& label) {
        // Folders that exist beforehand are noted, so one left by an earlier probe is not taken
        // for the new one.
        const auto before = installer_folders();
        pid_t pid = 0;
        const std::string out = (tmp / (label + ".out")).string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The order of the two actions matters: the first creates and empties the file, and this
        // one opens it again without O_CREAT.
        posix_spawn_file_actions_addopen(&actions, 2, out.c_str(), O_WRONLY | O_APPEND, 0600);
        std::vector<std::string> args{UPDATE_PROBE, slow, pubkey_, "3.0.32"};
        // run_tool is no use for this probe, because it returns only when the program has ended.
        // The environment is just these four entries, with nothing inherited.
        std::vector<std::string> env{"LOCALAPPDATA=" + path("on"), "QUORVEL_UPDATER_TEST_CA=" + path("cert.pem"),
                                     "TMPDIR=" + tmp.string(), "PATH=/usr/bin:/bin"};
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        // At most 300 rounds of 50 ms, so 15 seconds, which keeps a probe that never begins its
        // download from hanging the test.
        for (int i = 0; i < 300; ++i) {
            const auto folders = installer_folders();
            const auto added = std::find_if(folders.begin(), folders.end(), [&](const std::string& name) {
                return std::find(before.begin(), before.end(), name) == before.end();
            });
            std::error_code none;
            if (added != folders.end() && fs::file_size(tmp / *added / "installer", none) > 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return pid;
    };
    // Returns the raw wait status, so that the caller can tell a normal exit from a death by
    // signal.
    const auto ended = [](pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    };
    // A second kiosk start on the same TMPDIR. Its output goes to tool.out and tool.err, while the
    // probe in the background writes to a file named after its label, so the two don't mix.
    const auto start = [&] {
        return run_tool(
            {UPDATE_PROBE, nothing_new, pubkey_, "3.0.32"},
            {{"LOCALAPPDATA", path("on")}, {"QUORVEL_UPDATER_TEST_CA", path("cert.pem")}, {"TMPDIR", tmp.string()}},
            tmp.string());
    };
    const auto expect_decoys_kept = [&] {
        // symlink_status looks at the link itself rather than at what it points to. The file
        // inside "kept" is checked separately, to show that the clean-up did not follow the link
        // and empty its target.
        for (const auto& name : decoys) EXPECT_TRUE(fs::exists(fs::symlink_status(tmp / name))) << name;
        EXPECT_EQ(slurp((tmp / "kept" / "file").string()), "kept");
        EXPECT_TRUE(fs::exists(tmp / "quorvel-update-Other1")) << "a folder of another user";
    };

    // Stopped: the folder goes with the kiosk. A start meanwhile leaves a download under way alone.
    const pid_t stopped = downloading("stopped");
    // Exactly one folder, that of the running download, so the same count after the second start
    // shows that it was left in place.
    ASSERT_EQ(installer_folders().size(), 1u) << slurp((tmp / "stopped.out").string());
    const auto meanwhile = start();
    EXPECT_EQ(meanwhile.out, "Checking for updates...\nNo updates found\nstill running\n") << meanwhile.err;
    EXPECT_EQ(installer_folders().size(), 1u) << "the running download's folder was taken from it";
    ::kill(stopped, SIGTERM);
    const int stop_status = ended(stopped);
    // The probe has to handle SIGTERM and exit normally with 0. Had the signal itself ended it,
    // WIFEXITED would be false and no clean-up would have run.
    EXPECT_TRUE(WIFEXITED(stop_status) && WEXITSTATUS(stop_status) == 0) << stop_status;
    EXPECT_EQ(installer_folders(), std::vector<std::string>{});

    // Killed: the partial installer stays until the next start, which removes it first thing.
    const pid_t killed = downloading("killed");
    ASSERT_EQ(installer_folders().size(), 1u) << slurp((tmp / "killed.out").string());
    ::kill(killed, SIGKILL);
    // Waiting here makes sure that the killed probe is gone before the next start, so its folder
    // can no longer count as a download under way.
    ended(killed);
    ASSERT_EQ(installer_folders().size(), 1u);
    const auto next = start();
    EXPECT_EQ(next.status, 7) << next.out << next.err;
    // The clean-up prints nothing of its own: the output is the same as for a start that found
    // nothing to remove.
    EXPECT_EQ(next.out, "Checking for updates...\nNo updates found\nstill running\n");
    EXPECT_EQ(installer_folders(), std::vector<std::string>{});
    expect_decoys_kept();
    if (!other_user) {
        GTEST_LOG_(INFO) << "not root: the folder of another user was not tried";
    }
    expect_never_installed({"spare"});
}

}  // namespace
