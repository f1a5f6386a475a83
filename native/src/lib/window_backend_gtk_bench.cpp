// The start-up bench build: the kiosk's own window, whose page also reports when its login screen
// is usable. Same test as tests/bench/login-startup.mjs in Chromium: the user-name field is in the
// document, then a frame has shown it. The moment (epoch milliseconds by the page's clock) goes to
// the console, which the kiosk writes to standard error.

#include "quorvel/shell/gtk_backend.hpp"
#include "window_backend.hpp"

#include <utility>

namespace quorvel {

namespace {

constexpr const char* kLoginWatcher = R"JS((() => {
  const observer = new MutationObserver(() => {
    if (!document.querySelector('input[name="username"]')) return;
    observer.disconnect();
    requestAnimationFrame(() =>
      setTimeout(() => console.info(`quorvel-bench login-usable ${performance.timeOrigin + performance.now()}`)),
    );
  });
  observer.observe(document, { childList: true, subtree: true });
})();
)JS";

}  // namespace

std::unique_ptr<shell::Backend> make_window_backend() {
    shell::GtkBackendOptions options;
    options.test_page_script = kLoginWatcher;
    return shell::make_gtk_backend(std::move(options));
}

}  // namespace quorvel
