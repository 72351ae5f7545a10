/*
 * Holds a list of options with one chosen index, and builds the open list out of ordinary scene
 * objects when it is needed. A release inside toggles between Show and Hide. Show creates a canvas
 * with a blocker and one row per option, whose click handlers call back into SetValue and Hide.
 * The weak handle m_List is the only record of being open.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITree.h"

#include <algorithm>

namespace engine
{

int Dropdown::Clamp(int index) const
{
    if (m_Options.empty())
        return 0;
    return std::clamp(index, 0, static_cast<int>(m_Options.size()) - 1);
}

void Dropdown::AddOptions(const std::vector<std::string>& options)
{
    m_Options.insert(m_Options.end(), options.begin(), options.end());
}

void Dropdown::ClearOptions()
{
    m_Options.clear();
    m_Value = 0;
}

void Dropdown::SetValue(int index)
{
    // With three options, index 7 becomes 2; if 2 is already chosen, the listeners are not called.
    const int clamped = Clamp(index);
    if (clamped == m_Value)
        return;
    m_Value = clamped;
    OnValueChanged.Invoke(m_Value);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    m_Value = Clamp(index);
}

std::string Dropdown::CaptionText() const
{
    return m_Options.empty() ? std::string() : m_Options[static_cast<std::size_t>(Clamp(m_Value))];
}

void Dropdown::OnRelease(const Finger&, const UIFrame&, bool inside)
{
    if (!inside)
        return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable()
{
    UIControl::OnDisable();
    // The list has its own canvas, so it is closed explicitly here.
    Hide();
}

void Dropdown::Show()
{
    if (IsExpanded() || !IsActiveAndEnabled())
        return;
    World& world = GetWorld();
    const ScreenRect bounds = ResolveFrame(GetSceneObject()).Bounds();
    // The handlers capture a weak handle, not this, so a click that comes after the drop-down is
    // destroyed does nothing.
    const Weak<Dropdown> self = WeakOf(this);

    SceneObject* list = world.CreateObject("Dropdown List", &GetSceneObject());
    list->AddComponent<Canvas>()->sortOrder = LIST_SORT_ORDER;
    m_List = list->Handle();

    SceneObject* blocker = world.CreateObject("Blocker", list);
    blocker->AddComponent<UIRect>()->StretchToParent();
    // Zero alpha keeps the blocker invisible; the Button on the same object takes the tap.
    blocker->AddComponent<Image>()->color = glm::vec4(0.0f);
    blocker->AddComponent<Button>()->OnClick.Add(
        [self]
        {
            if (Dropdown* d = self.Get())
                d->Hide();
        });

    const float rowHeight = itemHeight > 0.0f ? itemHeight : bounds.height;
    const float listHeight = rowHeight * static_cast<float>(m_Options.size());
    // The list normally starts at the lower edge. With bounds.y 900, height 60, four rows and a
    // screen height of 1080, it would run from 960 to 1200; 900 - 240 = 660 is on screen, so it
    // opens upward from 660.
    float top = bounds.y + bounds.height;
    // Open upward when the list would run off the bottom and fits above.
    if (top + listHeight > static_cast<float>(Screen::Height()) && bounds.y - listHeight >= 0.0f)
        top = bounds.y - listHeight;

    for (std::size_t i = 0; i < m_Options.size(); ++i)
    {
        // Captured by value, so each row's handler keeps its own option number after the loop has
        // moved on.
        const int index = static_cast<int>(i);
        SceneObject* row = world.CreateObject(m_Options[i], list);
        row->AddComponent<UIRect>()->Place(glm::vec2(0.0f),
                                           glm::vec2(bounds.x, top + rowHeight * static_cast<float>(i)),
                                           glm::vec2(bounds.width, rowHeight), glm::vec2(0.0f));
        row->AddComponent<Image>()->color = index == m_Value ? selectedItemColor : itemColor;
        row->AddComponent<Button>()->OnClick.Add(
            [self, index]
            {
                if (Dropdown* d = self.Get())
                {
                    // The value is set first, so OnValueChanged listeners run while the list is
                    // still open.
                    d->SetValue(index);
                    d->Hide();
                }
            });
        SceneObject* label = world.CreateObject("Label", row);
        label->AddComponent<UIRect>()->StretchToParent();
        Text* text = label->AddComponent<Text>();
        text->text = m_Options[i];
        text->fontSize = fontSize;
        text->color = textColor;
    }
}

void Dropdown::Hide()
{
    SceneObject* list = m_List.Get();
    // Cleared before the object is hidden, so IsExpanded() is already false and a repeated Hide()
    // returns early.
    m_List.Reset();
    if (!list)
        return;
    // Hidden at once, so it stops taking taps this frame; destroyed at the end of the frame, as a
    // row's click handler may still be running.
    list->SetActive(false);
    GetWorld().Destroy(list);
}

void Dropdown::AppendDrawItems(const UINode& node, std::vector<UIDrawItem>& out) const
{
    UIDrawItem item = MakeItem(node, UIDrawKind::Dropdown);
    item.text = CaptionText();
    item.fontSize = fontSize * node.frame.Scale().y;
    item.color = textColor;
    out.push_back(std::move(item));
}

} // namespace engine
