#pragma once
// Writes the game to its two copies: the preference key "Saved" and the file
// Save.xml in the data directory.
#include <optional>
#include <string>

#include "core/Controller.h"

class Saver : public Controller {
public:
    using Controller::Controller;
    static constexpr const char* filename = "Save";
    static constexpr const char* key = "Saved";
    void Save();
    // The document Save would write, or nothing while saving is not available.
    std::optional<std::string> Document() const;
    void Register(Commands& c) override;
};
