/*
 * Keeps one current virtual camera and moves between configured kinds by toggling their objects.
 * Awake builds the lookup from m_Configs and has to run before a switch, since Find reads only
 * that map. Both public switches go through Find and then SwitchTo, which replaces
 * m_CurrentCameraConfig; a temporary switch also starts a routine that later calls SwitchTo with
 * the config it remembered.
 */
#include "Modules/SDK-Module/Managers/CameraSwitcher.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace Tarvix::Tech
{
namespace
{
void SetCameraActive(const CameraSwitcher::Config& config, bool active)
{
    // An entry whose virtual camera is unset or gone is passed over silently, yet SwitchTo still
    // makes that entry current.
    if (engine::VirtualCamera* vcam = config.VCam.Get())
        vcam->GetSceneObject().SetActive(active);
}

std::string KindName(Bindings::Cameras camera)
{
    return "\"" + std::string(NameOf(camera)) + "\"";
}
} // namespace

void CameraSwitcher::Awake()
{
    m_CameraToConfigDict.clear();
    m_DefaultCameraConfig.reset();
    for (const Config& config : m_Configs)
    {
        // emplace leaves an existing key alone, and the continue below also keeps a second Default
        // entry from replacing m_DefaultCameraConfig.
        if (!m_CameraToConfigDict.emplace(config.Camera, config).second)
        {
            engine::Log::Error("CameraSwitcher", "m_Configs lists " + KindName(config.Camera) +
                                                     " twice; the first entry is kept");
            continue;
        }
        if (config.Camera == Bindings::Cameras::Default)
            m_DefaultCameraConfig = config;
    }
    m_CurrentCameraConfig = m_DefaultCameraConfig;
}

std::optional<Bindings::Cameras> CameraSwitcher::CurrentCamera() const
{
    if (!m_CurrentCameraConfig)
        return std::nullopt;
    return m_CurrentCameraConfig->Camera;
}

void CameraSwitcher::SwitchCameraPermanent(Bindings::Cameras camera)
{
    // With no current camera the optional is empty and equals no kind, so the switch goes ahead.
    if (CurrentCamera() == camera)
        return;
    if (const Config* target = Find(camera, "SwitchCameraPermanent"))
        SwitchTo(*target);
}

void CameraSwitcher::SwitchCameraTemporary(Bindings::Cameras camera, float switchBackAfter)
{
    if (CurrentCamera() == camera)
        return;
    const Config* target = Find(camera, "SwitchCameraTemporary");
    if (!target)
        return;
    if (!m_CurrentCameraConfig)
    {
        SwitchTo(*target); // reports the missing default; there is nothing to return to
        return;
    }
    // Copied because SwitchTo overwrites m_CurrentCameraConfig on the next line.
    const Config returnConfig = *m_CurrentCameraConfig;
    SwitchTo(*target);
    StartRoutine(SwitchBackAfter(returnConfig, switchBackAfter));
}

// Takes the config by value so that the coroutine owns it across the wait; a reference to the
// caller's local would dangle by then.
engine::Routine CameraSwitcher::SwitchBackAfter(Config returnConfig, float switchBackAfter)
{
    co_await engine::WaitForSecondsRealtime{switchBackAfter};
    // Already back (a permanent switch to it came in between): switching "to" it would deactivate it.
    if (CurrentCamera() == returnConfig.Camera)
        co_return;
    SwitchTo(returnConfig);
}

engine::VirtualCamera* CameraSwitcher::VCamFor(Bindings::Cameras cam) const
{
    const Config* config = Find(cam, "VCamFor");
    return config ? config->VCam.Get() : nullptr;
}

const CameraSwitcher::Config* CameraSwitcher::Find(Bindings::Cameras camera, const char* operation) const
{
    auto it = m_CameraToConfigDict.find(camera);
    if (it != m_CameraToConfigDict.end())
        return &it->second;
    engine::Log::Error("CameraSwitcher", std::string(operation) + ": no camera configured for " +
                                             KindName(camera) + "; add it to m_Configs");
    return nullptr;
}

void CameraSwitcher::SwitchTo(const Config& target)
{
    // Activating first lets the two cameras overlap instead of leaving a gap with neither active.
    // The old config is still needed below, so it is replaced last.
    SetCameraActive(target, true);
    if (m_CurrentCameraConfig)
        SetCameraActive(*m_CurrentCameraConfig, false);
    else
        engine::Log::Error("CameraSwitcher",
                           "no current camera to switch off; configure a \"Default\" camera");
    m_CurrentCameraConfig = target;
}

} // namespace Tarvix::Tech
