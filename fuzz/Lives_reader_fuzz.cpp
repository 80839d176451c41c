// The readers of the files the lives worth keeping leave in the data folder
// and hand to other players, on arbitrary bytes: a past life's summary, the
// milestones' file, a weekly challenge beside the save, a challenge's card,
// and the milestones' data file. None may crash, hang or grow without
// bound, and what each accepts must write and read back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/Milestone_book.h"
#include "core/Weekly_card.h"
#include "core/Weekly_challenge.h"
#include "persistence/Lives_archive.h"
#include "persistence/Milestone_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (size <= Lives_archive::max_summary_bytes) {
        Past_life p;
        std::string why;
        if (Lives_archive::Parse(bytes, p, why)) {
            Past_life back;
            if (!Lives_archive::Parse(Lives_archive::Text(p), back, why)) std::abort();
            if (Lives_archive::Text(back) != Lives_archive::Text(p)) std::abort();
            if (p.milestones.size() > Lives_archive::max_milestones) std::abort();
        }
    }

    if (size <= Milestone_file::max_bytes) {
        Milestone_file f = Milestone_file::Parse(bytes);
        if (f.earned.size() > Milestone_file::max_entries) std::abort();
        if (Milestone_file::Parse(f.Text()).Text() != f.Text()) std::abort();
    }

    {
        Weekly_card card;
        std::string why;
        if (Weekly_card::Parse(bytes, card, why)) {
            Weekly_card back;
            if (!Weekly_card::Parse(card.Claim(), back, why) || back.Claim() != card.Claim())
                std::abort();
            // A card never points out of its own folder.
            if (card.recording.find('/') != std::string::npos) std::abort();
        }
    }

    {
        const auto& goals = Weekly_challenge::Shipped_goals(WF_SOURCE_ASSETS);
        Weekly_challenge c;
        std::string why;
        if (size <= 64 * 1024 && Weekly_challenge::Parse(bytes, goals, c, why)) {
            Weekly_challenge back;
            if (!Weekly_challenge::Parse(c.Text(), goals, back, why) || back.Text() != c.Text())
                std::abort();
        }
        (void)Iso_week::Parse(bytes.substr(0, 16));
        (void)Iso_week::Of_date(bytes.substr(0, 16));
    }

    if (size <= Milestone_book::max_bytes) {
        try {
            Milestone_book::Parse(bytes, "fuzz.xml");
        } catch (const Book_error&) {
        }
    }
    return 0;
}
