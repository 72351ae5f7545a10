#pragma once
// One mode of behaviour of an owner (a character, a zone). States are plain objects owned by their
// owner component, which calls the hooks below while the state is current:
//   OnStateEnter   when the owner changes to this state (after the previous state's exit)
//   OnUpdate       every frame, before the owner's own OnUpdate
//   OnFixedUpdate  every physics step, before the owner's own OnFixedUpdate
//   OnLateUpdate   every frame after all updates, before the owner's own OnLateUpdate
//   OnStateExit    when the owner changes away from it (never when the owner is destroyed)
// A concrete state calls the base hook first and takes its typed owner in OnStateEnter:
//     void PlayerIdle::OnStateEnter() { IState::OnStateEnter(); m_Player = SO<Player>(); }
// Each concrete state class is registered for its owner class with TARVIX_STATE_FOR (StateFor.h).
#include <memory>
#include <typeinfo>

namespace engine
{
class Component;
}

namespace Tarvix::Tech
{

class StateFields;

class IState
{
public:
    IState() = default;
    IState(const IState&) = default;
    IState& operator=(const IState&) = default;
    // Pure, so that only concrete state classes are ever made; defined below.
    virtual ~IState() = 0;

    // The owning component; set by the owner when it is created, null for states held by an asset.
    engine::Component* StateObject = nullptr;

    // The owner as `T`; null when there is none. An owner of another type is logged as an error and
    // reads as null.
    template <class T>
    T* SO() const
    {
        if (!StateObject)
            return nullptr;
        T* typed = dynamic_cast<T*>(StateObject);
        if (!typed)
            ReportWrongOwner(typeid(T));
        return typed;
    }

    virtual void OnStateEnter() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnStateExit() {}

    // Lists the fields a state configuration asset sets (see StateFields.h). None by default.
    virtual void BindFields(StateFields& fields) {}

    // A new state object of the same class with the same field values and no owner. By default the
    // copy constructor that the class's registration recorded; null (with an error logged) for a
    // class that is not registered or cannot be copied. Override for members that need more.
    virtual std::unique_ptr<IState> Clone() const;

private:
    void ReportWrongOwner(const std::type_info& requested) const;
};

inline IState::~IState() = default;

} // namespace Tarvix::Tech
