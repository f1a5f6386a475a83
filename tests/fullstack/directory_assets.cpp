/*
 * Answers a request path with the bytes of a file under root_, or of index.html when the path
 * cannot be served, reading from disk at each call.
 */
#include "directory_assets.hpp"

#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace quorvel::testing {

namespace {

std::string mime_of(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> kTypes{
        {".html", "text/html"}, {".js", "text/javascript"}, {".css", "text/css"},
        {".png", "image/png"},  {".svg", "image/svg+xml"},  {".json", "application/json"}};
    // The match is case-sensitive, so ".PNG" gets the general type.
    const auto found = kTypes.find(file.extension().string());
    return found == kTypes.end() ? "application/octet-stream" : found->second;
}

}  // namespace

shell::AssetResponse DirectoryAssets::resolve(std::string_view path) const {
    std::string clean(path.substr(0, path.find_first_of("?#")));
    while (!clean.empty() && clean.front() == '/') clean.erase(0, 1);
    // Leading slashes had to go first: joining an absolute path would discard root_.
    std::filesystem::path file = root_ / clean;
    const bool inside = clean.find("..") == std::string::npos;
    if (!inside || clean.empty() || !std::filesystem::is_regular_file(file)) file = root_ / "index.html";
    std::ifstream in(file, std::ios::binary);
    // Reached without a stream when even index.html cannot be opened.
    if (!in) return {};
    shell::AssetResponse response{200, mime_of(file), {}};
    response.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return response;
}

}  // namespace quorvel::testing
