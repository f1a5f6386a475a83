#pragma once
// The outcome of a printing step: a value, or the failure text the page receives unchanged.

#include <string>
#include <utility>
#include <variant>

namespace quorvel::print {

struct Failure {
    std::string text;
};

template <class T>
class Outcome {
public:
    Outcome(T value) : state_(std::move(value)) {}            // NOLINT: implicit on purpose
    Outcome(Failure failure) : state_(std::move(failure)) {}  // NOLINT

    [[nodiscard]] bool ok() const { return std::holds_alternative<T>(state_); }
    T& value() { return std::get<T>(state_); }
    [[nodiscard]] const T& value() const { return std::get<T>(state_); }
    [[nodiscard]] const std::string& error() const { return std::get<Failure>(state_).text; }

private:
    std::variant<T, Failure> state_;
};

struct Done {};
using Status = Outcome<Done>;

}  // namespace quorvel::print
