#pragma once
// Reads a save document into a record, with no scene around it: the reader
// behind a continue, and what the save reader's fuzz target runs. It goes by
// element names alone (containers and nesting are not looked at), rebuilds
// lists in file order and reports an element it cannot convert through the
// notice sink before going on. A save is outside input, passed between
// players: the document is parsed once, every element is looked up in one
// table, and nothing beyond the save limits is read. A save in the form the
// game writes is read straight from its text; any other goes through
// pugixml, to the same result.
#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/Variables.h"
#include "core/Variables_fields.h"
#include "persistence/Save_limits.h"
#include "platform/Xml.h"

class Save_reader {
public:
    using Notice_sink = std::function<void(const std::string&)>;
    Save_reader(Save_limits limits, Notice_sink notice);
    ~Save_reader();
    Save_reader(const Save_reader&) = delete;
    Save_reader& operator=(const Save_reader&) = delete;

    // The whole reading: the record, then every company present. False when
    // the text is not a save document at all, which leaves the record as it
    // was. Problems go to the notice sink, at most max_notices of them and
    // then one that counts the rest.
    bool Read(std::string_view text, Variables& v);

    // The steps of Read, for the loader's own operations.
    // Parses the text once for Load and every Load_bus that follows; throws
    // when it is not a save document.
    void Parse(std::string_view text);
    // The record part (everything but the companies); sets lim and finds
    // the companies' elements.
    void Load(Variables& v);
    // Company number `set`, appended to v.bus_data; left out with a notice
    // when one of its elements does not convert.
    void Load_bus(int set, Variables& v);
    // The companies to read: the numbers below lim that have at least one
    // element in the document, ascending, no more than a game can hold.
    std::vector<int> Companies_present();
    // Ends a reading: the summary notice, and the parsed tree let go.
    void Finish();

    // Whether a continue can read the text as a save: a document whose root
    // is GameSettings with elements in it. The game's own form is told by a
    // scan, not a tree, and that scan is kept for the next Parse of the same
    // text (the continue that follows), which then does not scan it again.
    static bool Readable(std::string_view text);

    // The number of companies the document announces ("bus_data_count").
    int lim = 0;
    Save_limits limits;

    // A save with a million bad elements must not open a million windows:
    // past this many notices in one reading, one summary notice says how
    // many more there were.
    static constexpr int max_notices = 20;

private:
    struct Company_entry {
        const Bus_field* field;
        const xml::Element* element;
    };
    void Notice(const std::string& text);
    void Dropped(const std::string& field, size_t n, size_t max);

    Notice_sink notice_;
    pugi::xml_document doc_;
    // The document's elements in order, pointing into the text, into doc_
    // or into kept_text_.
    std::vector<xml::Element> elements_;
    // The text of a scan Readable kept, when Parse took it.
    std::unique_ptr<const std::string> kept_text_;
    std::string scratch_;
    bool parsed_ = false;
    std::map<int, std::vector<Company_entry>> companies_;
    int notices_ = 0;
    int suppressed_ = 0;
};
