// A life's card saved to files: the picture, its text, a challenge's recording.
#include "core/Card_show.h"

#include "core/Weekly_card.h"
#include "core/Weekly_challenge.h"
#include "platform/App_services.h"
#include "platform/Files.h"
#include "text/Lives_text.h"
#include "text/Story_text.h"

namespace fs = std::filesystem;

namespace life_card {

// The last extension is dropped before the new endings are added, so "life.png" and "life.txt"
// both lead to life.png, life.txt and, for a challenge, life-recording.txt. Otherwise the
// recording path stays empty.
Files Files_of(const fs::path& file, bool weekly) {
    Files f;
    fs::path stem = file;
    stem.replace_extension();
    f.picture = fs::path(stem).concat(".png");
    f.text = fs::path(stem).concat(".txt");
    if (weekly) f.recording = fs::path(stem).concat("-recording.txt");
    return f;
}

// Writes the recording first, then the text, then the picture, and stops at the first failure;
// files written by then stay. The paths in out are filled in either way.
bool Write(const Lives_archive::Loaded& l, const Card_face& face, const fs::path& file, Files& out,
           std::string& why) {
    const Weekly_claim& w = l.life.weekly;
    out = Files_of(file, !w.week.empty());
    std::string text = face.Text();
    if (!w.week.empty()) {
        Weekly_card card;
        card.week = w.week;
        card.goal = w.goal;
        card.seed = w.seed;
        card.name = l.life.life.name;
        card.has_result = w.has_result;
        card.result = w.result;
        card.diamonds = w.diamonds;
        // Only the file name goes on the card, because Verify_card looks for the recording in the
        // card's own folder; the two can be moved together.
        card.recording = out.recording.filename().string();
        // With a recording at hand the checksum is taken from the very text written below, the
        // same comparison Verify_card makes.
        card.checksum = l.recording.empty() ? w.checksum : Weekly_challenge::Checksum(l.recording);
        if (!files::Write_atomic(out.recording, l.recording, &why)) return false;
        text += "\n" + card.Claim();
    }
    if (!files::Write_atomic(out.text, text, &why)) return false;
    out.drawn = false;
    // Without a painter this still succeeds with drawn false, and Save then reports the text file
    // instead of the picture.
    if (const Card_face::Painter& paint = Card_face::Paint()) {
        std::error_code ec;
        fs::create_directories(out.picture.parent_path(), ec);
        if (!paint(face, out.picture, why)) return false;
        out.drawn = true;
    }
    return true;
}

}  // namespace life_card

// The handlers keep this, so the object must stay at its address while the panel is in use.
// Captions wait for Open, which lets the scene set close_caption after construction.
Card_show::Card_show(App_services& app, const Story_text& story, const Lives_text& texts,
                     Icon_of icon_of)
    : app_(app), story_(story), texts_(texts), icon_of_(std::move(icon_of)) {
    panel.header.heading = true;
    panel.file.max_length = 1024;
    // A result speaks of the file name it was saved under, so an edit hides it.
    panel.file.on_change = [this](const std::string&) { panel.result.visible = false; };
    panel.save_btn.on_click = [this] { Save(); };
    panel.close_btn.same_line = true;
    panel.close_btn.on_click = [this] { Close(); };
}

fs::path Card_show::Default_file(const fs::path& data_dir, int64_t number) {
    return data_dir / (Lives_archive::File_stem(number) + ".png");
}

// Only the number is kept here; the life is read from the archive at each Save, so a life that
// cannot be loaded shows up there and not on opening.
void Card_show::Open(int64_t n) {
    number = n;
    const Lives_text& t = texts_;
    panel.header.text = t.card_header;
    panel.file_caption.text = t.card_file;
    panel.file.text = Default_file(app_.opt.data_dir, n).string();
    panel.result.text.clear();
    panel.result.visible = false;
    panel.save_btn.caption = t.card_save;
    panel.close_btn.caption = close_caption;
    panel.Show();
}

void Card_show::Set_file(const std::string& v) {
    panel.file.Set_text(v);
}

// Each outcome goes to the result label, with colour 1 for success and -1 for failure, and the
// dialog stays open for another try.
void Card_show::Save() {
    const Lives_text& t = texts_;
    panel.result.visible = true;
    std::string file = panel.file.text;
    // Catches an empty name as well as one of spaces and tabs alone, before the archive is read.
    if (file.find_first_not_of(" \t") == std::string::npos) {
        panel.result.text = t.Format(t.card_failed, {t.card_file});
        panel.result.color = -1;
        return;
    }
    auto l = Lives_archive::Load(app_.opt.data_dir, number,
                                 [this](const std::string& s) { app_.Debug_log(s); });
    std::string why;
    life_card::Files out;
    // Without a loaded life Write is not reached, so the reason shown is the life's file stem;
    // otherwise Write supplies it.
    if (!l) why = Lives_archive::File_stem(number);
    if (l && life_card::Write(*l, Card_face::Of(*l, story_, texts_, icon_of_), file, out, why)) {
        panel.result.text = out.drawn ? t.Format(t.card_saved, {out.picture.string()})
                                      : t.Format(t.card_text_only, {out.text.string()});
        panel.result.color = 1;
        return;
    }
    panel.result.text = t.Format(t.card_failed, {why});
    panel.result.color = -1;
}

void Card_show::Close() {
    panel.Hide();
}

void Card_show::Register(Commands& c) {
    c.Add("Card_show.Open", this, &Card_show::Open);
    c.Add("Card_show.Set_file", this, &Card_show::Set_file);
    c.Add("Card_show.Save", this, &Card_show::Save);
    c.Add("Card_show.Close", this, &Card_show::Close);
    c.Add_panel("Card_tbl", panel);
}
