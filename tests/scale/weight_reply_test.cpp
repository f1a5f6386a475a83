// Reading the weight out of a scale reply, and how the console writes it.

#include "scale/weighing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace quorvel {
namespace {

std::string padded(std::string reply) {
    reply.resize(kReplyBufferSize, '\0');  // the reply buffer's zeros behind the bytes received
    return reply;
}

struct ReplyCase {
    std::string reply;
    std::optional<float> weight;
};

TEST(WeightReply, ReadsTheRunFromFirstToLastNumberCharacter) {
    const ReplyCase cases[] = {
        {padded("S 0012.340 kg"), 12.34f},
        {"S-0.250", -0.25f},
        {"S +5.0", 5.0f},
        {"ST,GS,+0001.25kg", 1.25f},
        {padded("S1e3"), 1000.0f},
        {"S 5.", 5.0f},
        {"S .5g", 0.5f},
        {"S 1 2", std::nullopt},          // blank inside the run
        {"S 1,2", std::nullopt},          // comma inside the run
        {"S 1.2.3", std::nullopt},        // a second point
        {"s 12", std::nullopt},           // small s
        {"X 12", std::nullopt},           // not a weight reply
        {padded(" S 12"), std::nullopt},  // the S must be first
        {"S", std::nullopt},
        {padded("S kg"), std::nullopt},
        {"S -", std::nullopt},
        {"S .", std::nullopt},
        {"S \xD9\xA3", std::nullopt},  // a numeric character that is no ASCII digit
        {"S 1\xD9\xA3", std::nullopt},
        {"", std::nullopt},
        {"S 12\xFF", std::nullopt},  // not UTF-8
        // Too small for a float: read as zero, as a 32-bit float parse rounds it.
        {"S 1e-50", 0.0f},
        {"S -1e-50 kg", -0.0f},
        {"S 1e-99999999999999999999", 0.0f},
        {"S 0.00000000000000000000000000000000000000000000000001", 0.0f},
        {"S 1e-40", 1e-40f},  // a subnormal float
        {"S 0.0000000000000000000000000000000000000000000000001e50", 10.0f},
        // Too large for a float: no weight, as infinity would reach the page as null.
        {"S 1e39", std::nullopt},
        {"S -1e39", std::nullopt},
        {"S 1e99999999999999999999", std::nullopt},
        {"S 100000000000000000000000000000000000000000000000000e-10", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse_weight_reply(c.reply), c.weight) << '[' << c.reply << ']';
    }
    EXPECT_TRUE(std::signbit(parse_weight_reply("S -1e-50").value_or(0.0f)));  // the sign survives the rounding
}

TEST(WeightReply, ConsoleFormIsTheShortestDecimal) {
    EXPECT_EQ(format_weight(12.0f), "12");
    EXPECT_EQ(format_weight(12.34f), "12.34");
    EXPECT_EQ(format_weight(-0.25f), "-0.25");
    EXPECT_EQ(format_weight(300.0f), "300");
    EXPECT_EQ(format_weight(1e20f), "100000000000000000000");
    EXPECT_EQ(format_weight(0.000125f), "0.000125");
    EXPECT_EQ(format_weight(0.0f), "0");
    EXPECT_EQ(format_weight(-0.0f), "-0");
}

}  // namespace
}  // namespace quorvel
