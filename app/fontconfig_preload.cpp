#include "fontconfig_preload.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace engcalc {

FontconfigPreload::FontconfigPreload() {
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // Without a thread Qt reads the configuration itself, only later.
    }
}

void FontconfigPreload::wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

} // namespace engcalc
