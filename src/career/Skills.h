#pragma once
// The seven skills: how their levels rise (books, courses, the potion, hard
// work and freelance orders, each gain raised by the security chief's bonus),
// and the skills panel with a row of stars per skill.
#include <array>
#include <cstdint>
#include <string>

#include "core/Controller.h"
#include "platform/Ui_model.h"

// One skill row of the panel: its name, which chooses it, and five stars of
// which the first `level` are shown. The widgets sit in the panel itself, in
// row order, named after the row ("analytics", "analytics_star0" …).
struct Starts_show {
    Starts_show(Widget_group* owner, const std::string& id);
    Button name;
    Image star0, star1, star2, star3, star4;
    std::array<Image*, 5> stars{&star0, &star1, &star2, &star3, &star4};
    // Hides every star, then shows the first num.
    void Activate_stars(int num);
};

struct Skills_panel : Panel {
    Skills_panel() : Panel("Skills") {}
    Label header{this, "header"};
    Starts_show analytics{this, "analytics"};
    Starts_show time_man{this, "time_man"};
    Starts_show business{this, "business"};
    Starts_show charisma{this, "charisma"};
    Starts_show management{this, "management"};
    Starts_show professional{this, "professional"};
    Starts_show freelancer{this, "freelancer"};
    std::array<Starts_show*, 7> rows{&analytics,  &time_man,     &business,  &charisma,
                                     &management, &professional, &freelancer};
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
    Label help{this, "help"};
    Button close_btn{this, "close_btn"};
};

class Skills : public Controller {
public:
    static constexpr int kSkills = 7;
    explicit Skills(Game_scene& s);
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
};
