#pragma once
// A weighing scale of our own on a pseudo-terminal: it reads 4-byte requests from the port and
// answers each with scripted bytes, exactly as they go over the wire. Like the real scale, it
// understands a request only at 9600 baud, 8 data bits, no parity, one stop bit, no flow control,
// on a raw line: the line starts as another program might have left it, and a request made on a
// line the kiosk did not set so gets no answer.

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quorvel::testing {

inline const std::string kWeightRequest("CC\0\0", 4);
inline const std::string kTareRequest("EB\0\0", 4);

// Bytes sent after a pause (the pause lets a reply arrive in pieces).
struct Chunk {
    std::string bytes;
    std::chrono::milliseconds pause{0};
};
using Reply = std::vector<Chunk>;

class FakeScale {
public:
    FakeScale();
    FakeScale(const FakeScale&) = delete;
    FakeScale& operator=(const FakeScale&) = delete;
    ~FakeScale();

    // The port name to open (the pseudo-terminal's device path).
    [[nodiscard]] const std::string& port() const { return port_; }

    // Answers the requests equal to `request` with these replies in order; the last one repeats.
    // A request without replies gets no answer (a silent scale).
    void answer(const std::string& request, std::vector<Reply> replies);

    // Puts bytes on the line at once, unasked.
    void send_now(const std::string& bytes);

    // Every byte received so far, in order.
    [[nodiscard]] std::string received() const;

private:
    void serve();
    Reply next_reply(const std::string& request);
    void write_master(const std::string& bytes);

    int master_ = -1;
    int slave_ = -1;  // kept open so the line stays up between the commands' openings
    std::string port_;
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<Reply>> replies_;
    std::map<std::string, std::size_t> answered_;
    std::string received_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace quorvel::testing
