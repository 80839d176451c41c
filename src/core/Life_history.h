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
#include "core/Ledger.h"
#include "core/Life_summary.h"
#include "persistence/History_file.h"
#include "persistence/Life_file.h"

class Life_history : public Controller {
public:
    explicit Life_history(Game_context& g);
    static constexpr const char* filename = History_file::filename;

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
    // The end of the life, once: the summary for the end panel and the hall
    // of fame. Nothing is written yet: Close does that.
    void Life_ended(Life_end how);
    // The end on disk, in one step from the player's side (Life_file::End):
    // the save goes, the diamonds are set when given, the hall of fame takes
    // the life (once, however often it ends). The archive of past lives has
    // taken it just before. After Life_ended; false when nothing could be
    // written: the life can then still be continued.
    bool Close(std::optional<int32_t> diamonds);

    // The history, the life's file and a weekly challenge kept beside the
    // save go with it: deleted whenever it is.
    static void Delete(const std::filesystem::path& data_dir);
    std::filesystem::path File() const;

    History_rows rows;
    History_header header;
    bool ended = false;
    Life_summary summary;  // once ended
    Life_file life;        // the life's identity, beside the save
    // Called when the rows change (a week, a continue): the views refresh.
    std::function<void()> on_change;
    // Called at the end of the life with its summary, before the hall of
    // fame and the archive take it: the milestones and the ribbon, the
    // weekly challenge's result.
    std::function<void(Life_summary&)> on_end;
    // The money and the events of the week last appended, as the ledger
    // held them before it was cleared.
    Ledger last_week;
    // The last life that ended (and whose end was written), for the menu
    // that follows a bankruptcy. Class-wide: it is the one thing that
    // crosses the change of scene.
    static inline std::optional<Life_summary> last_ended;

private:
    void Fit_life();
    void Write_life();
    void Begin_fresh();
    void Number_life();
    void Keep_in_archive();
    void Write_all();
    void Failed_write();
    bool ready_ = false;
    bool needs_rewrite_ = false;
    bool told_failure_ = false;
    bool told_full_ = false;
};
