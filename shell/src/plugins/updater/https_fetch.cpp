/*
 * Downloads one HTTPS address with libcurl, passing the body to the caller's sink piece by piece.
 * https_fetch sets up the transfer and blocks until it ends; write_piece, called by libcurl
 * meanwhile, enforces the size limit and notes in the shared Transfer why it stopped. Afterwards
 * https_fetch turns those notes, or else curl's result, into a FetchError.
 */
#include "https_fetch.hpp"

#include "error_text.hpp"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>

namespace quorvel::shell {

namespace {

bool is_https(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    // An address with nothing after the scheme is refused too.
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        char c = url[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != scheme[i]) return false;
    }
    return true;
}

// State shared between https_fetch and write_piece. The sink and callback are borrowed from the
// caller, which is enough because the transfer ends before https_fetch returns.
struct Transfer {
    CURL* curl = nullptr;
    std::uint64_t received = 0;
    std::uint64_t limit = 0;
    bool too_large = false;
    std::optional<std::string> sink_failure;
    const BodySink* sink = nullptr;
    const PieceCallback* on_piece = nullptr;
};

std::size_t write_piece(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Checked before the sink sees the piece, so it never gets more than the limit. With limit
    // 1000 and 900 received, 100 more pass and 101 stop the transfer.
    if (t->received + n > t->limit) {
        t->too_large = true;
        return 0;
    }
    t->received += n;
    try {
        (*t->sink)(std::string_view(data, n));
    } catch (const std::runtime_error& e) {
        // Kept as text and rethrown by https_fetch, because an exception must not pass through
        // libcurl's C code. Returning fewer bytes than were given makes curl stop.
        t->sink_failure = e.what();
        return 0;
    }
    if (t->on_piece && *t->on_piece) {
        curl_off_t announced = -1;
        std::optional<std::uint64_t> total;
        // curl gives -1 when the server announced no length; total then stays empty.
        if (curl_easy_getinfo(t->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK && announced >= 0) {
            total = static_cast<std::uint64_t>(announced);
        }
        (*t->on_piece)(n, total);
    }
    return n;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

}  // namespace

void https_fetch(const std::string& url, const FetchLimits& limits, const BodySink& sink,
                 const PieceCallback& on_piece) {
    const std::string where = shown(url);
    if (!is_https(url)) throw FetchError(true, "refused " + where + ": only HTTPS addresses are fetched");
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) throw FetchError(false, "could not start a transfer");
    Transfer t;
    t.curl = curl.get();
    t.limit = limits.max_bytes;
    t.sink = &sink;
    t.on_piece = &on_piece;
    char error[CURL_ERROR_SIZE] = {0};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    // is_https saw only the first address; this holds redirects to HTTPS as well.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    // Makes an answer of 400 or above fail instead of delivering the error page as the body.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    // Keeps curl from using signals for time-outs, which would be unsafe with several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time_limit.count() * 1000));
    // An announced length over the limit ends the transfer before any of the body is taken.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_bytes));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);  // give up on a transfer stalled for 60 s
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Quorvel-updater");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, write_piece);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
#ifdef QUORVEL_UPDATER_TESTING
    // Test builds only: trust the certificate authority the test names.
    if (const char* ca = std::getenv("QUORVEL_UPDATER_TEST_CA")) curl_easy_setopt(c, CURLOPT_CAINFO, ca);
#endif
    const CURLcode rc = curl_easy_perform(c);
    // Our own reasons come first: a stop from write_piece reaches us as a mere write error, which
    // would hide the cause.
    if (t.sink_failure) throw FetchError(false, "could not keep " + where + ": " + *t.sink_failure);
    if (t.too_large || rc == CURLE_FILESIZE_EXCEEDED) {
        throw FetchError(false, where + " is larger than " + std::to_string(limits.max_bytes) + " bytes");
    }
    // The same code also covers stalls and slow connects, whose messages begin differently; those
    // fall through to the general error below.
    if (rc == CURLE_OPERATION_TIMEDOUT && std::string_view(error).starts_with("Operation timed out")) {
        throw FetchError(false, "could not fetch " + where + ": not complete within the time limit of " +
                                    std::to_string(limits.time_limit.count()) + " s");
    }
    if (rc != CURLE_OK) {
        // curl gives this code when a redirect leads away from HTTPS.
        const bool insecure = rc == CURLE_UNSUPPORTED_PROTOCOL;
        throw FetchError(insecure,
                         "could not fetch " + where + ": " + one_line(error[0] ? error : curl_easy_strerror(rc)));
    }
}

// Holds the whole body in memory, so max_bytes also bounds its size; on failure the part received
// is dropped.
std::string https_fetch_text(const std::string& url, const FetchLimits& limits) {
    std::string body;
    https_fetch(url, limits, [&body](std::string_view piece) { body.append(piece); });
    return body;
}

}  // namespace quorvel::shell
