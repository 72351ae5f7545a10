#pragma once
// A loaded scene: owns its scene objects, flat and in creation order; the hierarchy is in Transform.
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class SceneObject;

class Scene
{
public:
    Scene(std::string name, int buildIndex) : m_Name(std::move(name)), m_BuildIndex(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return m_Name; }
    int BuildIndex() const { return m_BuildIndex; } // -1 for scenes outside the build list
    bool IsLoaded() const { return m_Loaded; }

    std::vector<SceneObject*> RootObjects() const;
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return m_Objects; }
    std::size_t ObjectCount() const { return m_Objects.size(); }

private:
    friend class World;
    friend class SceneObject;
    std::string m_Name;
    int m_BuildIndex;
    bool m_Loaded = false;
    std::vector<std::unique_ptr<SceneObject>> m_Objects;
};

} // namespace engine
