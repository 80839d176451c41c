#include "text/Lang_file.h"

#include <optional>
#include <pugixml.hpp>

#include "platform/Files.h"
#include "platform/Kept_file.h"
#include "platform/Xml.h"

std::shared_ptr<const Lang_file> Lang_file::Read(const std::filesystem::path& file) {
    auto failed = [](Status s) {
        auto f = std::make_shared<Lang_file>();
        f->status = s;
        return f;
    };
    // A file that has not changed since it was read is not read again;
    // otherwise one read straight into the text, compared with the kept one.
    static Kept_file<Lang_file> kept;
    std::shared_ptr<const Lang_file> read = kept.Read(file, max_bytes, [](std::string_view text) {
        auto f = std::make_shared<Lang_file>();
        pugi::xml_document doc;
        if (!xml::Parse(doc, text)) {
            f->status = Status::broken;
            return f;
        }
        f->status = Status::ok;
        xml::Walk(doc, [&f](const pugi::xml_node& n) {
            f->entries.push_back({n.name(), n.attribute("name").value()});
        });
        return f;
    });
    if (read) return read;
    std::error_code ec;
    const bool large = std::filesystem::is_regular_file(file, ec) &&
                       std::filesystem::file_size(file, ec) > max_bytes && !ec;
    return failed(large ? Status::broken : Status::missing);
}
