#pragma once

#include <exception>

// Thrown where the program must end at once (after its message was shown); main() catches it and returns,
// so that no further object is created and tests can observe the request without the process ending.
class ProgramEndRequested : public std::exception {
public:
    const char* what() const noexcept override { return "program end requested"; }
};
