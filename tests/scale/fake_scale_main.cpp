// fake_scale REPLY: a scale on a pseudo-terminal answering every weight request with REPLY.
// Prints the port's path on its first line, then serves until it is terminated.

#include "fake_scale.hpp"

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fake_scale REPLY\n";
        return 2;
    }
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);  // the serving thread inherits the mask

    quorvel::testing::FakeScale scale;
    const quorvel::testing::Reply reply{quorvel::testing::Chunk{argv[1]}};
    scale.answer(quorvel::testing::kWeightRequest, {reply});
    std::cout << scale.port() << std::endl;
    int received = 0;
    sigwait(&signals, &received);
    return 0;
}
