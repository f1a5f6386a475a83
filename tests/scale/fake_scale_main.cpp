// fake_scale REPLY: a scale on a pseudo-terminal answering every weight request with REPLY.
// Prints the port's path on its first line, then serves until it is terminated. Each line read on
// standard input becomes the reply from then on (a load put on, then taken off).

#include "fake_scale.hpp"

#include <csignal>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fake_scale REPLY\n";
        return 2;
    }
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);  // the serving threads inherit the mask

    quorvel::testing::FakeScale scale;
    const auto reply_with = [&scale](const std::string& bytes) {
        scale.answer(quorvel::testing::kWeightRequest, {quorvel::testing::Reply{quorvel::testing::Chunk{bytes}}});
    };
    reply_with(argv[1]);
    std::cout << scale.port() << std::endl;
    // Left blocked in its read when the process ends.
    std::thread([reply_with] {
        for (std::string line; std::getline(std::cin, line);) {
            reply_with(line);
            std::cout << "reply " << line << std::endl;
        }
    }).detach();
    int received = 0;
    sigwait(&signals, &received);
    return 0;
}
