// The settings reader on arbitrary file contents: never a crash or a hang,
// and the values it leaves are ones the game can use.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "persistence/Params.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path dir = [] {
        // Every write of the settings is flushed to disk: a memory file
        // system keeps that cheap.
        std::string tmpl = std::filesystem::is_directory("/dev/shm")
                               ? "/dev/shm/wf-fuzz-settings-XXXXXX"
                               : "/tmp/wf-fuzz-settings-XXXXXX";
        if (!mkdtemp(tmpl.data())) std::abort();
        static std::filesystem::path made = tmpl;
        std::atexit([] { std::filesystem::remove_all(made); });
        return made;
    }();
    Params::Reset_class_values();
    Params p(dir, nullptr);
    p.debug_log = [](const std::string&) {};
    {
        std::ofstream f(p.File(), std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    p.Load();
    // Whatever was read, once written the file must read back the same.
    p.Set_data();
    p.Load();
    const int lang = Params::lang;
    const float s_vol = Params::s_vol, m_vol = Params::m_vol;
    const bool flags[] = {Params::local_save_warned, Params::early_end_offered, Params::rate_asked};
    p.Set_data();
    Params::Reset_class_values();
    p.Load();
    auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    if (Params::lang != lang || !same(Params::s_vol, s_vol) || !same(Params::m_vol, m_vol) ||
        Params::local_save_warned != flags[0] || Params::early_end_offered != flags[1] ||
        Params::rate_asked != flags[2])
        std::abort();
    return 0;
}
