#pragma once
// A material: a colour, textures by name and named number and colour properties. Materials are
// shared by pointer: every renderer that holds the same Material sees a change to it in the same
// frame, which is how a palette recolours a whole level at once. For a per-object variant, copy it.
#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>

namespace engine
{

class Material
{
public:
    // The property names that the main colour and the main texture are stored under, so a
    // palette that writes the "color" property by name changes what is drawn.
    static constexpr const char* COLOR = "color";
    static constexpr const char* MAIN_TEXTURE = "mainTexture";

    explicit Material(std::string name = "Material", const glm::vec4& color = glm::vec4(1.0f));

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    glm::vec4 Color() const { return GetColor(COLOR); }
    void SetColor(const glm::vec4& color) { SetColor(COLOR, color); }
    const std::string& MainTexture() const { return GetTexture(MAIN_TEXTURE); }
    void SetMainTexture(std::string texture) { SetTexture(MAIN_TEXTURE, std::move(texture)); }

    // Named properties. A missing one reads as the fallback (white for colours, "" for textures).
    void SetColor(const std::string& property, const glm::vec4& color) { m_Colors[property] = color; }
    glm::vec4 GetColor(const std::string& property, const glm::vec4& fallback = glm::vec4(1.0f)) const;
    bool HasColor(const std::string& property) const { return m_Colors.count(property) != 0; }

    void SetFloat(const std::string& property, float value) { m_Floats[property] = value; }
    float GetFloat(const std::string& property, float fallback = 0.0f) const;
    bool HasFloat(const std::string& property) const { return m_Floats.count(property) != 0; }

    // Texture properties hold a texture's name; the backend resolves it.
    void SetTexture(const std::string& property, std::string texture)
    {
        m_Textures[property] = std::move(texture);
    }
    const std::string& GetTexture(const std::string& property) const;
    bool HasTexture(const std::string& property) const { return m_Textures.count(property) != 0; }

private:
    std::string m_Name;
    std::map<std::string, glm::vec4> m_Colors;
    std::map<std::string, float> m_Floats;
    std::map<std::string, std::string> m_Textures;
};

using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef MakeMaterial(std::string name, const glm::vec4& color = glm::vec4(1.0f))
{
    return std::make_shared<Material>(std::move(name), color);
}

} // namespace engine
