// The milestones in the menu: the book's, with what the file keeps of them.
#include "menu/Milestones_show.h"

#include <algorithm>

#include "core/Lives_keys.h"
#include "core/Milestone_book.h"
#include "menu/Menu_context.h"
#include "menu/Menu_panel.h"
#include "menu/Start_lang.h"
#include "persistence/Milestone_file.h"
#include "persistence/Params.h"
#include "platform/App_services.h"
#include "platform/Number_format.h"

// Opening the panel is what fills it: Fill() hangs on on_show, so Show() needs no reading of its
// own.
Milestones_show::Milestones_show(Menu_context& c, Start_lang& start_lang_)
    : ctx(c), start_lang(start_lang_) {
    ctx.menu.milestones_btn.on_click = [this] { Show(); };
    panel.header.heading = true;
    panel.on_show = [this] { Fill(); };
    panel.close_btn.on_click = [this] { Close(); };
}

// The close caption is copied from start_lang, so that object must hold its texts before this
// runs. Lines already built keep their old wording until the next Fill().
void Milestones_show::Load_text() {
    texts.Load(ctx.app.opt.resources, ctx.params.Get_lang(),
               Lives_text_keys(ctx.app.opt.resources));
    ctx.menu.milestones_btn.caption = texts.ms_btn;
    panel.close_btn.caption = start_lang.close;
}

void Milestones_show::Show() {
    panel.Show();
}

// Joins two sources by milestone key: the book gives the rows and their order, the file gives what
// was earned. An error from either is only logged, and the panel is filled from whatever came
// back.
void Milestones_show::Fill() {
    std::string error, why;
    const Milestone_book& book = Milestone_book::Shipped(ctx.app.opt.resources, &error);
    if (!error.empty()) ctx.app.Debug_log("milestones: " + error);
    Milestone_file f = Milestone_file::Read(ctx.app.opt.data_dir / Milestone_file::filename, &why);
    if (!why.empty()) ctx.app.Debug_log("milestones: " + why);
    const Lives_text& t = texts;
    const auto& icons = Milestone_book::Icons();
    panel.header.text = t.ms_header;
    panel.lines.Clear();
    int64_t earned = 0;
    for (const Milestone_def& m : book.milestones) {
        Milestone_line& l = panel.lines.Add();
        l.icon.kind = "milestone";
        // An icon name that is not in the list gives the list's size as its index, one past the
        // last icon.
        l.icon.index = int(std::find(icons.begin(), icons.end(), m.icon) - icons.begin());
        l.name.text = t.Get("ms_" + m.key);
        l.about.text = t.Get("ms_" + m.key + "_d");
        const Milestone_earned* e = f.Find(m.key);
        // An entry that counts no lives is treated the same as no entry.
        l.earned = e && e->lives > 0;
        if (!l.earned) {
            l.first.text = t.ms_not_yet;
            l.lives.visible = false;
            continue;
        }
        ++earned;
        l.first.text = t.Format(t.ms_first, {e->date.empty() ? std::string("—") : e->date, e->name,
                                             num::Int(e->life), num::Int(e->age)});
        l.lives.text = t.Count(t.ms_lives, e->lives);
        l.name.color = 1;
    }
    // Both figures follow the book, so an entry in the file whose key the book lacks adds to
    // neither.
    panel.count.text =
        t.Format(t.ms_count, {num::Int(earned), num::Int(int64_t(book.milestones.size()))});
}

void Milestones_show::Close() {
    panel.Hide();
}

void Milestones_show::Register(Commands& c) {
    c.Add("Milestones_show.Show", this, &Milestones_show::Show);
    c.Add("Milestones_show.Close", this, &Milestones_show::Close);
    c.Add_panel("Milestones_tbl", panel);
}
