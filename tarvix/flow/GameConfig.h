#pragma once
// The catalogue of level-object templates by key, used to build levels.
#include "Modules/SDK-Module/IModuleConfig.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

// A template builds a fresh copy of an object under `parent` and returns it.
using ObjectTemplate = std::function<engine::SceneObject*(engine::SceneObject* parent)>;

class GameConfig : public IModuleConfig
{
public:
    struct ObjectEntry
    {
        std::string ObjectKey;
        ObjectTemplate Template;
    };

    bool NeedSplinesInLevelGeneration = true;
    bool NeedNavmeshInLevelGeneration = true;
    std::vector<std::string> LevelObjectTemplatePaths{"Assets/Art-Game/LevelObjects/"};
    std::vector<ObjectEntry> ObjectDB;
    bool DrawRulesetGUIHandles = true;

    void Setup() override {}
    // Rebuilds the lookup from ObjectDB; a later entry with the same key wins.
    void Init();
    bool HasTemplateFor(const std::string& objectKey) const { return m_ObjectDict.count(objectKey) > 0; }
    // nullptr when no entry has the key.
    const ObjectTemplate* FindTemplateFor(const std::string& objectKey) const;
    // Appends when the key is not in the lookup yet; the lookup follows at the next Init.
    void AddToObjectDB(ObjectEntry entry);

private:
    std::map<std::string, ObjectEntry> m_ObjectDict;
};

} // namespace Tarvix::Tech
