#pragma once
// The seven skills: how their levels rise (books, courses, the potion, hard
// work and freelance orders, each gain raised by the security chief's bonus),
// and the skills panel with a row of stars per skill.
#include <array>
#include <cstdint>
#include <string>

#include "core/Controller.h"
#include "platform/Ui_model.h"

class Saver;

// One skill row of the panel: its name, which chooses it, and five stars of
// which the first `level` are shown; an outline stands in for each hidden
// star so that a row always reads as a level out of five.
struct Starts_show : Widget_group {
    Starts_show();
    Button name{this, "name"};
    Image star0{this, "star0"}, empty0{this, "empty0"}, star1{this, "star1"},
        empty1{this, "empty1"}, star2{this, "star2"}, empty2{this, "empty2"}, star3{this, "star3"},
        empty3{this, "empty3"}, star4{this, "star4"}, empty4{this, "empty4"};
    std::array<Image*, 5> stars{&star0, &star1, &star2, &star3, &star4};
    std::array<Image*, 5> empties{&empty0, &empty1, &empty2, &empty3, &empty4};
    // Hides every star, then shows the first num.
    void Activate_stars(int num);
};

struct Skills_panel : Panel {
    Skills_panel() : Panel("Skills") {}
    Label header{this, "header"};
    List<Starts_show> rows{this, "rows"};
    Label chosen{this, "chosen"};
    Label progress{this, "progress"};
    Progress_bar progress_bar{this, "progress_bar"};
    Label book_header{this, "book_header"};
    Label book_descr{this, "book_descr"};
    Button read_btn{this, "read_btn"};
    Label course_header{this, "course_header"};
    Label course_descr{this, "course_descr"};
    Button attend_btn{this, "attend_btn"};
    Label potion_header{this, "potion_header"};
    Label potion_descr{this, "potion_descr"};
    Button drink_btn{this, "drink_btn"};
    Label help{this, "help", Role::help};
    Button close_btn{this, "close_btn"};
};

class Skills : public Controller {
public:
    static constexpr int kSkills = 7;
    Skills(Game_context& g, Saver& saver);
    void Choose_skill(int num);
    void Read_book();
    void Courses();
    void Potion();
    // Training that comes with the job: the professional and freelancer skills.
    void Hard_work();
    void Freelance();
    void Change_text();
    void Upgrade_skill(int num);
    // A base gain raised by the security chief's bonus.
    int Set_pesonal_bonus(int base) const;
    void Register(Commands& c) override;

    static constexpr std::array<int, 6> skill_lim{150, 180, 216, 259, 311, 10000};
    static constexpr int book_ap = 4;
    static constexpr int courses_ap = 4;
    static constexpr int64_t courses_price = 250;
    static constexpr int potion_price = 1;
    static constexpr int potion_bonus = 15;
    static constexpr int hard_work_bonus = 3;
    static constexpr int freel_bonus = 2;
    // A course teaches half as much again as a book for the same time.
    static constexpr int courses_bonus = courses_ap * 3 / 2;

    int skill_set = 0;
    std::array<std::string, kSkills> skill_names;
    std::array<int, kSkills> skill_levels{};
    bool init_text = false;

    Skills_panel panel;

    // The level field of skill n in the record.
    int32_t& Level(int n);

private:
    void Init_text();
    void Add_progress(int n, int base);
    void Draw_stars();
    // Index of skill_lim for a level (a damaged save may hold any number).
    static size_t Lim_index(int level);

public:
    // Peers, wired by the scene.
    Saver& saver;
};
