#pragma once
// One serial port opened by name: 9600 baud, 8 data bits, no parity, 1 stop bit, no flow control.
// The port is held exclusively (flock) while open, its input is flushed on opening, and every read
// and write is bounded by the port's time-out; running out of time is an error.

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel {

// what(): the system's description of the fault ("Operation timed out", "No such file or directory").
class SerialError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SerialPort {
public:
    // Throws SerialError when the port does not open, is held by another opener or refuses the
    // line settings.
    SerialPort(const std::string& name, std::chrono::milliseconds timeout);
    SerialPort(SerialPort&& other) noexcept;
    SerialPort& operator=(SerialPort&& other) noexcept;
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;
    ~SerialPort();

    // Writes every byte (continuing short writes) or throws SerialError.
    void write_all(std::string_view bytes);

    // Waits up to the time-out for input, then reads what has arrived (at most `size` bytes).
    // Returns the count read (at least 1) or throws SerialError.
    std::size_t read_some(char* buffer, std::size_t size);

    [[nodiscard]] const std::string& name() const { return name_; }

private:
    using Clock = std::chrono::steady_clock;
    using Deadline = Clock::time_point;
    void wait_for(short events, Deadline deadline);

    std::string name_;
    std::chrono::milliseconds timeout_;
    int fd_ = -1;
};

}  // namespace quorvel
