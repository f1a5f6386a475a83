/*
 * Lists the printers Windows knows by running a PowerShell script and turning its output into
 * Printer values. The script prints one compact JSON object per printer on a line of its own, so
 * the parser can split at newlines and decode each line separately. A failure at any stage, down
 * to a single line that does not decode, gives a message instead of a partial list.
 */
#include "quorvel/core-print/printer/printer_query.hpp"

#include "quorvel/shell/json_reader.hpp"
#include "quorvel/shell/process.hpp"
#include "quorvel/shell/text/utf8.hpp"

namespace quorvel {

// C++ escaping halves the backslashes before PowerShell sees them. The address pattern then strips
// two leading backslashes, and the name pattern strips the host as well, so \\host\Label becomes
// Label.
const std::string_view PRINTER_QUERY_SCRIPT =
    "\n"
    "            Get-WmiObject Win32_Printer | ForEach-Object {\n"
    "                [PSCustomObject]@{\n"
    "                    id        = $_.DeviceID\n"
    "                    shareName = $_.ShareName\n"
    "                    isShared  = [bool]$_.Shared\n"
    "                    isNetwork = [bool]$_.Network\n"
    "                    address   = ($_.SystemName -replace '^\\\\\\\\', '')\n"
    "                    name      = ($_.Name -replace '^\\\\\\\\[^\\\\]+\\\\', '')\n"
    "                } | ConvertTo-Json -Compress\n"
    "            }\n"
    "            ";

print::Outcome<std::vector<Printer>> parse_printer_lines(std::string_view text) {
    std::vector<Printer> printers;
    std::size_t start = 0;
    // Empty text gives an empty list. A final newline leaves start equal to text.size(), so no
    // empty record is read after it.
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        try {
            printers.push_back(read_printer_text(line));
        } catch (const shell::DecodeError& e) {
            return print::Failure{"Failed to parse JSON.\nError: " + std::string(e.what()) +
                                  "\nJSON: " + std::string(line)};
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return printers;
}

print::Outcome<std::vector<Printer>> enumerate_printers(std::chrono::milliseconds time_limit) {
    auto result = shell::process::run("powershell", {"-Command", std::string(PRINTER_QUERY_SCRIPT)},
                                      shell::process::Limits{time_limit, kMaxCapturedOutput});
    if (auto* failure = std::get_if<shell::process::StartFailure>(&result))
        return print::Failure{"Failed to execute PowerShell: " + failure->text};
    auto& finished = std::get<shell::process::Finished>(result);
    // Tested before the exit status, so a stopped run is reported as a timeout.
    if (finished.timed_out)
        return print::Failure{"PowerShell did not answer within " + shell::process::describe_duration(time_limit) +
                              " and was stopped"};
    if (!finished.status.success())
        return print::Failure{"PowerShell exited with " + finished.status.describe() + ".\nstdout:\n" +
                              text::utf8_lossy(finished.out) + "\nstderr:\n" + text::utf8_lossy(finished.err)};
    return parse_printer_lines(text::utf8_lossy(finished.out));
}

}  // namespace quorvel
