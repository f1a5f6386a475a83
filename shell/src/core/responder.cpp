#include "quorvel/shell/responder.hpp"

#include <atomic>

namespace quorvel::shell {

nlohmann::json Answer::envelope() const {
    if (ok) return nlohmann::json{{"ok", true}, {"value", value}};
    return nlohmann::json{{"ok", false}, {"error", error}};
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
    if (!state_ || state_->answered.exchange(true)) return false;
    if (state_->sink) state_->sink(std::move(a));
    return true;
}

bool Responder::resolve(nlohmann::json value) const { return answer(Answer::success(std::move(value))); }

bool Responder::reject(std::string error) const { return answer(Answer::failure(std::move(error))); }

bool Responder::answered() const { return state_ && state_->answered.load(); }

}  // namespace quorvel::shell
