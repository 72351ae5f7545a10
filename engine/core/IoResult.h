#pragma once
// The outcome of a file operation: callers test `ok`, and `error` says what failed, on which path and why,
// in words fit for a log line.
#include <string>
#include <utility>

namespace engine
{

struct IoResult
{
    bool ok = false;
    std::string error;

    static IoResult Success() { return IoResult{true, {}}; }
    static IoResult Failure(std::string message) { return IoResult{false, std::move(message)}; }
};

} // namespace engine
