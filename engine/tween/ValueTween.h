#pragma once
// A tween of one value read and written through a getter and a setter: positions, scales,
// rotations, alphas, sizes, numbers and colours are all this one kind.
#include "engine/tween/TweenCore.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>

namespace engine::detail
{

// How a value type mixes: Lerp between two values, Add a relative change, Step a loop further.
template <class T>
struct TweenTraits
{
    static T Lerp(const T& a, const T& b, float e) { return a + (b - a) * e; }
    static T Add(const T& base, const T& change) { return base + change; }
    // Incremental loops: where loop `k` starts when every loop moves by (end - start).
    static T Offset(const T& start, const T& end, int k)
    {
        return start + (end - start) * static_cast<float>(k);
    }
};

template <>
struct TweenTraits<int>
{
    static int Lerp(int a, int b, float e)
    {
        return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * e));
    }
    static int Add(int base, int change) { return base + change; }
    static int Offset(int start, int end, int k) { return start + (end - start) * k; }
};

template <>
struct TweenTraits<glm::quat>
{
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float e) { return glm::slerp(a, b, e); }
    // A relative rotation turns the start by `change` in its own frame.
    static glm::quat Add(const glm::quat& base, const glm::quat& change) { return base * change; }
    static glm::quat Offset(const glm::quat& start, const glm::quat& end, int k)
    {
        const glm::quat turn = glm::inverse(start) * end;
        glm::quat r = start;
        for (int i = 0; i < k; ++i)
            r = r * turn;
        return glm::normalize(r);
    }
};

template <class T>
class ValueTween : public TweenCore
{
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, const T& end, float seconds)
        : m_Get(std::move(getter)), m_Set(std::move(setter)), m_EndInput(end)
    {
        duration = seconds;
    }

    // Runs from the given end value to the current value; shows the new start at once.
    void ReverseDirection()
    {
        if (IsStarted())
            return;
        const T current = m_Get();
        m_Start = relative ? TweenTraits<T>::Add(current, m_EndInput) : m_EndInput;
        m_End = current;
        m_StartFixed = true;
        m_Set(m_Start);
    }
    // Starts at `from` instead of the current value; shows it at once.
    void StartFrom(const T& from)
    {
        if (IsStarted())
            return;
        m_Start = from;
        m_End = relative ? TweenTraits<T>::Add(from, m_EndInput) : m_EndInput;
        m_StartFixed = true;
        m_Set(m_Start);
    }
    // Moves the end while running: the rest of the tween heads for the new value.
    void ChangeEnd(const T& end)
    {
        m_EndInput = end;
        if (IsStarted())
            m_End = relative ? TweenTraits<T>::Add(m_Start, end) : end;
    }

protected:
    void Begin() override
    {
        if (m_StartFixed)
            return;
        m_Start = m_Get();
        m_End = relative ? TweenTraits<T>::Add(m_Start, m_EndInput) : m_EndInput;
    }

    void Render(double time, int loopIndex) override
    {
        const double length = LoopDuration();
        const float linear = length > 0.0 ? static_cast<float>(time / length) : 1.0f;
        const float e = EasedFraction(linear);
        T from = m_Start;
        T to = m_End;
        if (loopType == LoopType::Incremental && loopIndex > 0)
        {
            from = TweenTraits<T>::Offset(m_Start, m_End, loopIndex);
            to = TweenTraits<T>::Offset(m_Start, m_End, loopIndex + 1);
        }
        m_Set(TweenTraits<T>::Lerp(from, to, e));
    }

private:
    Getter m_Get;
    Setter m_Set;
    T m_EndInput;
    T m_Start{};
    T m_End{};
    bool m_StartFixed = false;
};

} // namespace engine::detail
