// quorvel-invoke CMD 'JSON': runs one page command through the real dispatcher on the headless
// backend and prints its JSON result (exit 0) or its error text on standard error (exit 1).

#include "app_manifest.hpp"
#include "embedded_assets.hpp"
#include "quorvel/shell/headless_backend.hpp"
#include "run_application.hpp"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: quorvel-invoke COMMAND ['JSON arguments']\n";
        return 2;
    }
    nlohmann::json args = nlohmann::json::object();
    if (argc == 3) {
        try {
            args = nlohmann::json::parse(argv[2]);
        } catch (const std::exception& e) {
            std::cerr << "the arguments are not JSON: " << e.what() << '\n';
            return 2;
        }
    }
    auto builder = quorvel::make_builder();
    auto app = builder.build(quorvel::build_application_context(quorvel::build_asset_table()),
                             std::make_unique<quorvel::shell::HeadlessBackend>());
    int status = 1;
    auto* core = app.get();
    core->backend().post([core, command = std::string(argv[1]), args, &status] {
        core->deliver(quorvel::shell::Invocation{
            command, args, quorvel::shell::Responder([core, &status](quorvel::shell::Answer a) {
                if (a.ok) {
                    std::cout << a.value.dump() << std::endl;
                    status = 0;
                } else {
                    std::cerr << a.error << std::endl;
                    status = 1;
                }
                core->backend().quit(status);
            })});
    });
    app->run();
    return status;
}
