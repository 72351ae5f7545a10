#pragma once
// The authored fields of a state, declared once and used both ways: to read a state configuration
// asset into a state object and to write one back. A state lists each field by name:
//
//     void BindFields(StateFields& fields) override
//     {
//         fields.Field("m_JumpForce", m_JumpForce);
//         fields.Field("m_IdleScanGroundAfter", m_IdleScanGroundAfter);
//     }
//
// A field absent from the asset keeps the value the constructor gave it.
#include <glm/fwd.hpp>

#include <string>
#include <string_view>

namespace Tarvix::Tech
{

class StateFields
{
public:
    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, double& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, glm::vec3& value) = 0; // stored as [x, y, z]

protected:
    ~StateFields() = default;
};

} // namespace Tarvix::Tech
