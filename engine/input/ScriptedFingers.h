#pragma once
// Fingers for tests and bots: taps and press-drag-release paths scheduled at a frame number or
// at a moment of real time, pushed into the world's input queue at the start of the Input stage
// of the frame they are due in, so they take exactly the path a player's finger takes.
//
//     ScriptedFingers fingers(world);
//     fingers.Tap(ScriptTime::Frame(3), *FindButtonCenter(world, "Play"));
//     fingers.Drag(ScriptTime::Seconds(1.0), {{100, 800}, {200, 800}, {300, 800}});
//
// A gesture starts when its time comes; its later steps follow frame by frame from there. Steps
// that fall due in the same frame are pushed in the order they were scheduled. It must not
// outlive its world.
#include <glm/glm.hpp>

#include <vector>

namespace engine
{

class World;

struct ScriptTime
{
    long frame = 0;        // due in the frame whose frame count reaches this (0: the next frame)
    double seconds = -1.0; // when >= 0: due in the first frame whose real time reaches this

    static ScriptTime Frame(long frame) { return ScriptTime{frame, -1.0}; }
    static ScriptTime Seconds(double seconds) { return ScriptTime{0, seconds}; }
    static ScriptTime Next() { return ScriptTime{}; }
};

class ScriptedFingers
{
public:
    // Scripted finger ids start here, clear of the ids a backend gives (the mouse is 0).
    static constexpr int FIRST_FINGER_ID = 1000;

    explicit ScriptedFingers(World& world);
    ~ScriptedFingers();
    ScriptedFingers(const ScriptedFingers&) = delete;
    ScriptedFingers& operator=(const ScriptedFingers&) = delete;

    // Down at `point` when due, up there `holdFrames` frames later. Returns the finger's id.
    int Tap(ScriptTime when, glm::vec2 point, int holdFrames = 1);
    // Down at path[0] when due, then at each next point `framesPerStep` frames apart, then up at
    // the last point one frame after reaching it. One point is a tap. Empty paths do nothing (-1).
    int Drag(ScriptTime when, const std::vector<glm::vec2>& path, int framesPerStep = 1);
    // Single steps, for holds and hand-made gestures: each is due on its own.
    int Press(ScriptTime when, glm::vec2 point);
    void MoveTo(ScriptTime when, int finger, glm::vec2 point);
    void Release(ScriptTime when, int finger);

    // Steps not pushed yet.
    bool HasPending() const { return !m_Gestures.empty(); }

private:
    enum class StepKind
    {
        Down,
        Move,
        Up,
        Lift, // up wherever the finger is
    };
    struct Step
    {
        int frameOffset; // frames after the gesture started
        StepKind kind;
        glm::vec2 point;
    };
    struct Gesture
    {
        ScriptTime when;
        int finger;
        std::vector<Step> steps;
        long startFrame = -1; // set when the gesture starts
        std::size_t next = 0;
    };

    void Feed();
    bool IsDue(const ScriptTime& when) const;

    World& m_World;
    int m_FeederToken = 0;
    int m_NextFinger = FIRST_FINGER_ID;
    std::vector<Gesture> m_Gestures;
};

} // namespace engine
