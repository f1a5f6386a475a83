#pragma once
// Choosing the data logger's newest file: the numbered CSV file with the largest number.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace quorvel {

// The number a file name stands for when it is `<unsigned 32-bit number>.csv` ("+7", "007" count;
// "CSV", "-1", "5.tar", ".csv" do not).
std::optional<std::uint32_t> csv_file_number(const std::string& file_name);

// The numbered CSV file (a regular file, links followed) with the largest number in `folder`. Among
// files of the same number the shortest name wins (the plain form "12.csv" when present), then the
// first in byte order. Throws std::runtime_error with the page's text.
std::filesystem::path newest_numbered_csv(const std::string& folder);

}  // namespace quorvel
