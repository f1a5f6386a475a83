// The kiosk's window as it ships (no automation), carrying the guard test page (page/) in place of
// the built one, with WebKit's generated camera and microphone in place of devices (a virtual
// display has none), so what the page may capture is decided as it would be on a kiosk.

#include "quorvel/lib/run_application.hpp"
#include "quorvel/shell/assets/table_resolver.hpp"
#include "quorvel/shell/gtk_backend.hpp"
#include "window_backend.hpp"

namespace quorvel {

std::unique_ptr<shell::Backend> make_window_backend() {
    shell::GtkBackendOptions options;
    options.mock_camera = true;
    return shell::make_gtk_backend(std::move(options));
}

namespace generated {
shell::assets::AssetTableParts guard_page();
}  // namespace generated

}  // namespace quorvel

int main() {
    return quorvel::run_application([] {
        return std::make_shared<const quorvel::shell::assets::TableResolver>(
            quorvel::shell::assets::AssetTable(quorvel::generated::guard_page()));
    });
}
