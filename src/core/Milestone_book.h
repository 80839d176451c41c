#pragma once
// What a life can earn, as data (assets/milestones.xml): the milestones, each
// a key, an icon and the condition over the record and the life's facts that
// earns it; and the ribbons, one word for how a life was lived, the first
// whose condition holds at the life's end. Their texts are in the language
// files under keys made from theirs: ms_<key> and ms_<key>_d (name and
// description), rb_<key>. The same file holds the weekly challenge's goals
// (Weekly_challenge reads them).
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Record_condition.h"

// A data file that cannot be used, with the file, the entry and the fault.
struct Book_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Milestone_def {
    std::string key, icon;
    Record_condition when;
};

struct Ribbon_def {
    std::string key;
    Record_condition when;  // empty: always, for the last one
};

class Milestone_book {
public:
    std::vector<Milestone_def> milestones;
    std::vector<Ribbon_def> ribbons;

    // The icons the window can draw.
    static const std::vector<std::string>& Icons();
    // The names a condition may use beside the record's fields.
    static const Condition_names& Names();
    // Reads and checks a data file; throws Book_error naming the file, the
    // entry and the fault.
    static Milestone_book Read(const std::filesystem::path& file);
    static Milestone_book Parse(std::string_view text, const std::string& file);
    // The shipped book (resources/milestones.xml, else the game's data
    // folder), read once per run; an unreadable one is empty, with the
    // reason in `error`.
    static const Milestone_book& Shipped(const std::filesystem::path& resources,
                                         std::string* error = nullptr);

    const Milestone_def* Milestone(std::string_view key) const;
    // A milestone's place in `milestones`; npos for none.
    size_t Index(const std::string& key) const;
    std::string Icon_of(std::string_view key) const;  // "" when unknown

    static constexpr size_t max_bytes = 1u << 20;

private:
    std::unordered_map<std::string, size_t> index_;  // by key, made when the book is read
};
