/*
 * Looks up named material properties, one map per kind; a missing name yields a fallback and adds
 * no entry.
 */
#include "engine/render/Material.h"

namespace engine
{

Material::Material(std::string name, const glm::vec4& color) : m_Name(std::move(name))
{
    m_Colors[COLOR] = color;
}

glm::vec4 Material::GetColor(const std::string& property, const glm::vec4& fallback) const
{
    const auto it = m_Colors.find(property);
    return it == m_Colors.end() ? fallback : it->second;
}

float Material::GetFloat(const std::string& property, float fallback) const
{
    const auto it = m_Floats.find(property);
    return it == m_Floats.end() ? fallback : it->second;
}

const std::string& Material::GetTexture(const std::string& property) const
{
    // Static because the result is returned by reference: a local string would be gone before the
    // caller read it.
    static const std::string NONE;
    const auto it = m_Textures.find(property);
    return it == m_Textures.end() ? NONE : it->second;
}

} // namespace engine
