// minisign verification against signatures made by the minisign tool itself, at test time.

#include "updater/minisign.hpp"
#include "tool_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sodium.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
namespace ms = quorvel::shell::minisign;
using quorvel::testing::run_tool;
using quorvel::testing::slurp;

// The key pairs and the package are made once for the suite and shared through dir_, while
// signatures are made anew in each test. Tests must leave these files unchanged; the tampering
// below works on copies in memory.
class Minisign : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // An array, not a pointer to a literal, because mkdtemp writes the final name into it.
        char pattern[] = "/tmp/quorvel-minisign-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // Two unrelated pairs, so that one can play the release key and the other a foreign
        // signer. -W stores the secret key without a password, so signing asks for none.
        for (const char* name : {"release", "other"}) {
            const auto r = run_tool(
                {"minisign", "-G", "-W", "-p", (dir_ / name).string() + ".pub", "-s", (dir_ / name).string() + ".sec"},
                {}, dir_.string());
            ASSERT_EQ(r.status, 0) << r.err;
        }
        std::ofstream(dir_ / "package", std::ios::binary) << std::string(70000, 'q') << "installer";
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    // Signs the package with `key`; `legacy` makes an "Ed" signature of the whole file.
    static std::string sign(const std::string& key, bool legacy, const std::string& comment = "Quorvel 3.0.33") {
        // The name depends on key and form but not on the comment, so two calls that differ only
        // in the comment use the same path. Callers get the text itself and do not depend on the
        // file afterwards.
        const std::string out = (dir_ / (key + (legacy ? ".legacy" : ".prehashed") + ".minisig")).string();
        std::vector<std::string> args{
            "minisign", "-S", "-s",   (dir_ / key).string() + ".sec", "-m", (dir_ / "package").string(), "-x",
            out,        "-t", comment};
        if (legacy) args.push_back("-l");
        const auto r = run_tool(args, {}, dir_.string());
        EXPECT_EQ(r.status, 0) << r.err;
        return slurp(out);
    }
    static ms::PublicKey key(const std::string& name) {
        return ms::parse_public_key(slurp((dir_ / name).string() + ".pub"));
    }
    static std::string package() { return slurp((dir_ / "package").string()); }

    static inline fs::path dir_;
};

TEST_F(Minisign, BothSignatureFormsVerify) {
    for (const bool legacy : {false, true}) {
        const ms::Signature sig = ms::parse_signature(sign("release", legacy));
        // The form is read from the signature text, so the caller need not say which one it has.
        EXPECT_EQ(sig.prehashed, !legacy);
        EXPECT_EQ(sig.trusted_comment, "Quorvel 3.0.33");
        EXPECT_EQ(ms::verification_problem(key("release"), sig, package()), std::nullopt) << "legacy=" << legacy;
    }
}

TEST_F(Minisign, RefusesWhatTheReleaseKeyDidNotSign) {
    const ms::PublicKey release = key("release");
    for (const bool legacy : {false, true}) {
        const ms::Signature good = ms::parse_signature(sign("release", legacy));

        std::string tampered = package();
        // Index 100 lies within the 70000 "q" characters, so this changes exactly one byte and
        // keeps the size.
        tampered[100] = 'x';
        EXPECT_EQ(ms::verification_problem(release, good, tampered), "the package does not match its signature");

        // The global signature covers the trusted comment, so a new comment breaks it although the
        // package still matches.
        ms::Signature comment_changed = good;
        comment_changed.trusted_comment = "Quorvel 9.9.9";
        EXPECT_EQ(ms::verification_problem(release, comment_changed, package()),
                  "the trusted comment does not match its global signature");

        // This signature is valid in itself. The key ids differ, and that is reported with both
        // ids instead of as a mismatch of the package.
        const ms::Signature other = ms::parse_signature(sign("other", legacy));
        EXPECT_EQ(ms::verification_problem(release, other, package()),
                  "the package is signed by key " + ms::key_id_text(other.key_id) + ", not by the release key " +
                      ms::key_id_text(release.key_id));

        // Another key's signature relabelled with the release key's id still fails, on its comment
        // already, so before any package would be fetched.
        ms::Signature relabelled = other;
        relabelled.key_id = release.key_id;
        EXPECT_EQ(ms::signer_problem(release, relabelled), "the trusted comment does not match its global signature");
        // signer_problem takes no package bytes: it judges the key id and the signed comment.
        // Whether the package matches is left to verification_problem.
        EXPECT_EQ(ms::signer_problem(release, good), std::nullopt);
    }
}

TEST_F(Minisign, KeyIdReadsAsMinisignPrintsIt) {
    const std::string pub = slurp((dir_ / "release.pub").string());
    std::string id = ms::key_id_text(key("release").key_id);
    // "00AB" becomes "AB". For an id of zeros only, find_first_not_of returns npos and the minimum
    // falls back to size - 1, which leaves one "0" rather than an empty text.
    id.erase(0, std::min(id.find_first_not_of('0'), id.size() - 1));  // minisign drops leading zeros
    EXPECT_NE(pub.find("minisign public key " + id + "\n"), std::string::npos);
}

TEST_F(Minisign, MalformedTextsAreRefused) {
    const std::string good = sign("release", false);
    const std::string pub = slurp((dir_ / "release.pub").string());
    // A signature text has four lines: a comment, the signature, the trusted comment and the
    // global signature. A key text has two, a comment and the key. The rows below recombine these
    // by index.
    const auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        std::string line;
        std::istringstream in(text);
        while (std::getline(in, line)) out.push_back(line);
        return out;
    };
    const auto sig_lines = lines(good);
    const auto pub_lines = lines(pub);
    const std::vector<std::string> bad_signatures = {
        "",
        sig_lines[0] + "\n" + sig_lines[1] + "\n",                                        // no trusted comment
        sig_lines[0] + "\n" + sig_lines[1] + "!\n" + sig_lines[2] + "\n" + sig_lines[3],  // not Base64
        sig_lines[0] + "\n" + sig_lines[1] + "\n" + "comment: x\n" + sig_lines[3],        // no trusted comment prefix
        sig_lines[0] + "\n" + pub_lines[1] + "\n" + sig_lines[2] + "\n" + sig_lines[3],   // a key, not a signature
        pub,
    };
    for (const auto& text : bad_signatures) EXPECT_THROW(ms::parse_signature(text), std::invalid_argument) << text;
    EXPECT_THROW(ms::parse_public_key(good), std::invalid_argument);
    // The key's Base64 line alone is refused, since the comment line above it is required.
    EXPECT_THROW(ms::parse_public_key(pub_lines[1]), std::invalid_argument);
    // The global signature is proper Base64, but what it decodes to is not a public key.
    EXPECT_THROW(ms::parse_public_key(pub_lines[0] + "\n" + sig_lines[3] + "\n"), std::invalid_argument);
}

// Padding may be left out, but nothing may follow it. A blank or a "-" from the URL-safe alphabet
// rejects the whole text instead of returning the part decoded so far, and empty input gives
// nullopt, not an empty string.
TEST(Base64, WholeInputMustDecode) {
    EXPECT_EQ(ms::decode_base64("UXVvcnZlbA=="), "Quorvel");
    EXPECT_EQ(ms::decode_base64("UXVvcnZlbA"), "Quorvel");
    EXPECT_EQ(ms::decode_base64("UXVvcnZlbA==x"), std::nullopt);
    EXPECT_EQ(ms::decode_base64("UXVv cnZl"), std::nullopt);
    EXPECT_EQ(ms::decode_base64("UXVv-nZl"), std::nullopt);
    EXPECT_EQ(ms::decode_base64(""), std::nullopt);
}

}  // namespace
