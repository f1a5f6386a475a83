#pragma once
// Answers one page command exactly once, from any thread.

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace quorvel::shell {

// What the page receives: a JSON value (the call resolves) or an error text (it rejects).
struct Answer {
    bool ok = false;
    nlohmann::ordered_json value;  // when ok; objects keep their members' order
    std::string error;             // when not ok

    static Answer success(nlohmann::ordered_json v) { return Answer{true, std::move(v), {}}; }
    static Answer failure(std::string e) { return Answer{false, nullptr, std::move(e)}; }

    // The envelope the bridge hands to the page: {"ok":true,"value":…} or {"ok":false,"error":"…"}.
    [[nodiscard]] nlohmann::ordered_json envelope() const;
    // The envelope as the text posted to the page; text that is not UTF-8 arrives replaced, never throws.
    [[nodiscard]] std::string envelope_text() const;
};

// Text the page receives when a command's answer was dropped without ever being given.
inline constexpr const char* kDroppedAnswer = "the command ended without an answer";

class Responder {
public:
    using Sink = std::function<void(Answer)>;

    explicit Responder(Sink sink);
    Responder(const Responder&) = default;
    Responder& operator=(const Responder&) = default;
    Responder(Responder&&) noexcept = default;
    Responder& operator=(Responder&&) noexcept = default;
    ~Responder() = default;

    // Each returns false when the call had already been answered (the later answer is dropped).
    bool resolve(nlohmann::ordered_json value) const;
    bool reject(std::string error) const;
    bool answer(Answer a) const;

    [[nodiscard]] bool answered() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace quorvel::shell
