// quorvel-invoke CMD 'JSON': runs one page command through the real dispatcher on the headless
// backend and prints its JSON result (exit 0) or its error text on standard error (exit 1).
// quorvel-invoke --get PATH: asks the window's asset resolver for PATH as the web view would and
// prints "<status> <content type>" on standard error and the body on standard output (exit 0 when
// served, 1 when not found).

#include "quorvel/lib/embedded_assets.hpp"
#include "quorvel/lib/run_application.hpp"
#include "quorvel/manifest/app_manifest.hpp"
#include "quorvel/shell/headless_backend.hpp"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

int get_asset(const quorvel::shell::AppCore& app, const std::string& path) {
    const quorvel::shell::AssetResponse response = app.context().assets->resolve(path);
    std::cerr << response.status << ' ' << response.mime << std::endl;
    std::cout.write(reinterpret_cast<const char*>(response.body.data()),
                    static_cast<std::streamsize>(response.body.size()));
    std::cout.flush();
    return response.status == 200 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool get = argc >= 2 && std::string(argv[1]) == "--get";
    if (argc < 2 || argc > 3 || (get && argc != 3)) {
        std::cerr << "usage: quorvel-invoke COMMAND ['JSON arguments']\n"
                     "       quorvel-invoke --get PATH\n";
        return 2;
    }
    quorvel::shell::Json args = quorvel::shell::Json::object();
    if (argc == 3 && !get) {
        try {
            args = quorvel::shell::Json::parse(argv[2]);
        } catch (const std::exception& e) {
            std::cerr << "the arguments are not JSON: " << e.what() << '\n';
            return 2;
        }
    }
    auto builder = quorvel::make_builder();
    auto app = builder.build(quorvel::build_application_context(quorvel::make_asset_resolver()),
                             std::make_unique<quorvel::shell::HeadlessBackend>());
    if (get) return get_asset(*app, argv[2]);
    int status = 1;
    auto* core = app.get();
    core->backend().post([core, command = std::string(argv[1]), args, &status] {
        core->deliver(quorvel::shell::Invocation{command, args,
                                                 quorvel::shell::Responder([core, &status](quorvel::shell::Answer a) {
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
