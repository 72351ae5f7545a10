#pragma once
// The one shape for an expected failure (a file, a parse, a lookup by name): either a value or the error
// text, in words fit for a log line (what failed, on which file or key, and why). Programmer mistakes use
// TARVIX_ASSERT (Assert.h) instead.
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace engine
{

template <typename T = void>
class [[nodiscard]] Result
{
public:
    static Result Success(T value) { return Result(std::move(value)); }
    static Result Failure(std::string error) { return Result(FailureTag{}, std::move(error)); }

    bool Ok() const { return m_Value.has_value(); }
    explicit operator bool() const { return Ok(); }

    // Only on success.
    T& Value() & { return *m_Value; }
    const T& Value() const& { return *m_Value; }
    T&& Value() && { return std::move(*m_Value); }
    T ValueOr(T fallback) const { return m_Value ? *m_Value : std::move(fallback); }
    T* operator->() { return &*m_Value; }
    const T* operator->() const { return &*m_Value; }
    T& operator*() & { return *m_Value; }
    const T& operator*() const& { return *m_Value; }

    // Empty on success.
    const std::string& Error() const { return m_Error; }

    // The same failure carried to a caller of another value type.
    template <typename U>
    Result<U> As() const
    {
        return Result<U>::Failure(m_Error);
    }

private:
    struct FailureTag
    {
    };
    explicit Result(T value) : m_Value(std::move(value)) {}
    Result(FailureTag, std::string error) : m_Error(std::move(error)) {}

    std::optional<T> m_Value;
    std::string m_Error;
};

template <>
class [[nodiscard]] Result<void>
{
public:
    static Result Success() { return Result(true, {}); }
    static Result Failure(std::string error) { return Result(false, std::move(error)); }

    bool Ok() const { return m_Ok; }
    explicit operator bool() const { return m_Ok; }
    const std::string& Error() const { return m_Error; }

    template <typename U>
    Result<U> As() const
    {
        return Result<U>::Failure(m_Error);
    }

private:
    Result(bool ok, std::string error) : m_Ok(ok), m_Error(std::move(error)) {}

    bool m_Ok = false;
    std::string m_Error;
};

using Status = Result<void>;

} // namespace engine
