#pragma once

#include <exception>

// Ends an operation quietly: an event handler that has already told the user why throws it, and nothing
// further is shown.
class OperationAborted : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};
