#pragma once
// The life being played, beside the save and never inside it: its identity,
// in a small file of its own from one new game to the next, and the end of
// the life, which is one step from the player's side. The hall of fame (and
// anything else that keeps lives) tells one life from another by the
// identity, so that no life is kept twice.
//
// A life ends in one write of the preference store: the save goes, the
// diamonds of a win come, and the life's entry for the hall of fame is
// noted under a key of its own, all at once. What follows (the hall of
// fame, the save's copy, the history, the price alerts and the rules of
// the life removed, the note dropped) can be done again as often as need
// be: a stop in the middle is finished when the game starts next. Before
// that one write the life is whole and can be continued; after it, it is
// over.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "persistence/Hall_of_fame.h"

class Pref_store;

class Life_file {
public:
    static constexpr const char* filename = "Life.xml";
    // The preference key under which an ended life waits for the rest of its end.
    static constexpr const char* ended_key = "Ended";

    std::string id;    // 16 hexadecimal digits; empty when there is no life file
    uint64_t of = 0;   // the history's identity of the save it goes with (name, country)

    // A missing or damaged file reads as no life (empty id).
    static Life_file Read(const std::filesystem::path& dir);
    bool Write(const std::filesystem::path& dir, std::string* why = nullptr) const;
    // A new life's file, with an identity no other life has had.
    static Life_file Begin(uint64_t of);
    static std::string New_id();

    // The end of a life: the one write that ends it (the save deleted, the
    // diamonds set when given, the entry noted), then the rest of the end.
    // False when the store could not be written: then nothing has changed
    // and the life can still be continued. *rank is the life's place in the
    // hall of fame, -1 when it is not among the best or the hall could not
    // be written (*fame_failed then).
    static bool End(const std::filesystem::path& dir, Pref_store& prefs, const Fame_entry& life,
                    std::optional<int32_t> diamonds, int* rank, bool* fame_failed,
                    std::string* why);
    // The rest of an end the store has noted, if any: the hall of fame takes
    // the life (unless it holds it already), the save's copy, the history,
    // the price alerts and the rules of the life go, and the note is dropped
    // once the hall is written.
    // False when something could not be done; it is tried again next time.
    static bool Finish_end(const std::filesystem::path& dir, Pref_store& prefs, int* rank,
                           std::string* why);
};
