// The transform kinds of TweenManager: every getter and setter reaches the transform through a
// weak handle, so a tween can never write to an object that has been destroyed.
#include "engine/core/SceneObject.h"
#include "engine/tween/OffsetTween.h"
#include "engine/tween/Oscillation.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenManager.h"

namespace engine
{
namespace
{
using Handle = Weak<SceneObject>;

// A value tween of one transform property.
template <class T, class Get, class Set>
std::shared_ptr<detail::ValueTween<T>> PropertyTween(const Handle& h, Get get, Set set, const T& end,
                                                     float duration)
{
    // The handle and the accessor are captured by value, so the tween does not depend on the
    // caller's variables. A missing object yields a value-initialized T instead of a read through
    // a null pointer.
    auto getter = [h, get]() -> T
    {
        SceneObject* o = h.Get();
        return o ? get(o->GetTransform()) : T{};
    };
    // The handle is resolved again on each write, because the object can disappear between two
    // steps; the write is then skipped.
    auto setter = [h, set](const T& v)
    {
        if (SceneObject* o = h.Get())
            set(o->GetTransform(), v);
    };
    return std::make_shared<detail::ValueTween<T>>(getter, setter, end, duration);
}

// One axis of a position; the other two axes are read fresh at every step, so other tweens of
// the same position on other axes combine.
std::shared_ptr<detail::ValueTween<float>> AxisTween(const Handle& h, int axis, bool local, float end,
                                                     float duration)
{
    // `axis` indexes the vector: 0 is x, 1 is y and 2 is z.
    return PropertyTween<float>(
        h, [axis, local](Transform& t) { return (local ? t.LocalPosition() : t.Position())[axis]; },
        [axis, local](Transform& t, float v)
        {
            // Only one component is replaced, so MoveX and MoveY can run together. A Move on the
            // same object writes all three components and would overwrite what they set.
            glm::vec3 p = local ? t.LocalPosition() : t.Position();
            p[axis] = v;
            if (local)
                t.SetLocalPosition(p);
            else
                t.SetPosition(p);
        },
        end, duration);
}

glm::quat EulerToQuat(const glm::vec3& degrees)
{
    // The glm constructor takes its angles in radians, hence the conversion from degrees.
    return glm::quat(glm::radians(degrees));
}
} // namespace

Tween TweenManager::Move(Transform& transform, const glm::vec3& end, float duration)
{
    // The accessors use the world position, so a parent that moves meanwhile does not shift the
    // values being written. The handle comes from the transform's owner; the transform itself is
    // not captured.
    auto core = PropertyTween<glm::vec3>(
        transform.Owner().Handle(), [](Transform& t) { return t.Position(); },
        [](Transform& t, const glm::vec3& v) { t.SetPosition(v); }, end, duration);
    return AdoptFor(transform.Owner(), core);
}

Tween TweenManager::LocalMove(Transform& transform, const glm::vec3& end, float duration)
{
    // Same construction as Move, but reading and writing in the parent's space, so the object
    // follows its parent while it moves.
    auto core = PropertyTween<glm::vec3>(
        transform.Owner().Handle(), [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); }, end, duration);
    return AdoptFor(transform.Owner(), core);
}

Tween TweenManager::MoveX(Transform& transform, float end, float duration)
{
    // The flag after the axis index selects world space when false and the parent's space when
    // true. The getter and setter inside AxisTween both follow it, so the value read and the value
    // written share one space.
    return AdoptFor(transform.Owner(), AxisTween(transform.Owner().Handle(), 0, false, end, duration));
}
Tween TweenManager::MoveY(Transform& transform, float end, float duration)
{
    return AdoptFor(transform.Owner(), AxisTween(transform.Owner().Handle(), 1, false, end, duration));
}
Tween TweenManager::MoveZ(Transform& transform, float end, float duration)
{
    return AdoptFor(transform.Owner(), AxisTween(transform.Owner().Handle(), 2, false, end, duration));
}
Tween TweenManager::LocalMoveX(Transform& transform, float end, float duration)
{
    return AdoptFor(transform.Owner(), AxisTween(transform.Owner().Handle(), 0, true, end, duration));
}
Tween TweenManager::LocalMoveY(Transform& transform, float end, float duration)
{
    return AdoptFor(transform.Owner(), AxisTween(transform.Owner().Handle(), 1, true, end, duration));
}
Tween TweenManager::LocalMoveZ(Transform& transform, float end, float duration)
{
    return AdoptFor(transform.Owner(), AxisTween(transform.Owner().Handle(), 2, true, end, duration));
}

Tween TweenManager::Scale(Transform& transform, const glm::vec3& end, float duration)
{
    // The scale tweened here is the local one; a parent's scale is not taken into account.
    auto core = PropertyTween<glm::vec3>(
        transform.Owner().Handle(), [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); }, end, duration);
    return AdoptFor(transform.Owner(), core);
}

Tween TweenManager::Scale(Transform& transform, float end, float duration)
{
    // One number becomes the same end value on all three axes. The axes still begin at their own
    // current scales, so an uneven scale becomes uniform only as the tween reaches its end.
    return Scale(transform, glm::vec3(end), duration);
}

Tween TweenManager::Rotate(Transform& transform, const glm::vec3& endDegrees, float duration, RotateMode mode)
{
    const Handle h = transform.Owner().Handle();
    // Euler mode tweens the three angles as plain numbers, so an end of 720 stays 720. The
    // quaternion route below describes only an orientation, in which 360 degrees and 0 are the
    // same and whole turns are lost.
    if (mode == RotateMode::Euler)
        return AdoptFor(transform.Owner(), PropertyTween<glm::vec3>(
                                               h, [](Transform& t) { return t.EulerAngles(); },
                                               [](Transform& t, const glm::vec3& v) { t.SetEulerAngles(v); },
                                               endDegrees, duration));
    return Rotate(transform, EulerToQuat(endDegrees), duration);
}

Tween TweenManager::LocalRotate(Transform& transform, const glm::vec3& endDegrees, float duration,
                                RotateMode mode)
{
    const Handle h = transform.Owner().Handle();
    // Makes the same choice as Rotate, with the angles measured relative to the parent. The getter
    // and setter must both be the local ones, or the tween would start from an angle in a
    // different space.
    if (mode == RotateMode::Euler)
        return AdoptFor(transform.Owner(),
                        PropertyTween<glm::vec3>(
                            h, [](Transform& t) { return t.LocalEulerAngles(); },
                            [](Transform& t, const glm::vec3& v) { t.SetLocalEulerAngles(v); }, endDegrees,
                            duration));
    return LocalRotate(transform, EulerToQuat(endDegrees), duration);
}

Tween TweenManager::Rotate(Transform& transform, const glm::quat& end, float duration)
{
    // The end is an orientation, so the value type is a quaternion and the blending is left to
    // ValueTween for that type.
    auto core = PropertyTween<glm::quat>(
        transform.Owner().Handle(), [](Transform& t) { return t.Rotation(); },
        [](Transform& t, const glm::quat& v) { t.SetRotation(v); }, end, duration);
    return AdoptFor(transform.Owner(), core);
}

Tween TweenManager::LocalRotate(Transform& transform, const glm::quat& end, float duration)
{
    auto core = PropertyTween<glm::quat>(
        transform.Owner().Handle(), [](Transform& t) { return t.LocalRotation(); },
        [](Transform& t, const glm::quat& v) { t.SetLocalRotation(v); }, end, duration);
    return AdoptFor(transform.Owner(), core);
}

namespace
{
// Binders for the offset tweens: read the start when the tween starts, then write start + offset.
detail::OffsetTween::Binder PositionBinder(const Handle& h)
{
    // There are two stages: the outer function runs in OffsetTween's Begin, and the one it returns
    // runs at each render. Reading the start in the outer stage means that changes made between
    // creating and starting the tween are respected.
    return [h]() -> detail::OffsetTween::Applier
    {
        SceneObject* o = h.Get();
        // The empty applier makes OffsetTween's Render return early, so a tween whose object is
        // gone at the start does nothing.
        if (!o)
            return {};
        // Punches and shakes of a position work in the parent's space, so their vectors are read
        // along the parent's axes.
        const glm::vec3 start = o->GetTransform().LocalPosition();
        // The start is stored by value and each write is start plus offset, so steps do not add up
        // and a zero offset restores the start. Writes to this position by other code during the
        // tween are replaced at the next step.
        return [h, start](const glm::vec3& offset)
        {
            if (SceneObject* live = h.Get())
                live->GetTransform().SetLocalPosition(start + offset);
        };
    };
}

detail::OffsetTween::Binder ScaleBinder(const Handle& h)
{
    return [h]() -> detail::OffsetTween::Applier
    {
        SceneObject* o = h.Get();
        if (!o)
            return {};
        // Offsets are added to the scale, not multiplied: a scale of 1 with a punch of 0.2 and a
        // wave of 0.75 gives 1.15. For an object scaled to 10 the same punch is barely visible.
        const glm::vec3 start = o->GetTransform().LocalScale();
        return [h, start](const glm::vec3& offset)
        {
            if (SceneObject* live = h.Get())
                live->GetTransform().SetLocalScale(start + offset);
        };
    };
}

// Rotation offsets are Euler degrees turning the start rotation in its own frame.
detail::OffsetTween::Binder RotationBinder(const Handle& h)
{
    return [h]() -> detail::OffsetTween::Applier
    {
        SceneObject* o = h.Get();
        if (!o)
            return {};
        const glm::quat start = o->GetTransform().LocalRotation();
        return [h, start](const glm::vec3& offset)
        {
            // The order of the product matters: with the offset on the right it turns about the
            // object's own axes, and swapping the factors would turn about the parent's. A zero
            // offset is the identity and leaves the start rotation.
            if (SceneObject* live = h.Get())
                live->GetTransform().SetLocalRotation(start * EulerToQuat(offset));
        };
    };
}

detail::OffsetTween::Curve PunchCurve(const glm::vec3& punch, const PunchOptions& options)
{
    // Punch and options are copied into the function because it is called long after this one has
    // returned. The wave scales the whole vector, so the movement stays on one line through the
    // start.
    return [punch, options](float u) { return punch * PunchWave(u, options.vibrato, options.elasticity); };
}

detail::OffsetTween::Curve ShakeCurve(std::vector<glm::vec3> offsets)
{
    // The function owns the list of offsets, so the same points are used for as long as the tween
    // exists. Sampling only reads them.
    return [offsets = std::move(offsets)](float u) { return SampleShake(offsets, u); };
}
} // namespace

Tween TweenManager::PunchPosition(Transform& transform, const glm::vec3& punch, float duration,
                                  const PunchOptions& options)
{
    // Nothing is read from the object yet apart from its handle; the binder fetches the start
    // position when the tween begins.
    auto core = std::make_shared<detail::OffsetTween>(PositionBinder(transform.Owner().Handle()),
                                                      PunchCurve(punch, options), duration);
    // The offset kinds pass false as the third argument, while the value tweens and paths in this
    // file use its default.
    return AdoptFor(transform.Owner(), core, false);
}

Tween TweenManager::PunchScale(Transform& transform, const glm::vec3& punch, float duration,
                               const PunchOptions& options)
{
    auto core = std::make_shared<detail::OffsetTween>(ScaleBinder(transform.Owner().Handle()),
                                                      PunchCurve(punch, options), duration);
    return AdoptFor(transform.Owner(), core, false);
}

Tween TweenManager::PunchRotation(Transform& transform, const glm::vec3& punchDegrees, float duration,
                                  const PunchOptions& options)
{
    // The punch vector holds degrees, because RotationBinder converts each offset with
    // EulerToQuat.
    auto core = std::make_shared<detail::OffsetTween>(RotationBinder(transform.Owner().Handle()),
                                                      PunchCurve(punchDegrees, options), duration);
    return AdoptFor(transform.Owner(), core, false);
}

Tween TweenManager::ShakePosition(Transform& transform, float duration, const glm::vec3& strength,
                                  const ShakeOptions& options)
{
    // The points are drawn now, not when the tween starts, so loops of this tween repeat the same
    // shake. The start position, in contrast, is read at the beginning of the tween. Strength
    // scales each axis on its own, so (1, 0, 0) shakes along x only.
    auto offsets = BuildShakeOffsets(strength, options, NextSeed(options.seed));
    auto core = std::make_shared<detail::OffsetTween>(PositionBinder(transform.Owner().Handle()),
                                                      ShakeCurve(std::move(offsets)), duration);
    return AdoptFor(transform.Owner(), core, false);
}

Tween TweenManager::ShakePosition(Transform& transform, float duration, float strength,
                                  const ShakeOptions& options)
{
    // Equal strength on all axes makes each visited offset that long before fading: 2 gives points
    // at distance 2 from the start, in varying directions.
    return ShakePosition(transform, duration, glm::vec3(strength), options);
}

Tween TweenManager::ShakeRotation(Transform& transform, float duration, const glm::vec3& strengthDegrees,
                                  const ShakeOptions& options)
{
    // The random points are the same kind as for positions, but here each component is an angle in
    // degrees about one axis.
    auto offsets = BuildShakeOffsets(strengthDegrees, options, NextSeed(options.seed));
    auto core = std::make_shared<detail::OffsetTween>(RotationBinder(transform.Owner().Handle()),
                                                      ShakeCurve(std::move(offsets)), duration);
    return AdoptFor(transform.Owner(), core, false);
}

Tween TweenManager::ShakeRotation(Transform& transform, float duration, float strengthDegrees,
                                  const ShakeOptions& options)
{
    return ShakeRotation(transform, duration, glm::vec3(strengthDegrees), options);
}

Tween TweenManager::Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                         const PathOptions& options)
{
    // The waypoints are moved into the tween, which adds the start point itself when it begins, so
    // the list should not contain the current position. The final false selects world space.
    auto core = std::make_shared<detail::PathTween>(transform.Owner().Handle(), std::move(waypoints),
                                                    duration, options, false);
    return AdoptFor(transform.Owner(), core);
}

Tween TweenManager::LocalPath(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                              const PathOptions& options)
{
    // True puts the waypoints in the parent's space, so the whole path travels with the parent.
    // Facing still works, since PathTween converts the direction before turning the object.
    auto core = std::make_shared<detail::PathTween>(transform.Owner().Handle(), std::move(waypoints),
                                                    duration, options, true);
    return AdoptFor(transform.Owner(), core);
}

} // namespace engine
