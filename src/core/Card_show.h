#pragma once
// Saving a life's card, from the end of a life and from the past lives: the
// picture (a PNG), its text beside it in the player's language, and for a
// weekly challenge the recording the card's claim can be checked against.
// The player chooses where; the data folder is the default.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/Card_face.h"
#include "platform/Commands.h"
#include "platform/Ui_model.h"

class App_services;
class Story_text;
class Lives_text;

namespace life_card {

// The files a card is written to: FILE's stem with .png and .txt, and for a
// weekly challenge its recording as <stem>-recording.txt.
struct Files {
    std::filesystem::path picture, text, recording;
    bool drawn = false;  // the picture could be drawn
};
Files Files_of(const std::filesystem::path& file, bool weekly);
// Writes the card of a past life; false with the reason. A game built
// without the window writes the text alone (drawn stays false).
bool Write(const Lives_archive::Loaded& l, const Card_face& face, const std::filesystem::path& file,
           Files& out, std::string& why);

}  // namespace life_card

class Card_show {
public:
    using Icon_of = std::function<std::string(const std::string&)>;
    Card_show(App_services& app, const Story_text& story, const Lives_text& texts, Icon_of icon_of);

    // Opens the dialog for a past life by its number.
    void Open(int64_t number);
    void Set_file(const std::string& v);
    void Save();
    void Close();
    void Register(Commands& c);

    struct Card_panel : Panel {
        Card_panel() : Panel("Card_tbl") {}
        Label header{this, "header"};
        Label file_caption{this, "file_caption"};
        Text_field file{this, "file"};
        Label result{this, "result"};
        Button save_btn{this, "save_btn"};
        Button close_btn{this, "close_btn"};
    } panel;
    int64_t number = 0;
    std::string close_caption;  // the scene's own word for it

    static std::filesystem::path Default_file(const std::filesystem::path& data_dir,
                                              int64_t number);

private:
    App_services& app_;
    const Story_text& story_;
    const Lives_text& texts_;
    Icon_of icon_of_;
};
