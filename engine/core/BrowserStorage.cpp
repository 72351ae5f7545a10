#include "engine/core/BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine
{

void FlushBrowserStorage()
{
#ifdef __EMSCRIPTEN__
    // The page's glue queues the write back behind one still under way (web/page/tarvix-page.js).
    EM_ASM({
        if (Module.tarvixFlushStorage)
            Module.tarvixFlushStorage();
    });
#endif
}

} // namespace engine
