#pragma once
// Writes the game to its two copies: the preference key "Saved" (the one the
// loader reads) and the file Save.xml in the data directory (kept beside it
// for a person to look at). Both writes are atomic, so a crash or a kill at
// any moment leaves the old save or the new one.
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "core/Controller.h"

class Variables;

class Saver : public Controller {
public:
    using Controller::Controller;
    static constexpr const char* filename = "Save";
    static constexpr const char* key = "Saved";

    // The preference copy first, then the file.
    void Save();
    // The text Save would store under "Saved" right now.
    std::optional<std::string> Document() const;
    void Register(Commands& c) override;

    // The save document of a record; shared with tests and tools.
    static void Build(const Variables& v, pugi::xml_document& doc);
    static std::string Raw_text(const Variables& v);
};
