// The kiosk exactly as it ships (manifest, access check, plug-ins, GTK window, embedded asset table)
// carrying a test page in place of the built one. QUORVEL_TEST_PAGE_FUNCTION names the table that
// quorvel_embed_assets() generated for that page.

#include "quorvel/lib/run_application.hpp"
#include "quorvel/shell/assets/table_resolver.hpp"

namespace quorvel::generated {
shell::assets::AssetTableParts QUORVEL_TEST_PAGE_FUNCTION();
}  // namespace quorvel::generated

int main() {
    return quorvel::run_application([] {
        return std::make_shared<const quorvel::shell::assets::TableResolver>(
            quorvel::shell::assets::AssetTable(quorvel::generated::QUORVEL_TEST_PAGE_FUNCTION()));
    });
}
