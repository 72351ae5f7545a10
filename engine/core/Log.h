#pragma once
// Engine log at information, warning and error level. Lines go to spdlog; tests can capture them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

enum class LogLevel
{
    Debug,
    Info,
    Warning,
    Error,
};

const char* LogLevelName(LogLevel level);

namespace Log
{
// Writes one line; `tag` names the module ("DBManager", "Save"), so a line tells where it came from.
void Write(LogLevel level, std::string_view tag, std::string_view message);

inline void Debug(std::string_view tag, std::string_view message)
{
    Write(LogLevel::Debug, tag, message);
}
inline void Info(std::string_view tag, std::string_view message)
{
    Write(LogLevel::Info, tag, message);
}
inline void Warning(std::string_view tag, std::string_view message)
{
    Write(LogLevel::Warning, tag, message);
}
inline void Error(std::string_view tag, std::string_view message)
{
    Write(LogLevel::Error, tag, message);
}

// Lowest level written to the console (captures always see every line). Default: Info.
void SetConsoleLevel(LogLevel level);
} // namespace Log

struct LogLine
{
    LogLevel level;
    std::string tag;
    std::string message;
};

// While alive, every log line is also recorded here. Nested captures all receive lines.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return m_Lines; }
    // Number of lines at `level` whose message contains `text`.
    int Count(LogLevel level, std::string_view text = {}) const;
    bool Contains(std::string_view text) const;
    void Clear() { m_Lines.clear(); }

    void Record(const LogLine& line) { m_Lines.push_back(line); }

private:
    std::vector<LogLine> m_Lines;
};

} // namespace engine
