#include "window_backend.hpp"

#include "quorvel/shell/gtk_backend.hpp"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace quorvel {

// The automation test build: the same window, which a WebDriver session may drive. The test runner
// names a folder for what the page prints (no dialog then) and may ask for WebKit's generated camera.
std::unique_ptr<shell::Backend> make_window_backend() {
    shell::GtkBackendOptions options;
    options.allow_automation = true;
    if (const char* folder = std::getenv("QUORVEL_TEST_PRINT_FOLDER"); folder != nullptr && *folder != '\0') {
        options.print_folder = folder;
    }
    if (const char* camera = std::getenv("QUORVEL_TEST_MOCK_CAMERA"); camera != nullptr) {
        options.mock_camera = std::string_view(camera) == "1";
    }
    return shell::make_gtk_backend(std::move(options));
}

}  // namespace quorvel
