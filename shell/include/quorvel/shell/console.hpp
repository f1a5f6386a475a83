#pragma once
// The process's console lines. Commands run on several threads at once; each line goes out in one
// write, after whatever the stream still buffers, so lines of concurrent jobs never split or mix.

#include <string_view>

namespace quorvel::shell::console {

void out_line(std::string_view line);  // standard output
void err_line(std::string_view line);  // standard error

}  // namespace quorvel::shell::console
