#pragma once
// Runs build/native/quorvel-invoke as a child process, as a script would.

#include "quorvel/core-print/process/child_process.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace quorvel::print_testing {

struct InvokeResult {
    int status = -1;
    std::string out;  // console lines of the command, then the JSON result
    std::string err;

    // The last line of standard output: the command's JSON result.
    [[nodiscard]] std::string result() const {
        std::string text = out;
        while (!text.empty() && text.back() == '\n') text.pop_back();
        const auto cut = text.rfind('\n');
        return cut == std::string::npos ? text : text.substr(cut + 1);
    }
};

inline InvokeResult invoke(const std::string& command, const nlohmann::json& args) {
    auto run = process::run(QUORVEL_INVOKE, {command, args.dump()});
    if (auto* failed = std::get_if<process::StartFailure>(&run)) return InvokeResult{-1, "", failed->text};
    auto& done = std::get<process::Finished>(run);
    return InvokeResult{done.status.exited ? done.status.code : -1, done.out, done.err};
}

}  // namespace quorvel::print_testing
