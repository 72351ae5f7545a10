#pragma once
// Weak references to scene objects and components. A handle reads as absent (nullptr) once its
// target has been destroyed, so "a destroyed object counts as absent" is checked, not hoped for.
#include <memory>

namespace engine
{

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct LifeToken
{
    bool alive = true;
};

template <class T>
class Weak
{
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target, std::shared_ptr<LifeToken> token) : m_Target(target), m_Token(std::move(token)) {}
    // Converts a handle to a derived type into one to its base.
    template <class U>
    Weak(const Weak<U>& other) : m_Target(other.m_Target), m_Token(other.m_Token)
    {
    }

    T* Get() const { return (m_Token && m_Token->alive) ? m_Target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset()
    {
        m_Target = nullptr;
        m_Token.reset();
    }

    // Same target (live or not): used to compare handles and to remove them from lists.
    bool operator==(const Weak& other) const
    {
        return m_Target == other.m_Target && m_Token == other.m_Token;
    }
    bool operator!=(const Weak& other) const { return !(*this == other); }

private:
    template <class U>
    friend class Weak;
    T* m_Target = nullptr;
    std::shared_ptr<LifeToken> m_Token;
};

// Makes a handle from anything with a `LifeTokenPtr()` (scene objects and components).
template <class T>
Weak<T> MakeWeak(T* target)
{
    if (!target)
        return {};
    return Weak<T>(target, target->LifeTokenPtr());
}

} // namespace engine
