/*
 * Delivers the answer to one call at most once. Copies of a Responder share one State, whose
 * atomic flag lets the first resolve or reject through and makes later ones return false. If the
 * last copy goes unanswered, State's destructor sends a failure instead.
 */
#include "quorvel/shell/responder.hpp"

#include <atomic>

namespace quorvel::shell {

nlohmann::ordered_json Answer::envelope() const {
    if (ok) return nlohmann::ordered_json{{"ok", true}, {"value", value}};
    return nlohmann::ordered_json{{"ok", false}, {"error", error}};
}

std::string Answer::envelope_text() const {
    // Invalid UTF-8 in a value or error becomes U+FFFD; the default strict handler would throw.
    return envelope().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

struct Responder::State {
    explicit State(Sink s) : sink(std::move(s)) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // The last copy gone without an answer: the page's call must not hang.
    ~State() {
        if (!answered.exchange(true) && sink) {
            try {
                sink(Answer::failure(kDroppedAnswer));
            } catch (...) {
            }
        }
    }
    Sink sink;
    std::atomic<bool> answered{false};
};

Responder::Responder(Sink sink) : state_(std::make_shared<State>(std::move(sink))) {}

bool Responder::answer(Answer a) const {
    // The exchange tests and claims in one step, so two threads answering together cannot both
    // reach the sink.
    if (!state_ || state_->answered.exchange(true)) return false;
    if (state_->sink) state_->sink(std::move(a));
    return true;
}

bool Responder::resolve(nlohmann::ordered_json value) const { return answer(Answer::success(std::move(value))); }

bool Responder::reject(std::string error) const { return answer(Answer::failure(std::move(error))); }

bool Responder::answered() const { return state_ && state_->answered.load(); }

}  // namespace quorvel::shell
