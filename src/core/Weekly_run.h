#pragma once
// The weekly challenge in the game scene: a life begun as one is seeded from
// its week at every start of the scene, recorded as it is played, and ends
// the week the character reaches the goal's age, with the goal measured;
// then its end panel shows the result and the card can be saved.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Controller.h"
#include "core/Life_summary.h"
#include "core/Weekly_challenge.h"
#include "platform/Ui_model.h"

class Life_history;

// The end of a weekly challenge.
struct Weekly_end_panel : Panel {
    Weekly_end_panel() : Panel("weekly_end") {}
    Label header{this, "header"};
    Label goal{this, "goal"};
    Label result{this, "result"};
    Label rank{this, "rank"};
    Life_end_widgets life{this};
    Button card_btn{this, "card_btn"};
    Button end_btn{this, "end_btn"};
};

class Weekly_run : public Controller {
public:
    Weekly_run(Game_context& g, Life_history& life_history);

    // The scene's very first step, before anything draws from the random
    // source: a new challenge life is written beside the save and its
    // recording begun; a continued one takes the next start's seed.
    void Start();
    // After the week's row: the goal's age reached ends the challenge.
    void Check_week();
    // At the end of the life, whatever ended it: what the challenge was and
    // its result, and the recording, into the summary.
    void At_end(Life_summary& s);
    // What the goal measures now.
    double Measure() const;
    void Register(Commands& c) override;

    std::optional<Weekly_challenge> current;  // the challenge this life is
    bool over = false;                        // the goal's age was reached: no week more
    int64_t result = 0;
    Weekly_end_panel end_panel;
    // Set by the scene: the end panel's buttons open the card and go back
    // to the menu.
    std::function<void()> open_card, to_menu;

    Life_history& life_history;

private:
    void Fill_panel();
};
