#pragma once
// Restores a saved game into the record, behind the load screen. The reader
// goes by element names alone (containers and nesting are not looked at),
// rebuilds lists in file order and reports an element it cannot convert in a
// notice before going on. A save is outside input, passed between players:
// the document is parsed once and every element is looked up in one table,
// so reading stays linear in the size of the text whatever it holds.
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/Controller.h"
#include "core/Variables_fields.h"
#include "platform/Scheduler.h"
#include "platform/Ui_model.h"

// The full-screen cover shown while a saved game is restored.
struct Load_screen : Panel {
    Load_screen() : Panel("Load_screen") {}
    Label load_msg{this, "load_msg"};
    Progress_bar red_bar{this, "red_bar"};
};

class Loader : public Controller {
public:
    explicit Loader(Game_scene& s);

    // Scene start of a continued game: the cover, the bar and the one-second
    // wait before Test_load.
    void Start();
    // Reads the save into the record, then refreshes the panels and removes
    // the cover, whether or not the reading succeeded.
    void Test_load();
    // The guarded part of Test_load on a given text: the record, then every
    // company present, reporting bad elements in notices; a text that is not
    // a document at all is ignored silently.
    void Restore(const std::string& text);
    // The record part of the save (everything but the companies); sets lim.
    void Load();
    // Company number `set`, appended to bus_data.
    void Load_bus(int set);
    void Register(Commands& c) override;

    // The document text read from the preference store.
    std::string text_holder;
    // The number of companies to read ("bus_data_count").
    int lim = 0;
    Load_screen load_screen;

    // A save with a million bad elements must not open a million windows:
    // past this many notices in one load, one summary notice says how many
    // more there were.
    static constexpr int max_notices = 20;
    // Texts longer than this are cut (names; news lines get news_text_max).
    static constexpr size_t name_text_max = 256;
    static constexpr size_t news_text_max = 1024;

    // The companies Test_load reads: the numbers below lim that have at least
    // one element in the document, ascending. A count of two billion reads
    // only what is there.
    std::vector<int> Companies_present() const;

private:
    struct Company_entry {
        const Bus_field* field;
        pugi::xml_node node;
    };
    // Parses text_holder once for Load and every Load_bus that follows, and
    // files each company element under its company number.
    void Parse();
    void Notice(const std::string& text);
    void Flush_notices();
    void Refresh_portfolio();
    void Remove_screen();

    pugi::xml_document doc_;
    bool parsed_ = false;
    std::map<int, std::vector<Company_entry>> companies_;
    int notices_ = 0;
    int suppressed_ = 0;
    Scheduler::Id bar_id_ = 0;
};
