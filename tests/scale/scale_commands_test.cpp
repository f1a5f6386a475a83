// The weighing, taring and probing commands against a fake scale on a pseudo-terminal.

#include "fake_scale.hpp"
#include "scale/scale_link.hpp"
#include "scale/weighing.hpp"
#include "scale_test_env.hpp"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using testing::Chunk;
using testing::FakeScale;
using testing::kTareRequest;
using testing::kWeightRequest;
using testing::Reply;
using testing::TestScaleSettings;
using Clock = std::chrono::steady_clock;

// Pads a reply with zero bytes, ten by default, to test that they are not taken as part of the
// weight or of an error text.
std::string with_zeros(std::string reply, std::size_t zeros = 10) { return reply + std::string(zeros, '\0'); }

std::string repeat(const std::string& request, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += request;
    return out;
}

// The error text a command body fails with.
template <class Body>
std::string failure_of(Body body) {
    // Catches runtime_error alone; another exception type reaches the test framework and fails the
    // test. The closing text matches none of the expected messages, so a body that succeeds fails
    // the comparison too.
    try {
        body();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "<no failure>";
}

milliseconds since(Clock::time_point start) { return std::chrono::duration_cast<milliseconds>(Clock::now() - start); }

// Each test gets its own scale and settings. The setting names the pseudo-terminal, which the port
// search returns as long as no adapter is listed.
class ScaleCommands : public ::testing::Test {
protected:
    ScaleCommands() { settings.scale_port = fake.port(); }
    FakeScale fake;
    TestScaleSettings settings;
};

TEST_F(ScaleCommands, WeightIsAskedWithItsFourBytesAndPrinted) {
    // The braces nest as list of replies, one reply, one chunk.
    fake.answer(kWeightRequest, {{{with_zeros("S 0012.340 kg")}}});
    EXPECT_EQ(get_scale_weight(settings.env(), false), 12.34f);
    EXPECT_EQ(fake.received(), std::string("\x43\x43\x00\x00", 4));
    EXPECT_EQ(settings.lines(), std::vector<std::string>{"Weight: 12.34"});  // printed without scaleDebug too
}

TEST_F(ScaleCommands, DebugLinesFollowTheOpening) {
    settings.debug = true;
    fake.answer(kWeightRequest, {{{"S 12.0"}}});
    // The true argument does not alter a real reading; it matters in the simulation test below,
    // where it gives 0 instead of 300.
    EXPECT_EQ(get_scale_weight(settings.env(), true), 12.0f);
    EXPECT_EQ(settings.lines(), (std::vector<std::string>{
                                    "Opening scale communication...",
                                    "Using port specified in config: " + fake.port(),
                                    "Successfully opened port: " + fake.port(),
                                    "Finished open_scale_communication.",
                                    "Weight: 12",
                                }));
}

TEST_F(ScaleCommands, InputWaitingBeforeTheOpeningIsFlushed) {
    fake.send_now("S 99.0");
    // Gives the stale bytes time to reach the port's input. Without the flush at opening, 99.0
    // could be read as the weight.
    std::this_thread::sleep_for(20ms);
    fake.answer(kWeightRequest, {{{"S 1.5"}}});
    EXPECT_EQ(get_scale_weight(settings.env(), false), 1.5f);
}

TEST_F(ScaleCommands, TareAcceptsOkWithZerosThenReadsTheWeight) {
    fake.answer(kTareRequest, {{{with_zeros("OK")}}});
    fake.answer(kWeightRequest, {{{"S 0.000 kg"}}});
    EXPECT_EQ(tare_scale(settings.env()), 0.0f);
    // The tare request comes first and the weight request follows on the same line, so the
    // returned value is a fresh reading.
    EXPECT_EQ(fake.received(), std::string("\x45\x42\x00\x00\x43\x43\x00\x00", 8));
}

TEST_F(ScaleCommands, TareRefusesAnyOtherReply) {
    // Beginning with OK is not enough: a line ending after it is refused, while the zero bytes of
    // the test above are accepted.
    fake.answer(kTareRequest, {{{"OK\r\n"}}});
    EXPECT_EQ(failure_of([&] { tare_scale(settings.env()); }), "Failed to tare scale, response: OK\r\n");
    EXPECT_EQ(fake.received(), kTareRequest);  // no weight request follows

    // The zero bytes are missing from the message, whereas the CR and LF of the earlier reply were
    // kept.
    fake.answer(kTareRequest, {{{with_zeros("ER")}}});
    EXPECT_EQ(failure_of([&] { tare_scale(settings.env()); }), "Failed to tare scale, response: ER");
}

TEST_F(ScaleCommands, SilentScaleAfterTareFailsWithTheReadError) {
    // Nothing is scripted, so the tare request itself stays unanswered. The shorter time-out keeps
    // the test quick.
    settings.timings.port_timeout = 200ms;
    EXPECT_EQ(failure_of([&] { tare_scale(settings.env()); }), "Failed to read from serial port: Operation timed out");
}

TEST_F(ScaleCommands, ReplyInPiecesWithinTheWaitIsReadWhole) {
    // The second piece leaves 20 ms after the first, before the command reads, so both arrive as
    // one reply.
    fake.answer(kWeightRequest, {{{"S 00"}, {"12.340 kg", 20ms}}});
    EXPECT_EQ(get_scale_weight(settings.env(), false), 12.34f);
}

// The first request gets both pieces, 250 ms apart, and later ones get "S 7.5". The first cycle
// reads "S ", the second meets the late rest, and the third can read 7.5, hence at least three
// requests. If the rest and a new reply are read together as "12.5 kgS 7.5", that text does not
// start with S either and a fourth request is needed.
TEST_F(ScaleCommands, LateRestOfAReplyStartsTheNextCycle) {
    // "S " alone is read first; the late "12.5 kg" does not start with S and is no weight.
    fake.answer(kWeightRequest, {{{"S "}, {"12.5 kg", 250ms}}, {{"S 7.5"}}});
    EXPECT_EQ(get_scale_weight(settings.env(), false), 7.5f);
    // Answers that pile up in the port's input may be read together (and not parse) once more.
    const std::string received = fake.received();
    EXPECT_TRUE(received == repeat(kWeightRequest, 3) || received == repeat(kWeightRequest, 4));
}

TEST_F(ScaleCommands, RepliesThatNeverWeighEndWithinTheBound) {
    fake.answer(kWeightRequest, {{{with_zeros("X 12.0")}}});
    const auto start = Clock::now();
    EXPECT_EQ(failure_of([&] { get_scale_weight(settings.env(), false); }),
              "Failed to read weight: the scale sent no weight within 600 ms");
    EXPECT_GE(since(start), 600ms);
    // A cycle begun just before the bound may still run into the port time-out, so that is added,
    // with 200 ms to spare for a busy machine.
    EXPECT_LT(since(start), 600ms + settings.timings.port_timeout + 200ms);
    EXPECT_GE(fake.received().size(), 4 * kWeightRequest.size());  // one request per cycle
    EXPECT_TRUE(settings.lines().empty());
}

TEST_F(ScaleCommands, NumberTooSmallForAFloatWeighsZeroAtOnce) {
    // 1e-50 lies below the smallest positive float, about 1.4e-45, and becomes 0. That has to
    // count as a weight; taken for a parse failure, it would keep the command asking until the
    // bound.
    fake.answer(kWeightRequest, {{{with_zeros("S 1e-50")}}});
    const auto start = Clock::now();
    EXPECT_EQ(get_scale_weight(settings.env(), false), 0.0f);
    EXPECT_LT(since(start), settings.timings.weighing_bound);
    EXPECT_EQ(fake.received(), kWeightRequest);  // the first reply weighs
    EXPECT_EQ(settings.lines(), std::vector<std::string>{"Weight: 0"});
}

TEST_F(ScaleCommands, InvalidUtf8EndsAtOnce) {
    // The byte FF cannot occur in UTF-8, and the four bytes "S 12" before it put it at index 4.
    // The space after it also ends the hexadecimal escape.
    fake.answer(kWeightRequest, {{{"S 12\xFF kg"}}});
    EXPECT_EQ(failure_of([&] { get_scale_weight(settings.env(), false); }),
              "Failed to convert serial data to string: invalid utf-8 sequence of 1 bytes from index 4");
    // One request shows that bad text ends the command, unlike a readable reply without a weight,
    // which is asked for again.
    EXPECT_EQ(fake.received(), kWeightRequest);
}

TEST_F(ScaleCommands, SilentScaleFailsAfterThePortTimeout) {
    settings.debug = true;
    settings.timings.port_timeout = ScaleTimings{}.port_timeout;  // the kiosk's 1,000 ms
    const auto start = Clock::now();
    EXPECT_EQ(failure_of([&] { get_scale_weight(settings.env(), false); }),
              "Failed to read from serial port: Operation timed out");
    // 100 ms of waiting plus 1,000 ms of time-out give the lower limit; the upper one leaves 600
    // ms to spare.
    EXPECT_GE(since(start), 1100ms);  // the 100 ms wait, then the read's time-out
    EXPECT_LT(since(start), 1700ms);
    EXPECT_EQ(settings.lines().back(), "Failed to read from serial port: Operation timed out");
}

TEST_F(ScaleCommands, PortHeldByAnotherCommand) {
    fake.answer(kWeightRequest, {{{"S 3.0"}}});
    EXPECT_TRUE(is_scale_port_available(settings.env()));
    {
        // The block sets how long the port is held: it is released when this object is destroyed
        // at the closing brace.
        const SerialPort held(fake.port(), 1000ms);  // what another command holds while it runs
        EXPECT_FALSE(is_scale_port_available(settings.env()));

        settings.debug = true;
        const auto start = Clock::now();
        EXPECT_EQ(failure_of([&] { get_scale_weight(settings.env(), false); }), "Failed to open port.");
        // The wait follows each of the three failed attempts, the last one included.
        EXPECT_GE(since(start), 3 * settings.timings.retry_wait);
        const std::string p = fake.port();
        // The causes of the failure appear in these lines alone; the error thrown to the caller is
        // the short "Failed to open port."
        EXPECT_EQ(settings.lines(), (std::vector<std::string>{
                                        "Opening scale communication...",
                                        "Using port specified in config: " + p,
                                        "Attempt 1: Failed to open port " + p + ": Port is busy",
                                        "Attempt 2: Failed to open port " + p + ": Port is busy",
                                        "Attempt 3: Failed to open port " + p + ": Port is busy",
                                        "Failed to open port " + p + ": Failed to open port " + p + " after 3 attempts",
                                        "Finished open_scale_communication.",
                                    }));
        settings.debug = false;
    }
    EXPECT_TRUE(is_scale_port_available(settings.env()));  // released when the holder closed it
    EXPECT_EQ(get_scale_weight(settings.env(), false), 3.0f);
}

TEST_F(ScaleCommands, MissingPortIsUnavailable) {
    settings.scale_port = std::nullopt;  // "COM1": no such device here
    EXPECT_FALSE(is_scale_port_available(settings.env()));
    EXPECT_EQ(failure_of([&] { tare_scale(settings.env()); }), "Failed to open port.");
    // Opening is not enough to be available: the path must also accept serial line settings.
    settings.scale_port = "/dev/null";  // opens, but is no serial line
    EXPECT_FALSE(is_scale_port_available(settings.env()));
}

TEST_F(ScaleCommands, SimulationAnswersFixedValuesAfterOneAndAHalfSeconds) {
    settings.development = true;
    settings.timings = ScaleTimings{};  // the kiosk's timings
    const auto timed = [&](auto body) {
        // The async policy starts each body on its own thread at once, so the three waits overlap
        // and the test takes about 1.5 seconds instead of 4.5. The body is captured by copy
        // because the parameter is gone once this lambda returns, possibly before the thread has
        // run it.
        return std::async(std::launch::async, [&, body] {
            const auto start = Clock::now();
            const float value = body();
            // The time is taken inside the task, so waiting for the others in the loop below does
            // not add to it.
            return std::pair{value, since(start)};
        });
    };
    auto removed = timed([&] { return get_scale_weight(settings.env(), true); });
    auto weighed = timed([&] { return get_scale_weight(settings.env(), false); });
    auto tared = timed([&] { return tare_scale(settings.env()); });
    for (auto* f : {&removed, &weighed, &tared}) {
        const auto [value, took] = f->get();
        EXPECT_GE(took, 1500ms);
        EXPECT_LT(took, 2300ms);
        // Comparing addresses picks out the plain weighing, the one call expected to give 300.
        EXPECT_EQ(value, f == &weighed ? 300.0f : 0.0f);
    }
    EXPECT_TRUE(fake.received().empty());  // no port touched
    EXPECT_TRUE(settings.lines().empty());
}

}  // namespace
}  // namespace quorvel
