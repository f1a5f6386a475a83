// The kiosk exactly as it ships (manifest, access check, plug-ins, GTK window) with the page's files
// taken from a folder: QUORVEL_TEST_PAGE, else the test page next to this source.

#include "directory_assets.hpp"
#include "run_application.hpp"

#include <cstdlib>

int main() {
    const char* folder = std::getenv("QUORVEL_TEST_PAGE");
    const std::filesystem::path root = folder != nullptr ? folder : QUORVEL_DEFAULT_TEST_PAGE;
    return quorvel::run_application(
        [root] { return std::make_shared<const quorvel::testing::DirectoryAssets>(root); });
}
