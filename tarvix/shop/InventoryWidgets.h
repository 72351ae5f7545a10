#pragma once
// The shop screen's widgets: a tab (one per collection), its panel, and an item button.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace engine
{
class Image;
class Text;
class UIRect;
} // namespace engine

namespace Tarvix::Tech
{

struct InventoryItem;
class InventoryBuilder;

class InventoryTabUI : public engine::Component
{
public:
    engine::Weak<engine::UIRect> m_ThisTransform;
    engine::Weak<engine::Image> m_BG;
    engine::Weak<engine::Text> m_ButtonText;
    engine::Weak<engine::SceneObject> m_Panel;
    glm::vec2 m_OriginalSizeDelta{0.0f};

    void Setup(const std::string& text, engine::SceneObject& panel, const std::string& sprite);
    void OnClick(InventoryBuilder& builder);
};

class InventoryPanelUI : public engine::Component
{
public:
    engine::Weak<engine::Image> m_PanelBG;
    engine::Weak<engine::SceneObject> m_Panel;
};

class InventoryItemUI : public engine::Component
{
public:
    engine::Weak<engine::Image> m_ItemIconPlaceholder;
    engine::Weak<engine::Image> m_CurrencyIconPlaceholder;
    engine::Weak<engine::Text> m_CoinText;
    engine::Weak<engine::SceneObject> m_RVIcon;
    engine::Weak<engine::SceneObject> m_HighlightImage;
    engine::Weak<engine::SceneObject> m_CurrentMarker;
    std::string m_3dDisplayObject;
    // How an icon name is shown on the icon image (a sprite by default).
    std::function<void(engine::Image&, const std::string&)> m_ShowIcon;

    InventoryItem* GetInventoryItem() const { return m_ThisItem; }
    void Setup(InventoryItem& item, InventoryBuilder& builder);
    // The price and its icons go once the item is owned.
    void OnItemBought();
    void ShowHighlight(bool shown);
    void ShowCurrent(bool shown);
    void OnClickHandler();

private:
    InventoryItem* m_ThisItem = nullptr;
    engine::Weak<InventoryBuilder> m_Builder;
};

} // namespace Tarvix::Tech
