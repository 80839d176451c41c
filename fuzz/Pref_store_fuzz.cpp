// The preference store's reader on arbitrary file contents: never a crash,
// and what it reads writes back to a text that reads the same again, byte
// for byte, with every key and value as it was.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Pref_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Pref_store store;  // in memory: nothing is written
    store.Parse(text);
    const auto values = store.All();
    const std::string written = store.Text();
    Pref_store back;
    back.Parse(written);
    if (back.All() != values || back.Text() != written) std::abort();
    // A value made of the input, whatever bytes it holds, comes back whole.
    back.Set_string(std::string(text.substr(0, 64)), std::string(text));
    back.Set_int("diamonds", int32_t(size));
    Pref_store again;
    again.Parse(back.Text());
    if (again.All() != back.All()) std::abort();
    return 0;
}
