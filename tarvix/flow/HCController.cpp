/*
 * Changes the level record first, then stores that same record.
 */
#include "flow/HCController.h"

namespace Tarvix::Tech
{

void HCController::StoreCurrentLevelNumber(int number)
{
    m_Record.SetCurrentLevelNumber(number);
    m_Record.Store(m_DBManager.Get());
}

} // namespace Tarvix::Tech
