/*
 * Stores each gesture as steps with frame offsets. Feed, registered as an input feeder, starts
 * gestures that are due, pushes their due steps into the InputSystem and drops the finished ones.
 * Single presses, moves and releases are one-step gestures tied together by the finger id.
 */
#include "engine/input/ScriptedFingers.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine
{

ScriptedFingers::ScriptedFingers(World& world) : m_World(world)
{
    // The feeder captures this, so the destructor has to remove it before the object goes away.
    m_FeederToken = Input::Install(world).AddFeeder([this] { Feed(); });
}

ScriptedFingers::~ScriptedFingers()
{
    // Find, not Install, so that destruction doesn't create an input system.
    if (InputSystem* input = Input::Find(m_World))
        input->RemoveFeeder(m_FeederToken);
}

int ScriptedFingers::Drag(ScriptTime when, const std::vector<glm::vec2>& path, int framesPerStep)
{
    if (path.empty())
        return -1;
    // Keeps the offsets rising. Three points at 2 frames per step give down at 0, moves at 2 and
    // 4, and up at 5.
    framesPerStep = std::max(framesPerStep, 1);
    Gesture g{when, m_NextFinger++, {}};
    g.steps.push_back(Step{0, StepKind::Down, path.front()});
    for (std::size_t i = 1; i < path.size(); ++i)
        g.steps.push_back(Step{static_cast<int>(i) * framesPerStep, StepKind::Move, path[i]});
    const int last = static_cast<int>(path.size() - 1) * framesPerStep;
    g.steps.push_back(Step{last + 1, StepKind::Up, path.back()});
    m_Gestures.push_back(std::move(g));
    return m_Gestures.back().finger;
}

int ScriptedFingers::Tap(ScriptTime when, glm::vec2 point, int holdFrames)
{
    Gesture g{when, m_NextFinger++, {}};
    g.steps.push_back(Step{0, StepKind::Down, point});
    // A hold of 0 puts down and up in the same frame, so the finger gets no update between them.
    g.steps.push_back(Step{std::max(holdFrames, 0), StepKind::Up, point});
    m_Gestures.push_back(std::move(g));
    return m_Gestures.back().finger;
}

int ScriptedFingers::Press(ScriptTime when, glm::vec2 point)
{
    Gesture g{when, m_NextFinger++, {Step{0, StepKind::Down, point}}};
    m_Gestures.push_back(std::move(g));
    return m_Gestures.back().finger;
}

void ScriptedFingers::MoveTo(ScriptTime when, int finger, glm::vec2 point)
{
    m_Gestures.push_back(Gesture{when, finger, {Step{0, StepKind::Move, point}}});
}

void ScriptedFingers::Release(ScriptTime when, int finger)
{
    m_Gestures.push_back(Gesture{when, finger, {Step{0, StepKind::Lift, glm::vec2(0.0f)}}});
}

bool ScriptedFingers::IsDue(const ScriptTime& when) const
{
    const TimeState& t = m_World.GetTime();
    // A time in seconds wins over the frame number. The small slack absorbs rounding: ten steps of
    // 0.1 add up to just under 1.0.
    if (when.seconds >= 0.0)
        return t.unscaledTime + 1e-9 >= when.seconds;
    return t.frameCount >= when.frame;
}

void ScriptedFingers::Feed()
{
    InputSystem* input = Input::Find(m_World);
    if (!input)
        return;
    const long frame = m_World.GetTime().frameCount;
    for (Gesture& g : m_Gestures)
    {
        if (g.startFrame < 0)
        {
            if (!IsDue(g.when))
                continue;
            // Offsets count from the actual start, so a gesture added after its due frame keeps
            // its spacing.
            g.startFrame = frame;
        }
        // Relies on steps sorted by offset, as it stops at the first one not yet due. Gestures run
        // in the order added: a MoveTo added before the Press of its finger and due in the same
        // frame is pushed first and ignored.
        while (g.next < g.steps.size() && g.startFrame + g.steps[g.next].frameOffset <= frame)
        {
            const Step& s = g.steps[g.next++];
            switch (s.kind)
            {
            case StepKind::Down:
                input->PushFingerDown(g.finger, s.point.x, s.point.y);
                break;
            case StepKind::Move:
                input->PushFingerMove(g.finger, s.point.x, s.point.y);
                break;
            case StepKind::Up:
                input->PushFingerUp(g.finger, s.point.x, s.point.y);
                break;
            case StepKind::Lift:
                input->PushFingerUp(g.finger);
                break;
            }
        }
    }
    // remove_if keeps the order of the remaining gestures, which the push order depends on.
    m_Gestures.erase(std::remove_if(m_Gestures.begin(), m_Gestures.end(),
                                    [](const Gesture& g) { return g.next >= g.steps.size(); }),
                     m_Gestures.end());
}

} // namespace engine
