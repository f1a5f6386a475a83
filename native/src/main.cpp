#include "run_application.hpp"

int main() { return quorvel::run_application(); }
