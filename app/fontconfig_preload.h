#pragma once
// fontconfig's configuration and font list read on a thread of their own while the program
// connects to the window system: both take several milliseconds at start-up and neither
// waits for the other. Qt then finds fontconfig ready.

#include <thread>

namespace engcalc {

class FontconfigPreload {
public:
    FontconfigPreload();
    ~FontconfigPreload() { wait(); }
    FontconfigPreload(const FontconfigPreload&) = delete;
    FontconfigPreload& operator=(const FontconfigPreload&) = delete;

    // Returns once fontconfig is ready; call it before the first font is used.
    void wait();

private:
    std::thread thread_;
};

} // namespace engcalc
