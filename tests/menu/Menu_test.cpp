/*
 * Drives the menu through console commands and button clicks, then checks panels, captions, stored
 * settings and what reached the shell and the audio. Most tests first choose language 0, because
 * captions stay empty until a language is set; its texts mostly read as their own keys. Choices in
 * the new-game panel go into the static Params, from which the started game takes them. Boot_with
 * acts as a restart: it resets those static values but keeps the data directory, so whatever
 * survives was stored there.
 */
#include <fstream>

#include "../support/Config_edit.h"
#include "Menu_fixture.h"

TEST_F(Menu_fixture, FirstStartAsksForTheLanguageBeforeAnyMenuText) {
    EXPECT_TRUE(Shown("lang_tbl"));
    EXPECT_EQ(M().menu.new_game_btn.caption, "");
    // The language buttons carry their own names before any text is loaded, so the choice is
    // readable on a first start.
    EXPECT_EQ(M().start_lang.lang_tbl.lang_btns[1]->caption, "Русский");
    EXPECT_EQ(M().start_lang.lang_tbl.lang_btns[11]->caption, "Oʻzbekcha");

    Run("call Start_lang.Set_lang 0");
    EXPECT_FALSE(Shown("lang_tbl"));
    EXPECT_EQ(M().menu.new_game_btn.caption, "new_game");
    EXPECT_EQ(M().menu.quit_btn.caption, "quit");
    EXPECT_EQ(M().game_launcher.loading.label.text, "loading");
    EXPECT_TRUE(Shown("local_save_warn"));
    EXPECT_EQ(M().start_lang.local_save_warn.header.text, "warn_head");
    EXPECT_EQ(M().start_lang.local_save_warn.text.text, "wanr_txt");

    Run("call Start_lang.Close_warning");
    EXPECT_FALSE(Shown("local_save_warn"));
    // The next start remembers both the language and the read note.
    Boot_with(Menu_resources());
    EXPECT_FALSE(Shown("lang_tbl"));
    EXPECT_FALSE(Shown("local_save_warn"));
    EXPECT_EQ(M().menu.new_game_btn.caption, "new_game");
}

TEST_F(Menu_fixture, LanguageWithoutResourceFallsBackToEnglish) {
    // The test texts have no resource for language 1. English is loaded in its place, but the
    // stored choice stays 1.
    Run("call Start_lang.Set_lang 1");
    EXPECT_TRUE(M().start_lang.fell_back);
    EXPECT_EQ(M().start_lang.filename, "Lang/EN");
    EXPECT_EQ(M().menu.new_game_btn.caption, "new_game");
    // Printing must not change the settings, so two prints in a row agree.
    EXPECT_EQ(Run("print settings"), Run("print settings"));
    EXPECT_NE(Run("print settings").find("lang = 1"), std::string::npos);
    // A number that is no language's button changes nothing.
    Run("call Start_lang.Set_lang 12");
    EXPECT_NE(Run("print settings").find("lang = 1"), std::string::npos);
}

TEST_F(Menu_fixture, ReloadingTextsKeepsOneBiographyListInResourceOrder) {
    // Loads the same texts three times; a list that was appended to rather than rebuilt would hold
    // 18 entries instead of 6.
    Run("call Start_lang.Set_lang 0\ncall Start_lang.Set_lang 0\ncall Start_lang.Load_text");
    auto& t = M().start_lang;
    ASSERT_EQ(t.biographies.size(), 6u);
    ASSERT_EQ(t.biogr_descr.size(), 6u);
    EXPECT_EQ(t.biographies[5], "biorg_5");
    // The country arrays run from the third country type to the first.
    EXPECT_EQ(t.countries[0], "country_t3");
    // Index i holds country type 3 - i, so index 2 is type 1. The choice passed to Choose_country
    // follows the same order.
    EXPECT_EQ(t.countr_descriptions[2], "countr_t1_descr");

    Run("call Start_lang.Set_lang 2");
    EXPECT_FALSE(t.fell_back);
    // This language supplies only biographies 5, 2 and 0. Comparing whole lists shows that the six
    // English entries are gone and that the order is not sorted.
    EXPECT_EQ(t.biographies, (std::vector<std::string>{"b5", "b2", "b0"}));
    EXPECT_EQ(t.biogr_descr, (std::vector<std::string>{"d5", "d2", "d0"}));
    EXPECT_EQ(M().menu.new_game_btn.caption, "Neues Spiel");
}

TEST_F(Menu_fixture, NewGamePanelFillsFromTheMenuTexts) {
    Run("call Start_lang.Set_lang 0\nshow New_game_tbl");
    auto& p = M().new_game_tbl;
    EXPECT_EQ(p.header.text, "new_game");
    EXPECT_EQ(p.name_caption.text, "char_name");
    EXPECT_EQ(p.continue_btn.caption, "continue");
    EXPECT_EQ(p.country.options.size(), 3u);
    // Nothing has been chosen yet, so the panel shows index 0 of each list, which for countries is
    // type 3.
    EXPECT_EQ(p.country_descr.text, "countr_t3_descr");
    EXPECT_EQ(p.biogr.caption, "biorg_0");
    // The name field starts with the language's own default name.
    EXPECT_EQ(p.name.text, "char_name");
    EXPECT_EQ(Params::char_name, "char_name");

    Run("call New_game_tbl.Choose_bio 3\ncall New_game_tbl.Choose_country 2\n"
        "call New_game_tbl.Set_name \"Ann Lee\"");
    EXPECT_EQ(p.biogr_descr_lbl.text, "biogr_3_decsr");
    EXPECT_EQ(p.country_descr.text, "countr_t1_descr");
    EXPECT_EQ(Params::biogr, 3);
    EXPECT_EQ(Params::country, 2);
    EXPECT_EQ(Params::char_name, "Ann Lee");
    // A name longer than the field holds is cut there, between letters.
    std::string long_name;
    // Each Ж is two bytes in UTF-8, so the 40 bytes kept below are 20 letters. With a leading
    // one-byte letter, 1 + 38 = 39 bytes remain: a cut at byte 40 would split the twentieth Ж.
    for (int i = 0; i < 30; ++i) long_name += "Ж";
    Run("call New_game_tbl.Set_name \"Ж" + long_name + "\"");
    EXPECT_EQ(Params::char_name, long_name.substr(0, 40));
    Run("call New_game_tbl.Set_name \"a" + long_name + "\"");
    EXPECT_EQ(Params::char_name, "a" + long_name.substr(0, 38));
    // Restores the short name, because the game started next must carry it.
    Run("call New_game_tbl.Set_name \"Ann Lee\"");
    // The panel's continue button starts the game with those choices.
    p.continue_btn.Click();
    Run("print scene");
    // Stops the test here if the game did not start, since the checks below read the game's
    // values.
    ASSERT_EQ(app->Scene_index(), App::kGame);
    EXPECT_EQ(V().player_name, "Ann Lee");
    EXPECT_EQ(V().country, 2);
    EXPECT_EQ(V().sk_analyt, 2);
}

TEST_F(Menu_fixture, OverwriteWarningOnlyWhenAGameIsSaved) {
    Run("call Start_lang.Set_lang 0\ncall Game_launcher.New_game_tbl");
    EXPECT_TRUE(Shown("New_game_tbl"));
    EXPECT_FALSE(Shown("new_game_war"));

    Run("hide New_game_tbl");
    // A saved game is the preference key's existence, whatever saved it.
    app->prefs.Set_string("Saved", "<Save/>");
    Run("call Game_launcher.New_game_tbl");
    EXPECT_TRUE(Shown("new_game_war"));
    EXPECT_FALSE(Shown("New_game_tbl"));
    EXPECT_EQ(M().game_launcher.new_game_war.message.text, "start_warn");
    // Accepting the warning only leads on to the panel; this test never starts a new game, so the
    // save is not yet at stake.
    M().game_launcher.new_game_war.continue_btn.Click();
    EXPECT_FALSE(Shown("new_game_war"));
    EXPECT_TRUE(Shown("New_game_tbl"));
}

TEST_F(Menu_fixture, ContinueWithoutSaveShowsTheNoticeAndStays) {
    Run("call Start_lang.Set_lang 0");
    // The window offers Continue only with a game to continue, and says why not.
    const Button& b = M().menu.continue_btn;
    EXPECT_FALSE(b.interactable);
    EXPECT_EQ(b.tooltip, "no_saves");
    // The console command does not go through the disabled button, so the launcher has to refuse
    // by itself.
    Run("continue");
    EXPECT_EQ(app->Scene_index(), App::kMenu);
    EXPECT_TRUE(Shown("no_saves"));
    EXPECT_EQ(M().game_launcher.no_save_msg.message.text, "no_saves");
    EXPECT_EQ(M().game_launcher.no_save_msg.close_btn.caption, "close");

    app->prefs.Set_string("Saved", "<Save/>");
    // The key was written while the menu was already up; the button is checked after a restart,
    // when the menu is built with the save present.
    Boot_with(Menu_resources());
    EXPECT_TRUE(M().menu.continue_btn.interactable);
    EXPECT_EQ(M().menu.continue_btn.tooltip, "");
}

TEST_F(Menu_fixture, SettingsVolumesRateDeveloperPageAndQuit) {
    Run("call Start_lang.Set_lang 0\nshow Options_tbl");
    auto& o = M().options_tbl;
    EXPECT_EQ(o.header.text, "settings");
    EXPECT_EQ(o.music_caption.text, "m_vol");
    EXPECT_FLOAT_EQ(o.music.value, 0.5f);
    // Counted from here, so sounds played earlier do not matter. Changing the music volume adds
    // none, changing the button volume adds one.
    int plays = audio.plays;
    Run("call Options_tbl.Set_music 0.2");
    EXPECT_EQ(audio.plays, plays);
    EXPECT_FLOAT_EQ(audio.music_volume, 0.2f);
    Run("call Options_tbl.Set_btn_snd 0.75");
    EXPECT_EQ(audio.plays, plays + 1);  // the new loudness, heard once
    EXPECT_FLOAT_EQ(audio.button_volume, 0.75f);
    // Moving the slider in the window is the same change.
    o.sound.Set_value(2.0f);
    EXPECT_FLOAT_EQ(audio.button_volume, 1.0f);
    std::string s = Run("print settings");
    EXPECT_NE(s.find("m_vol = 0.2"), std::string::npos) << s;
    EXPECT_NE(s.find("s_vol = 1"), std::string::npos) << s;

    // The shipped configuration names no developer's page: More games is
    // not offered, and pressing it anyway opens nothing.
    Run("call Options_tbl.Rate_game\ncall Dev_page.Open_page");
    // Two commands ran but one page opened: the store's. The developer page's command opened
    // nothing.
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0], M().store_url);
    EXPECT_FALSE(M().menu.more_games_btn.visible);
    M().menu.quit_btn.Click();
    EXPECT_TRUE(shell.quit_requested);

    const std::string page = "https://example.org/more";
    // The shell belongs to the fixture and outlasts the restart, so the store page stays at index
    // 0 and the new page lands at index 1. References into the old scene, such as o, end here.
    Boot_with(Menu_resources(), Write_config(dir, Replaced(Shipped_config(), "dev_url=\"\"",
                                                           "dev_url=\"" + page + "\"")));
    EXPECT_TRUE(M().menu.more_games_btn.visible);
    M().menu.more_games_btn.Click();
    ASSERT_EQ(shell.opened.size(), 2u);
    EXPECT_EQ(shell.opened[1], page);
}

TEST_F(Menu_fixture, ALanguagePickedInTheSettingsRewritesThemAtOnce) {
    // The volume is moved off its default of 0.5 so that a reset during the language change would
    // be noticed.
    Run("call Start_lang.Set_lang 0\nshow Options_tbl\ncall Options_tbl.Set_music 0.2");
    auto& o = M().options_tbl;
    o.language_btn.Click();
    ASSERT_TRUE(Shown("lang_tbl"));
    Run("call Start_lang.Set_lang 2");
    // The settings panel stays open throughout, so its captions must be rewritten in place,
    // without being shown again.
    EXPECT_TRUE(Shown("Options_tbl"));
    EXPECT_EQ(o.header.text, "Einstellungen");
    EXPECT_EQ(o.music_caption.text, "Musik");
    EXPECT_EQ(o.close_btn.caption, "Schließen");
    EXPECT_EQ(M().menu.new_game_btn.caption, "Neues Spiel");
    // Written again, not set again: the music stays where it was.
    EXPECT_FLOAT_EQ(o.music.value, 0.2f);
    EXPECT_NE(Run("print settings").find("m_vol = 0.2"), std::string::npos);
}

TEST_F(Menu_fixture, CreditsTakeTheMenuTexts) {
    Run("call Start_lang.Set_lang 0\nshow authors_txt");
    // The panel prints one "name: text" pair per line, so each search ties a text to the label
    // that must carry it.
    std::string p = Run("print panel authors_txt");
    EXPECT_NE(p.find("header: credits"), std::string::npos) << p;
    EXPECT_NE(p.find("auth_graphs: auth_graphs"), std::string::npos) << p;
    EXPECT_NE(p.find("close_btn: close"), std::string::npos) << p;
}

TEST_F(Menu_fixture, NewGameDeletesTheSaveBeforeTheGameLoads) {
    Run("call Start_lang.Set_lang 0\ncall Start_lang.Close_warning");
    app->prefs.Set_string("Saved", "<Save/>");
    // The save exists both as a preference and as a file, and both must go. The temporary stream
    // closes at the end of this statement, before anything tries to delete the file.
    std::ofstream(dir / "Save.xml") << "<Save/>";
    // Pressed, then the application is left while the bar still fills.
    M().commands.Find("Game_launcher.New_game")->run({});
    EXPECT_TRUE(app->Loading());
    EXPECT_TRUE(Shown("loading"));
    EXPECT_FALSE(app->prefs.Has_key("Saved"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Save.xml"));
    // Restarting in mid-load shows that the deletion did not wait for the game scene: continue
    // finds no save and stays in the menu.
    Boot_with(Menu_resources());
    Run("continue");
    EXPECT_EQ(app->Scene_index(), App::kMenu);
    EXPECT_TRUE(Shown("no_saves"));
}
