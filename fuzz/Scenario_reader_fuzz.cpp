// A scenario file and the rules of a life, both from outside, on arbitrary
// bytes: the scenario's reader and the configuration it lays over the
// game's may refuse it but never crash, hang or grow without bound, and
// the rules that a file beside the save holds write and read back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/Game_config.h"
#include "core/Life_rules.h"
#include "core/Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string why;

    Scenario s;
    if (Scenario::Parse("fuzz.xml", bytes, s, why)) {
        try {
            Scenario::Config(Game_config::Default_path(), s.overlay, "fuzz.xml");
        } catch (const Config_error&) {
        }
    }

    if (size <= Life_rules::max_bytes) {
        Life_rules r;
        if (Life_rules::Parse(bytes, r, why)) {
            Life_rules back;
            if (!Life_rules::Parse(r.Text(), back, why) || back.Text() != r.Text()) std::abort();
        }
    }
    return 0;
}
