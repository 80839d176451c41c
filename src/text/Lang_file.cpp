#include "text/Lang_file.h"

#include <bit>
#include <functional>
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
        f->Index();
        return f;
    });
    if (read) return read;
    std::error_code ec;
    const bool large = std::filesystem::is_regular_file(file, ec) &&
                       std::filesystem::file_size(file, ec) > max_bytes && !ec;
    return failed(large ? Status::broken : Status::missing);
}

void Lang_file::Index() {
    slots_.assign(std::bit_ceil(entries.size() * 2 + 1), 0);
    const size_t mask = slots_.size() - 1;
    for (size_t i = 0; i < entries.size(); ++i) {
        size_t at = std::hash<std::string_view>{}(entries[i].key) & mask;
        // A key given again takes the slot of its first: the later text wins.
        while (slots_[at] != 0 && entries[slots_[at] - 1].key != entries[i].key)
            at = (at + 1) & mask;
        slots_[at] = uint32_t(i + 1);
    }
}

const std::string* Lang_file::Find(std::string_view key) const {
    if (slots_.empty()) return nullptr;
    const size_t mask = slots_.size() - 1;
    const size_t hash = std::hash<std::string_view>{}(key);
    for (size_t at = hash & mask; slots_[at] != 0; at = (at + 1) & mask)
        if (entries[slots_[at] - 1].key == key) return &entries[slots_[at] - 1].value;
    return nullptr;
}
