#pragma once
// A closed list showing the chosen option. Clicking it opens the list: a canvas of its own on top
// of every other (LIST_SORT_ORDER) under the drop-down's object, holding a screen-wide blocker
// (a tap outside the rows closes the list) and one row per option, each a real Button named by
// its option with a Text label, so bots find and press rows like any button. Choosing a row sets
// the value, notifies, and closes the list. Disabling the drop-down closes it.
#include "engine/core/Handle.h"
#include "engine/core/ListenerList.h"
#include "engine/ui/UIElement.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine
{

class Dropdown : public UIControl
{
public:
    static constexpr int LIST_SORT_ORDER = 30000;

    float fontSize = 28.0f;
    float itemHeight = 0.0f; // rows' height in pixels; 0: the drop-down's own height
    glm::vec4 itemColor{1.0f};
    glm::vec4 selectedItemColor{0.85f, 0.85f, 0.85f, 1.0f};
    glm::vec4 textColor{0.0f, 0.0f, 0.0f, 1.0f};
    ListenerList<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return m_Options; }
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions(); // value becomes 0
    // The chosen option's index; 0 when there are no options.
    int Value() const { return m_Value; }
    void SetValue(int index); // clamped to the options; notifies when the value changes
    void SetValueWithoutNotify(int index);
    // The chosen option's text, or "" when there are none.
    std::string CaptionText() const;

    bool IsExpanded() const { return static_cast<bool>(m_List); }
    void Show();
    void Hide();

    void OnDisable() override;
    void AppendDrawItems(const UINode& node, std::vector<UIDrawItem>& out) const override;

protected:
    void OnRelease(const Finger& finger, const UIFrame& frame, bool inside) override;

private:
    int Clamp(int index) const;

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Weak<SceneObject> m_List;
};

} // namespace engine
