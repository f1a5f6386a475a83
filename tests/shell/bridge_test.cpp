// The command bridge: one answer per call, from any thread, and a call never left hanging.

#include "quorvel/shell/json_reader.hpp"
#include "test_app.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>

namespace {

using json = nlohmann::ordered_json;
using namespace quorvel;
using quorvel::testing::RunningApp;

// The sink runs inside resolve itself, so seen can be read straight after. The return value tells
// whether this call delivered the answer: reject and the second resolve come too late, return
// false and leave value 1 standing.
TEST(Responder, AnswersExactlyOnce) {
    std::vector<shell::Answer> seen;
    shell::Responder r([&](shell::Answer a) { seen.push_back(std::move(a)); });
    EXPECT_TRUE(r.resolve(1));
    EXPECT_FALSE(r.reject("late"));
    EXPECT_FALSE(r.resolve(2));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].ok);
    EXPECT_EQ(seen[0].envelope(), json({{"ok", true}, {"value", 1}}));
}

TEST(Responder, DroppedUnansweredRejects) {
    std::vector<shell::Answer> seen;
    {
        shell::Responder r([&](shell::Answer a) { seen.push_back(std::move(a)); });
        shell::Responder copy = r;  // copies share one answer
    }
    // Both holders died at the end of the block, yet one rejection arrives: the last copy to go
    // delivers it.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].ok);
    EXPECT_EQ(seen[0].error, shell::kDroppedAnswer);
    EXPECT_EQ(seen[0].envelope().dump(), R"({"ok":false,"error":"the command ended without an answer"})");
}

// The byte c3 opens a two-byte UTF-8 sequence whose second byte is absent, so it is written as
// U+FFFD, the bytes ef bf bd. The library's plain dump() would throw on it.
TEST(Responder, EnvelopeTextReplacesWhatIsNotUtf8) {
    // Printer names and files come from outside; an answer holding bad bytes still reaches the page.
    EXPECT_EQ(shell::Answer::failure("Zebr\xc3").envelope_text(), "{\"ok\":false,\"error\":\"Zebr\xef\xbf\xbd\"}");
}

TEST(Responder, AnswerRacesFromManyThreadsDeliverOne) {
    std::atomic<int> answers{0};
    shell::Responder r([&](shell::Answer) { ++answers; });
    std::vector<std::thread> threads;
    // Each thread holds its own copy of the responder, so the race is between copies of one shared
    // answer.
    for (int i = 0; i < 8; ++i) threads.emplace_back([r, i] { r.resolve(i); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(answers.load(), 1);
}

// A handler with one blocking task command and one command answered on the UI thread.
shell::Builder blocking_builder(std::latch& release, std::atomic<bool>& task_started) {
    shell::Builder b;
    // The latch and the flag are captured by reference, so a test must declare them before its
    // RunningApp, which is then destroyed first.
    b.invoke_handler([&](shell::Invocation& call, const shell::AppHandle& app) {
        if (call.command == "slow") {
            // The task's copy of the responder keeps the call open after the handler has returned;
            // without it, the call would end as a dropped answer.
            app.spawn([&, r = call.responder] {
                task_started = true;
                release.wait();
                r.resolve("slow done");
            });
            return true;
        }
        if (call.command == "quick") {
            call.responder.resolve("quick done");
            return true;
        }
        if (call.command == "throws") throw std::runtime_error("body failed");
        if (call.command == "forgets") return true;  // takes the call and drops it
        // False means the command was not recognised and becomes the "not found" text; true only
        // says it was taken, not answered.
        return false;
    });
    return b;
}

TEST(Bridge, SynchronousCommandAnswersWhileATaskIsBlocked) {
    std::latch release(1);
    std::atomic<bool> started{false};
    RunningApp app(blocking_builder(release, started));
    auto slow = app.send("slow");
    auto slow2 = app.send("slow");
    while (!started) std::this_thread::yield();
    const auto quick = app.call("quick", json::object(), std::chrono::seconds(2));
    EXPECT_TRUE(quick.ok);
    EXPECT_EQ(quick.value, "quick done");
    // A zero wait only polls: the slow call is still open although the quick one has its answer.
    EXPECT_EQ(slow.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    // One count releases both tasks, since a latch at zero stays open, even for a task that
    // reaches wait() later.
    release.count_down();
    EXPECT_EQ(slow.get().value, "slow done");
    EXPECT_EQ(slow2.get().value, "slow done");
}

TEST(Bridge, FailuresBecomeErrorTextsAndTheAppGoesOn) {
    // A latch starting at zero would block nobody; this test never sends "slow".
    std::latch release(0);
    std::atomic<bool> started{false};
    RunningApp app(blocking_builder(release, started));
    auto answer = app.call("throws");
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.error, "body failed");
    answer = app.call("forgets");
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.error, shell::kDroppedAnswer);
    answer = app.call("nope");
    EXPECT_EQ(answer.error, "Command nope not found");
    EXPECT_TRUE(app.call("quick").ok);
}

TEST(Bridge, PluginCommandsGoToTheirPluginAfterTheAccessCheck) {
    class Echo : public shell::Plugin {
    public:
        [[nodiscard]] std::string name() const override { return "echo"; }
        bool handle(const std::string& command, shell::Invocation& call) override {
            // The plug-in sees the bare command, without the "plugin:echo|" prefix. Refusing it
            // here yields the not-found text with the full name, the same as for a plug-in that
            // isn't registered.
            if (command != "say") return false;
            call.responder.resolve(std::get<json>(call.payload).value("text", ""));
            return true;
        }
    };
    shell::Builder b;
    b.plugin(std::make_unique<Echo>());
    auto context = RunningApp::default_context();
    context.access.plugin_command_refusal = [](const shell::Invocation& call) -> std::optional<std::string> {
        if (call.origin != "quorvel://localhost") return "not allowed";
        return std::nullopt;
    };
    RunningApp app(std::move(b), std::move(context));
    EXPECT_EQ(app.call("plugin:echo|say", json{{"text", "hi"}}).value, "hi");
    EXPECT_EQ(app.call("plugin:echo|shout").error, "Command plugin:echo|shout not found");
    EXPECT_EQ(app.call("plugin:none|say").error, "Command plugin:none|say not found");
    // Sent past the RunningApp helper in order to name a foreign origin. Echo would have answered
    // this with an empty text, so the refusal shows that the check runs before the plug-in.
    auto future =
        shell::send_command(app.core(), "plugin:echo|say", json::object(), "main", "https://elsewhere.example");
    EXPECT_EQ(future.get().error, "not allowed");
}

// Widening 12.3f to double and printing that would give 12.300000190734863; the shortest digits
// that identify the float are expected instead.
TEST(JsonReader, FloatsUseTheirShortestForm) {
    EXPECT_EQ(shell::json_from_f32(300.0f).dump(), "300.0");
    EXPECT_EQ(shell::json_from_f32(12.3f).dump(), "12.3");
    EXPECT_EQ(shell::json_from_f32(-0.5f).dump(), "-0.5");
    EXPECT_EQ(shell::json_from_f32(0.1f).dump(), "0.1");
}

}  // namespace
