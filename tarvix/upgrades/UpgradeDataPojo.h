#pragma once
// The data of the OnUpgrade event: which upgrade was bought, and the manager's copy of it.
#include "upgrades/Upgrade.h"

namespace Tarvix::Tech
{

struct UpgradeDataPojo
{
    UpgradeDataPojo(int index_, Upgrade data_) : index(index_), data(std::move(data_)) {}
    int index = 0;
    Upgrade data;
};

} // namespace Tarvix::Tech
