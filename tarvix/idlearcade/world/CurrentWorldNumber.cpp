/*
 * Fills the placeholders of a label once, in Awake, and leaves the text alone when the label, the
 * SDK host or its controller is absent.
 */
#include "idlearcade/world/CurrentWorldNumber.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/ui/Text.h"
#include "flow/IGameController.h"

namespace Tarvix::Tech::IdleArcade
{

void CurrentWorldNumber::Awake()
{
    engine::Text* label = m_TextPlaceholder.Get();
    TarvixSDK* host = TarvixSDK::Instance();
    IGameController* controller = host ? host->Controller() : nullptr;
    if (!label || !controller)
        return;
    const std::string number = std::to_string(controller->CurrentLevelNumber());
    std::string& text = label->text;
    // The search resumes behind the inserted digits: with world 12, "#-#" becomes "12-#", and the
    // next search starts at index 2 and gives "12-12".
    for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + number.size()))
        text.replace(at, 1, number);
}

} // namespace Tarvix::Tech::IdleArcade
