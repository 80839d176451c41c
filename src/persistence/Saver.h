#pragma once
// Writes the game to its two copies: the preference key "Saved" (the one the
// loader reads) and the file Save.xml in the data directory (kept beside it
// for a person to look at). Both writes are atomic, so a crash or a kill at
// any moment leaves the old save or the new one. A save the disk refuses
// leaves the last good one and is told to the player once, and again when
// saving works again; every save point tries anew. When only the file copy
// fails, the player hears that the week is saved and the copy is not.
#include <optional>
#include <string>

#include "core/Controller.h"
#include "persistence/Save_limits.h"
#include "platform/Xml.h"

class Variables;

class Saver : public Controller {
public:
    explicit Saver(Game_context& g);
    static constexpr const char* filename = "Save";
    static constexpr const char* key = "Saved";

    // The preference copy first, then the file.
    void Save();
    // The last save could not be written (its file copy aside).
    bool Failing() const { return state_ == State::Failed; }
    // The text Save would store under "Saved" right now.
    std::optional<std::string> Document() const;
    void Register(Commands& c) override;

    // The save document of a record, with no more in it than the limits
    // allow (none by default: tests and tools write what they like).
    static void Write(const Variables& v, xml::Text_writer& w,
                      const Save_limits& limits = Save_limits{});
    static std::string Raw_text(const Variables& v, const Save_limits& limits = Save_limits{});

    // The game's limits, the same as its reader's.
    Save_limits limits;

private:
    // What the last save kept: both copies, only the one a continue reads,
    // or neither (the one before stays).
    enum class State { Saved, Copy_failed, Failed };
    State state_ = State::Saved;
    // The document of the last save, both forms; its memory serves the next.
    xml::Text_writer writer_{true};
    // The preference store takes each document without a copy and hands
    // back the one before, whose memory the writer builds in after next.
    std::string spare_;
};
