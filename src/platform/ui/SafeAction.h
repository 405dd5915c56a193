#pragma once

#include <functional>

class ClientDataSet;

// An action run as an event handler is (errors shown in the standard exception box, quiet aborts dropped),
// for callers that go on only when it completed.
class SafeAction {
public:
    // True when the action ran to its end.
    static bool completed(const std::function<void()>& action);
    // Puts a browsing dataset into edit state; true when it is editing afterwards.
    static bool edit(ClientDataSet& dataSet);
};
