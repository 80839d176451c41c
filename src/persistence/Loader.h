#pragma once
// Restores a saved game into the record, behind the load screen. The reading
// itself is the Save_reader's; the loader adds the cover, the one-second
// wait, the notices and the refresh of the panels afterwards.
#include <string>
#include <vector>

#include "core/Controller.h"
#include "persistence/Save_reader.h"
#include "platform/Scheduler.h"
#include "platform/Ui_model.h"

class Asset_manager;
class Life_history;
class News_calc;
class News_show;

// The full-screen cover shown while a saved game is restored.
struct Load_screen : Panel {
    Load_screen() : Panel("Load_screen") {}
    Label load_msg{this, "load_msg"};
    Progress_bar red_bar{this, "red_bar"};
};

class Loader : public Controller {
public:
    Loader(Game_context& g, Asset_manager& asset_manager, Life_history& life_history,
           News_calc& news_calc, News_show& news_show);

    // Scene start of a continued game: the cover, the bar and the one-second
    // wait before Test_load.
    void Start();
    // Reads the save into the record, then refreshes the panels and removes
    // the cover, whether or not the reading succeeded.
    void Test_load();
    // A continued game is waiting for its save: from Start to Test_load.
    bool Waiting() const { return bar_id_ != 0; }
    // The guarded part of Test_load on a given text: the record, then every
    // company present, reporting bad elements in notices; a text that is not
    // a document at all is ignored silently.
    void Restore(std::string text);
    // The record part of the save (everything but the companies); sets lim.
    void Load();
    // Company number `set`, appended to bus_data.
    void Load_bus(int set);
    void Register(Commands& c) override;

    // The document text read from the preference store.
    std::string text_holder;
    // The number of companies to read ("bus_data_count").
    int lim = 0;
    Load_screen load_screen;

    static constexpr int max_notices = Save_reader::max_notices;

private:
    void Refresh_portfolio();
    void Remove_screen();

    Save_reader reader_;
    Scheduler::Id bar_id_ = 0;

public:
    // Peers, wired by the scene.
    Asset_manager& asset_manager;
    Life_history& life_history;
    News_calc& news_calc;
    News_show& news_show;
};
