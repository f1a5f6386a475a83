/*
 * Starts the kiosk and returns run_application()'s status as the exit code.
 */
#include "quorvel/lib/run_application.hpp"

int main() { return quorvel::run_application(); }
