// The kiosk as it ships carrying the serving test page (window-page/), with every answer of our
// scheme also written to standard error as "served PATH if-none-match=TAG -> STATUS", so the test
// sees what the web view asked for and what it got.

#include "quorvel/lib/run_application.hpp"
#include "quorvel/shell/assets/table_resolver.hpp"

#include <cstdio>
#include <string>

namespace quorvel::generated {
shell::assets::AssetTableParts window_page();
}  // namespace quorvel::generated

namespace {

class RecordingResolver : public quorvel::shell::AssetResolver {
public:
    [[nodiscard]] quorvel::shell::AssetResponse resolve(std::string_view path,
                                                        std::string_view if_none_match = {}) const override {
        quorvel::shell::AssetResponse response = table_.resolve(path, if_none_match);
        const std::string line = "served " + std::string(path) + " if-none-match=" + std::string(if_none_match) +
                                 " -> " + std::to_string(response.status) + "\n";
        std::fputs(line.c_str(), stderr);
        return response;
    }
    [[nodiscard]] bool serves_page(std::string_view path) const override { return table_.serves_page(path); }

private:
    quorvel::shell::assets::TableResolver table_{quorvel::shell::assets::AssetTable(quorvel::generated::window_page())};
};

}  // namespace

int main() {
    return quorvel::run_application([] { return std::make_shared<const RecordingResolver>(); });
}
