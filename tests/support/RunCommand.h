#pragma once
// Runs a shell command line, as the tests of the built command do, and reads back what it printed.
#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace tests
{

// The command's exit code (-1 when it could not start or did not exit by itself); `out` gets what it
// printed on standard output.
inline int RunCommand(const std::string& command, std::string& out)
{
    out.clear();
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        out += buffer.data();
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The built program's command line: its path followed by `args`.
inline std::string TarvixCommand(const std::string& args)
{
    return std::string(TARVIX_BINARY_DIR) + "/bin/tarvix " + args;
}

// Each line of `out` parsed as one JSON value.
template <class Json>
std::vector<Json> JsonLines(const std::string& out)
{
    std::vector<Json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(Json::parse(line));
    return lines;
}

} // namespace tests
