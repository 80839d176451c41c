// Replays a weekly challenge's recording and compares the end with its card.
#include "console/Verify.h"

#include <unistd.h>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>

#include "console/Console.h"
#include "core/Life_rules.h"
#include "core/Weekly_card.h"
#include "core/Weekly_challenge.h"
#include "persistence/Params.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Number_format.h"
#include "platform/Shell.h"
#include "scenes/App.h"

namespace fs = std::filesystem;

namespace {

// The console's words a player's recording may hold; setting the record or
// the random source by hand is no way to play.
bool Played(const std::vector<std::string>& w) {
    // Only the first word is looked at. "new" is not in the list: Verify_card takes the one start
    // itself, so a second "new" is refused here.
    static const char* const words[] = {"next",  "continue", "menu",  "call", "press",
                                        "put",   "show",     "hide",  "wait", "close",
                                        "print", "get",      "coach", "quit", "restart"};
    for (const char* k : words)
        if (w[0] == k) return true;
    return false;
}

// A uniquely named folder for one replay, removed with all it holds when the object goes. The path
// stays empty when the folder could not be made; Verify_card tests that before the replay, the
// destructor before it deletes.
struct Scratch_dir {
    fs::path path;
    Scratch_dir() {
        std::string tmpl = (fs::temp_directory_path() / "wf-verify-XXXXXX").string();
        // mkdtemp writes the unique name over the six X in place, hence the writable buffer, and
        // returns null on failure.
        if (char* p = ::mkdtemp(tmpl.data())) path = p;
    }
    ~Scratch_dir() {
        std::error_code ec;
        // With the error code a failed removal is dropped; a throw leaving a destructor would end
        // the program.
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

std::string Said(const Weekly_challenge::Result& r) {
    return r.has_result ? num::Int(r.result) : std::string("no result");
}

}  // namespace

int Verify_card(const fs::path& card_file, const App_options& base, std::ostream& out) {
    auto refuse = [&out](const std::string& why) {
        out << "refused: " << why << "\n";
        return 1;
    };
    auto text = files::Read_all(card_file, Weekly_card::max_bytes);
    if (!text) return refuse("the card " + card_file.string() + " cannot be read");
    Weekly_card card;
    std::string why;
    if (!Weekly_card::Parse(*text, card, why)) return refuse(why);
    const fs::path rec_file = card_file.parent_path() / card.recording;
    auto rec = files::Read_all(rec_file, 32u << 20);
    if (!rec) return refuse("the recording " + rec_file.string() + " cannot be read");
    // Compared over the whole text as read, before a line is split or run.
    if (Weekly_challenge::Checksum(*rec) != card.checksum)
        return refuse("the recording is not the one the card was made from");
    auto week = Iso_week::Parse(card.week);
    if (!week) return refuse("the card's week cannot be read");
    // Seed and goal are worked out afresh from the week and the shipped goals; the card's own
    // values are only compared with them and do not steer the replay.
    auto challenge = Weekly_challenge::For(*week, Weekly_challenge::Shipped_goals(base.resources));
    if (!challenge) return refuse("this game has no weekly goals to check against");
    if (challenge->seed != card.seed || challenge->goal.key != card.goal)
        return refuse("the card's seed and goal are not those of " + card.week);

    // The recording: one start of a weekly challenge, then play alone.
    std::vector<std::string> lines;
    {
        std::istringstream in(*rec);
        std::string line;
        int n = 0, starts = 0;
        while (std::getline(in, line)) {
            ++n;
            // Blank lines and comments are kept and counted too: the console ignores them, and n
            // stays the line number in the file.
            lines.push_back(line);
            size_t first = line.find_first_not_of(" \t\r");
            if (first == std::string::npos || line[first] == '#') continue;
            bool ok = true;
            auto w = Console::Split(line, ok);
            if (!ok || w.empty())
                return refuse("line " + std::to_string(n) + " of the recording cannot be read");
            // Takes "new challenge" with at most one word more, and only once. With four words it
            // is no start, and the check below refuses it as a wrong beginning.
            if (w[0] == "new" && w.size() >= 2 && w[1] == "challenge" && starts == 0 &&
                w.size() <= 3) {
                ++starts;
                continue;
            }
            if (starts == 0)
                return refuse("the recording does not begin with the weekly challenge");
            if (!Played(w))
                return refuse("line " + std::to_string(n) +
                              " of the recording is not play: " + w[0]);
        }
        if (starts == 0) return refuse("the recording does not begin with the weekly challenge");
    }

    // Replayed in a folder of its own, on the card's week, with the diamonds
    // the player began with.
    Scratch_dir scratch;
    if (scratch.path.empty()) return refuse("no scratch folder for the replay");
    App_options opt = base;
    opt.data_dir = scratch.path;
    opt.today = week->Monday();
    opt.seed = 0;
    // These values belong to the whole process, not to one App, so they are cleared before the App
    // is built. A result left from an earlier life could stop the replay after its first line.
    Params::Reset_class_values();
    Weekly_challenge::Last_result().reset();
    Weekly_challenge::Chosen().reset();
    Life_rules::Chosen() = Life_rules{};
    Recording_shell shell;
    Audio audio;
    std::optional<Weekly_challenge::Result> got;
    {
        // The app lives in this block alone, so it is gone before the scratch folder, declared
        // earlier, is deleted.
        App app(opt, shell, audio);
        app.prefs.Set_int("diamonds", card.diamonds);
        std::ostringstream sink;
        Console console(app, sink);
        for (const std::string& line : lines) {
            console.Run_line(line);
            // Stops at the first result, so lines after the challenge's end are not run.
            if (console.quit || Weekly_challenge::Last_result()) break;
        }
        got = Weekly_challenge::Last_result();
    }
    Weekly_challenge::End_log();
    if (!got) return refuse("the recording does not play the challenge to its end");
    if (got->week != card.week || got->goal != card.goal)
        return refuse("the recording plays another week's challenge");
    // The number counts only when the card claims one: 1200 on the card against 1100 from the
    // replay fails, while two without a result agree whatever their number fields hold.
    if (got->name != card.name || got->has_result != card.has_result ||
        (card.has_result && got->result != card.result)) {
        out << "not verified: the recording gives " << got->name << " " << Said(*got)
            << ", the card claims " << card.name << " "
            << (card.has_result ? num::Int(card.result) : std::string("no result")) << "\n";
        return 1;
    }
    out << "verified: " << card.name << ", weekly challenge " << card.week << " (" << card.goal
        << "): " << Said(*got) << "\n";
    return 0;
}
