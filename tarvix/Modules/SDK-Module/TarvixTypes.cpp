// The SDK's modules, each registering its own types by name through its own call.
#include "Modules/SDK-Module/TarvixTypes.h"

#include "Modules/ForwardStack-Module/ForwardStackTypes.h"
#include "Modules/Runner-Module/RunnerTypes.h"
#include "Modules/SDK-Module/SdkModuleTypes.h"
#include "Modules/UI-Module/UIModuleTypes.h"
#include "currency/CurrencyTypes.h"
#include "drawing/DrawingTypes.h"
#include "flow/FlowTypes.h"
#include "idlearcade/IdleArcadeTypes.h"

namespace Tarvix::Tech
{

void RegisterSdkTypes()
{
    RegisterSdkModuleTypes();
    RegisterUIModuleTypes();
    RegisterCurrencyTypes();
    RegisterFlowTypes();
    RegisterIdleArcadeTypes();
    RegisterDrawingTypes();
    RegisterForwardStackTypes();
    RegisterRunnerTypes();
}

} // namespace Tarvix::Tech
