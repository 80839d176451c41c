// The price alerts' file: one element per alert, every attribute checked.
#include "persistence/Alerts_file.h"

#include <cmath>
#include <pugixml.hpp>

#include "core/Variables.h"
#include "platform/Files.h"
#include "platform/Number_format.h"
#include "platform/Xml.h"

// An unknown class gets size 0, so no asset index can pass. For a known class the index must lie
// from 0 to size - 1. The finite test keeps out infinity and NaN.
bool Alerts_file::Valid(const Price_alert& a) {
    const int size = a.industry == 1   ? kCrypto
                     : a.industry == 2 ? kCommod
                     : a.industry == 3 ? kStocks
                                       : 0;
    return a.asset >= 0 && a.asset < size && std::isfinite(a.price) && a.price > 0;
}

// A missing file and an unreadable one both give an empty list; they differ in that a missing file
// leaves *why untouched.
std::vector<Price_alert> Alerts_file::Read(const std::filesystem::path& file, std::string* why) {
    if (!files::Exists(file)) return {};
    auto text = files::Read_all(file, max_bytes);
    if (!text) {
        if (why) *why = "it cannot be read or is too large";
        return {};
    }
    return Parse(*text, why);
}

std::vector<Price_alert> Alerts_file::Parse(std::string_view text, std::string* why) {
    std::vector<Price_alert> out;
    pugi::xml_document doc;
    if (!xml::Parse(doc, text)) {
        if (why) *why = "it is not a well-formed document";
        return out;
    }
    size_t bad = 0;
    for (pugi::xml_node n : doc.document_element().children("alert")) {
        Price_alert a;
        // The chain stops at the first attribute that does not parse, so Valid sees a fully read
        // alert.
        bool ok = num::Parse_int(n.attribute("class").value(), a.industry) &&
                  num::Parse_int(n.attribute("asset").value(), a.asset) &&
                  num::Parse_bool(n.attribute("above").value(), a.above) &&
                  num::Parse_float(n.attribute("price").value(), a.price) && Valid(a);
        // Alerts beyond the limit count as bad too: a file with 23 good ones yields the first 20
        // and reports 3.
        if (!ok || out.size() >= max_alerts)
            ++bad;
        else
            out.push_back(a);
    }
    if (bad > 0 && why) *why = std::to_string(bad) + " of its alerts cannot be read";
    return out;
}

// The attribute names have to match those in Parse; note that the industry field is stored as
// "class". Alerts are written as given, without a call to Valid.
std::string Alerts_file::Text(const std::vector<Price_alert>& alerts) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Price_alerts");
    for (const Price_alert& a : alerts) {
        pugi::xml_node n = root.append_child("alert");
        n.append_attribute("class").set_value(num::Int(a.industry).c_str());
        n.append_attribute("asset").set_value(num::Int(a.asset).c_str());
        n.append_attribute("above").set_value(num::Bool(a.above).c_str());
        n.append_attribute("price").set_value(num::Float(a.price).c_str());
    }
    return xml::To_string_pretty(doc);
}

bool Alerts_file::Write(const std::filesystem::path& file, const std::vector<Price_alert>& alerts,
                        std::string* why) {
    // The list passed in becomes the whole content of the file, so callers hand over the full set
    // of alerts, not just a new one.
    return files::Write_atomic(file, Text(alerts), why);
}

// Takes the data directory and adds the file name itself, unlike Read and Write, which take the
// full path. A missing file is no error.
void Alerts_file::Delete(const std::filesystem::path& data_dir) {
    const auto file = data_dir / filename;
    if (files::Exists(file)) files::Remove(file);
}
