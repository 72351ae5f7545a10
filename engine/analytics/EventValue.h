#pragma once
// One parameter value of an app event: a whole number, a real number or a text.
// Whole numbers stay whole ({"Success": 1}, not 1.0) in every record of the event.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine
{

class EventValue
{
public:
    enum class Kind
    {
        Integer,
        Number,
        Text,
    };

    // Implicit on purpose: call sites read like the event they send, {{"Level", id}, {"Success", 1}}.
    EventValue(int value) : m_Value(static_cast<std::int64_t>(value)) {}
    EventValue(long value) : m_Value(static_cast<std::int64_t>(value)) {}
    EventValue(long long value) : m_Value(static_cast<std::int64_t>(value)) {}
    EventValue(unsigned value) : m_Value(static_cast<std::int64_t>(value)) {}
    EventValue(unsigned long value) : m_Value(static_cast<std::int64_t>(value)) {}
    EventValue(unsigned long long value) : m_Value(static_cast<std::int64_t>(value)) {}
    EventValue(double value) : m_Value(value) {}
    EventValue(float value) : m_Value(static_cast<double>(value)) {}
    EventValue(const char* text) : m_Value(std::string(text ? text : "")) {}
    EventValue(std::string text) : m_Value(std::move(text)) {}

    Kind GetKind() const { return static_cast<Kind>(m_Value.index()); }
    std::int64_t Integer() const { return std::get<std::int64_t>(m_Value); }
    double Number() const { return std::get<double>(m_Value); }
    const std::string& Text() const { return std::get<std::string>(m_Value); }

    bool operator==(const EventValue& other) const { return m_Value == other.m_Value; }

private:
    std::variant<std::int64_t, double, std::string> m_Value; // order matches Kind
};

// Parameters of an app event by name; names are unique and kept sorted.
using EventParameters = std::map<std::string, EventValue>;

} // namespace engine
