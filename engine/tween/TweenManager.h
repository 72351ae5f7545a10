#pragma once
// The tweens of one world. Installed on first use; advanced once per frame in step 3 of the frame,
// after Update and routines (see World.h), by the scaled frame time or, for unscaled tweens, the
// real frame time. It lives as long as its world's frame hook, so it goes when the world goes.
//
// Safety rules:
//   - A tween whose target (scene object) or link (SetLink) has been destroyed is killed silently
//     at its next step: no callback runs and its setters are never called again.
//   - Tweens created during the advance (in callbacks) start stepping on the next frame; tweens
//     killed during it stop at once and are removed after it.
//   - Handles are weak (see Tween.h).
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace engine
{

class World;
class Transform;
class SceneObject;

class TweenManager
{
public:
    // The world's manager, installed (with its frame hook) on first use.
    static TweenManager& Of(World& world);
    // The world's manager if one was installed, else nullptr (never installs).
    static TweenManager* Find(World& world);

    explicit TweenManager(World& world); // use Of()
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // ---- transforms of this manager's world (the target is the transform's scene object) ----
    Tween Move(Transform& transform, const glm::vec3& end, float duration);      // world position
    Tween LocalMove(Transform& transform, const glm::vec3& end, float duration); // local position
    Tween MoveX(Transform& transform, float end, float duration);                // one world axis
    Tween MoveY(Transform& transform, float end, float duration);
    Tween MoveZ(Transform& transform, float end, float duration);
    Tween LocalMoveX(Transform& transform, float end, float duration); // one local axis
    Tween LocalMoveY(Transform& transform, float end, float duration);
    Tween LocalMoveZ(Transform& transform, float end, float duration);
    Tween Scale(Transform& transform, const glm::vec3& end, float duration); // local scale
    Tween Scale(Transform& transform, float end, float duration);            // uniform
    // Euler angles in degrees, world or local.
    Tween Rotate(Transform& transform, const glm::vec3& endDegrees, float duration,
                 RotateMode mode = RotateMode::Shortest);
    Tween LocalRotate(Transform& transform, const glm::vec3& endDegrees, float duration,
                      RotateMode mode = RotateMode::Shortest);
    Tween Rotate(Transform& transform, const glm::quat& end, float duration);
    Tween LocalRotate(Transform& transform, const glm::quat& end, float duration);

    // Punches and shakes work on local values and end where they started.
    Tween PunchPosition(Transform& transform, const glm::vec3& punch, float duration,
                        const PunchOptions& options = {});
    Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration,
                     const PunchOptions& options = {});
    Tween PunchRotation(Transform& transform, const glm::vec3& punchDegrees, float duration,
                        const PunchOptions& options = {});
    Tween ShakePosition(Transform& transform, float duration, const glm::vec3& strength,
                        const ShakeOptions& options = {});
    Tween ShakePosition(Transform& transform, float duration, float strength,
                        const ShakeOptions& options = {});
    Tween ShakeRotation(Transform& transform, float duration, const glm::vec3& strengthDegrees,
                        const ShakeOptions& options = {});
    Tween ShakeRotation(Transform& transform, float duration, float strengthDegrees,
                        const ShakeOptions& options = {});

    // A path from the current position through `waypoints`, world or local.
    Tween Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
               const PathOptions& options = {});
    Tween LocalPath(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                    const PathOptions& options = {});

    // ---- values through a getter and a setter ----
    // An alpha or any other 0 … 1 value; the written value is kept within 0 … 1.
    Tween Fade(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    // A width and height.
    Tween Size(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
               const glm::vec2& end, float duration);
    // float, int, glm::vec2/3/4 (a colour is a glm::vec4) or glm::quat.
    template <class T>
    Tween Value(std::type_identity_t<std::function<T()>> getter,
                std::type_identity_t<std::function<void(const T&)>> setter, const T& end, float duration)
    {
        return Adopt(
            std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
    }

    Sequence CreateSequence();

    // ---- many at once; each returns how many tweens it killed ----
    int KillAll(bool complete = false);
    int Kill(const std::string& id, bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    int KillTarget(const Transform* transform, bool complete = false); // the transform's object
    int PauseTarget(const void* target);
    int PlayTarget(const void* target);
    bool IsTweening(const void* target) const;
    int ActiveCount() const; // running or waiting, sequences counted once (their tweens not)

    // The ease of new tweens that name none (punches, shakes and sequences are linear).
    Ease DefaultEase() const { return m_DefaultEase; }
    void SetDefaultEase(Ease ease) { m_DefaultEase = ease; }

    // One frame: scaled tweens by `scaledDelta`, unscaled ones by `realDelta`. The frame hook calls it.
    void Advance(float scaledDelta, float realDelta);

private:
    // `eased`: the tween takes the default ease (punches and shakes keep their linear one).
    Tween Adopt(std::shared_ptr<detail::TweenCore> core, bool eased = true);
    Tween AdoptFor(SceneObject& object, std::shared_ptr<detail::TweenCore> core, bool eased = true);
    std::uint32_t NextSeed(std::uint32_t requested);
    template <class Visit>
    int ForEachLive(Visit visit);
    void Sweep();

    World& m_World;
    std::vector<std::shared_ptr<detail::TweenCore>> m_Active;
    std::vector<std::shared_ptr<detail::TweenCore>> m_Pending; // created since the last advance began
    bool m_Advancing = false;
    Ease m_DefaultEase = Ease::OutQuad;
    std::mt19937 m_Seeds{0x7A11u};
};

// Shorthands: the manager of `world`, or of the current world.
TweenManager& Tweens(World& world);
TweenManager& Tweens();

} // namespace engine
