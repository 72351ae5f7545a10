#pragma once
// One virtual camera per camera kind, exactly one of them active; switches to another kind for good
// or for a stretch of real time. A virtual camera is switched by activating its object; the camera
// brain blends between them.
//
// When created, the switcher takes the `Default` entry as current and changes nothing: the scene
// starts with only the default virtual camera active. A kind listed twice keeps its first entry,
// with an error; a kind without an entry is an authoring error, logged, and the switch does nothing.
//
// A temporary switch returns, after its real-time wait (slow motion and pause do not stretch it), to
// the kind that was current when it was made, even if a permanent switch came in between. It dies
// with the switcher.
#include "Modules/SDK-Module/SingletonMB.h"
#include "Scripts/_CodeGen/Bindings.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

#include <map>
#include <optional>
#include <vector>

namespace Tarvix::Tech
{

class CameraSwitcher : public SingletonMB<CameraSwitcher>
{
public:
    struct Config
    {
        engine::Weak<engine::VirtualCamera> VCam;
        Bindings::Cameras Camera = Bindings::Cameras::Default;
    };

    // Editor-set.
    engine::Weak<engine::Camera> MainCamera;
    std::vector<Config> m_Configs;

    void Awake() override;

    void SwitchCameraPermanent(Bindings::Cameras camera);
    void SwitchCameraTemporary(Bindings::Cameras camera, float switchBackAfter);
    // The virtual camera configured for `cam`; null (with an error) for a kind without an entry.
    engine::VirtualCamera* VCamFor(Bindings::Cameras cam) const;

    // The active kind; none when the scene configures no `Default`.
    std::optional<Bindings::Cameras> CurrentCamera() const;

private:
    const Config* Find(Bindings::Cameras camera, const char* operation) const;
    // Activates the target's virtual camera, then deactivates the current one's, and makes the target
    // current.
    void SwitchTo(const Config& target);
    engine::Routine SwitchBackAfter(Config returnConfig, float switchBackAfter);

    std::map<Bindings::Cameras, Config> m_CameraToConfigDict;
    std::optional<Config> m_DefaultCameraConfig;
    std::optional<Config> m_CurrentCameraConfig;
};

} // namespace Tarvix::Tech
