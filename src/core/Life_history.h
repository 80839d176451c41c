#pragma once
// The life's weekly history: one row per played week, appended right after
// the week's save, kept in its own file beside the save and fitted to the
// save whenever a game continues. It also closes a life: the hall of fame
// and the end-of-life figures come from here.
#include <filesystem>
#include <optional>
#include <vector>

#include "core/Controller.h"
#include "core/History_row.h"
#include "core/Life_summary.h"
#include "persistence/History_file.h"

class Life_history : public Controller {
public:
    explicit Life_history(Game_context& g);
    static constexpr const char* filename = "History.bin";

    // Scene start: a new game starts a new history (a continued game waits
    // for the loader).
    void Start();
    // After the loader has restored the record: reads the file and fits it
    // to the save. Rows past the save's week are dropped, a torn last row is
    // left out, and the one row a stop between the save and the history's
    // write can miss is rebuilt from the save. A missing, damaged or foreign
    // file starts an empty history, with one debug-log line.
    void Continue();
    // The turn's last step after the save: the week's row, then a fresh ledger.
    void Append_week();
    // The end of the life, once: the summary, the hall of fame, the end panel.
    void Life_ended(Life_end how);

    // The history goes with the save: deleted whenever the save is.
    static void Delete(const std::filesystem::path& data_dir);
    std::filesystem::path File() const;

    std::vector<History_row> rows;
    History_header header;
    bool ended = false;
    Life_summary summary;  // once ended
    // Called when the rows change (a week, a continue): the views refresh.
    std::function<void()> on_change;
    // The last life that ended, for the menu that follows a bankruptcy.
    // Class-wide: it is the one thing that crosses the change of scene.
    static inline std::optional<Life_summary> last_ended;

private:
    void Begin_fresh();
    void Write_all();
    void Failed_write();
    bool ready_ = false;
    bool needs_rewrite_ = false;
    bool told_failure_ = false;
    bool told_full_ = false;
};
