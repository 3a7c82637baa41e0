#include "fontconfig_preload.h"

#include <fontconfig/fontconfig.h>

namespace engcalc {

FontconfigPreload::FontconfigPreload() : thread_([] { FcInit(); }) {}

void FontconfigPreload::wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

} // namespace engcalc
