/*
 * Records scene requests for a later Pump and keeps the debug log.
 */
#include "platform/App_services.h"

#include <iostream>

// opt must stay declared before prefs and rnd, which are built from it once o is moved from.
App_services::App_services(App_options o, Shell& sh, Audio& au)
    : opt(std::move(o)),
      shell(sh),
      audio(au),
      prefs(opt.prefs_in_memory ? std::filesystem::path() : opt.data_dir / "prefs.txt"),
      rnd(opt.seed) {}

void App_services::Load_scene(int n) {
    pending_ = n;
    pending_async_ = false;
    progress_ = 0;
}

void App_services::Load_scene_async(int n) {
    // Replaces any request still pending, synchronous or not.
    pending_ = n;
    pending_async_ = true;
    progress_ = 0;
}

void App_services::Debug_log(const std::string& line) {
    debug_log.push_back(line);
    if (echo_debug_log) std::cerr << line << "\n";
}
