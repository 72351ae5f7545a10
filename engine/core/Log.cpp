/*
 * Passes each log line to the live captures first and then, if its level reaches the console
 * threshold, to a coloured spdlog logger on stderr. The capture list, threshold and logger are
 * function-local statics built on first use, so a line written during another file's static
 * initialisation still finds them. A capture joins the list in its constructor and leaves it in
 * its destructor.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine
{
namespace
{
std::vector<LogCapture*>& Captures()
{
    static std::vector<LogCapture*> captures;
    return captures;
}

LogLevel& ConsoleLevel()
{
    static LogLevel level = LogLevel::Info;
    return level;
}

spdlog::logger& Logger()
{
    static std::shared_ptr<spdlog::logger> logger = []
    {
        auto l = spdlog::stderr_color_mt("tarvix");
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        // A new spdlog logger starts at info and would drop debug lines; at trace it passes them,
        // which leaves ConsoleLevel as the one filter.
        l->set_level(spdlog::level::trace);
        return l;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Debug:
        return spdlog::level::debug;
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
        return spdlog::level::err;
    }
    return spdlog::level::info;
}
} // namespace

const char* LogLevelName(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view tag, std::string_view message)
{
    LogLine line{level, std::string(tag), std::string(message)};
    for (LogCapture* capture : Captures())
        capture->Record(line);
    // Relies on LogLevel being declared from least to most severe. The message goes in as an
    // argument, not as the format, so braces in it print as they are.
    if (level >= ConsoleLevel())
        Logger().log(ToSpd(level), "[{}] {}", tag, message);
}

void Log::SetConsoleLevel(LogLevel level)
{
    ConsoleLevel() = level;
}

LogCapture::LogCapture()
{
    Captures().push_back(this);
}

LogCapture::~LogCapture()
{
    auto& captures = Captures();
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

// An empty `text` is found at position 0 of any message, so the default argument counts every line
// at `level`.
int LogCapture::Count(LogLevel level, std::string_view text) const
{
    return static_cast<int>(std::count_if(
        m_Lines.begin(), m_Lines.end(),
        [&](const LogLine& l) { return l.level == level && l.message.find(text) != std::string::npos; }));
}

bool LogCapture::Contains(std::string_view text) const
{
    return std::any_of(m_Lines.begin(), m_Lines.end(),
                       [&](const LogLine& l) { return l.message.find(text) != std::string::npos; });
}

} // namespace engine
