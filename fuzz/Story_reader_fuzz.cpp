// The readers of the files kept beside the save on arbitrary bytes: the
// weekly history, the hall of fame and the price alerts. None may crash,
// hang or grow without bound, and what each accepts must write and read
// back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/Alerts_file.h"
#include "persistence/Hall_of_fame.h"
#include "persistence/History_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    History_file::Contents c = History_file::Decode(bytes);
    if (c.status == History_file::Status::Ok) {
        std::string again = History_file::Encode(c.header);
        for (const History_row& r : c.rows) again += History_file::Encode(r);
        History_file::Contents d = History_file::Decode(again);
        if (d.status != History_file::Status::Ok || d.torn || d.rows.size() != c.rows.size())
            std::abort();
        for (size_t i = 0; i < c.rows.size(); ++i)
            if (d.rows[i].Values() != c.rows[i].Values()) std::abort();
    }

    if (size <= Hall_of_fame::max_bytes) {
        Hall_of_fame h = Hall_of_fame::Parse(bytes);
        if (h.entries.size() > Hall_of_fame::max_entries) std::abort();
        Hall_of_fame back = Hall_of_fame::Parse(h.Text());
        if (back.Text() != h.Text()) std::abort();
    }

    if (size <= Alerts_file::max_bytes) {
        std::vector<Price_alert> a = Alerts_file::Parse(bytes);
        if (a.size() > Alerts_file::max_alerts) std::abort();
        for (const Price_alert& x : a)
            if (!Alerts_file::Valid(x)) std::abort();
        if (Alerts_file::Parse(Alerts_file::Text(a)).size() != a.size()) std::abort();
    }
    return 0;
}
