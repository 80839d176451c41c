/*
 * Checks how Params loads and saves params.xml: the defaults, what the setters write, and how bad
 * values or documents are handled. The language, the volumes and the rate flag are static, so they
 * outlive any one Params object and have to be reset between tests. A restart is imitated by
 * resetting them, making a new Params and calling Start, which reads the file and passes the
 * volumes on to Audio. Load failures arrive as lines in log.
 */
#include "persistence/Params.h"

#include <gtest/gtest.h>

#include "platform/Audio.h"
#include "platform/Files.h"
#include "support/Game_fixture.h"

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        dir = Fresh_dir("params");
        Params::Reset_class_values();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // A missing file reads as an empty string, so searches in it simply find nothing.
    std::string File() { return files::Read_all(dir / "params.xml").value_or(""); }
    void Write(const std::string& s) { ASSERT_TRUE(files::Write_atomic(dir / "params.xml", s)); }
    std::filesystem::path dir;
    Audio audio;
    std::vector<std::string> log;
    // The callback captures the fixture and not the local Params, so it stays valid after the
    // return by value. Start is left to the caller, as some tests use only the setters.
    Params Make() {
        Params p(dir, &audio);
        p.debug_log = [this](const std::string& s) { log.push_back(s); };
        return p;
    }
};

TEST_F(Settings, FirstStartHasDefaultsAndWritesNothing) {
    // Leftover static values must be replaced by the defaults even when there is no file to read.
    Params::lang = 3;
    Params::s_vol = 0.1f;
    Params p = Make();
    p.Start();
    EXPECT_EQ(Params::lang, 0);
    EXPECT_FALSE(p.lang_selected);
    EXPECT_FLOAT_EQ(Params::s_vol, 0.5f);
    EXPECT_FLOAT_EQ(audio.music_volume, 0.5f);
    EXPECT_FALSE(files::Exists(dir / "params.xml"));
}

TEST_F(Settings, EverySetterWritesAllSixElementsInOrder) {
    Params p = Make();
    p.Set_lang(4);
    p.Set_s_vol(0.25f);
    p.Set_rate_asked(true);
    const std::string f = File();
    const char* order[] = {"<lang value=\"4\"", "<s_vol value=\"0.25\"", "<m_vol value=\"0.5\"",
                           "<local_save_warned value=\"False\"",
                           "<early_end_offered value=\"False\"", "<r_a value=\"True\""};
    // Each search starts where the previous element was found, so an element out of order fails
    // just like a missing one.
    size_t at = f.find("<GameSettings>");
    ASSERT_NE(at, std::string::npos);
    for (const char* e : order) {
        size_t next = f.find(e, at);
        EXPECT_NE(next, std::string::npos) << e << " in\n" << f;
        at = next;
    }
    // A restart reads them back; the rate flag stays set.
    Params::Reset_class_values();
    Params q = Make();
    q.Start();
    EXPECT_EQ(Params::lang, 4);
    EXPECT_TRUE(q.lang_selected);
    EXPECT_FLOAT_EQ(Params::s_vol, 0.25f);
    EXPECT_TRUE(Params::rate_asked);
    EXPECT_FLOAT_EQ(audio.button_volume, 0.25f);
}

TEST_F(Settings, BadElementResetsLanguageAndVolumesButLaterElementsStillCount) {
    Write("<GameSettings><lang value=\"2\"/><s_vol value=\"loud\"/><m_vol value=\"0.3\"/>"
          "<r_a value=\"TRUE\"/></GameSettings>");
    Params p = Make();
    p.Start();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "Load Error");
    // The bad volume undoes the language 2 already read and puts both volumes back to 0.5. Reading
    // then goes on, so the 0.3 that follows still takes effect.
    EXPECT_EQ(Params::lang, 0);
    EXPECT_FLOAT_EQ(Params::s_vol, 0.5f);
    EXPECT_FLOAT_EQ(Params::m_vol, 0.3f);
    EXPECT_TRUE(Params::rate_asked);  // bools read case-insensitively
    EXPECT_TRUE(p.lang_selected);     // the language element itself was read
}

TEST_F(Settings, NestedAndUnknownElementsByNameAlone) {
    // Neither the name of the root nor the depth of an element matters.
    Write("<Whatever><x><lang value=\"7\"/></x><other value=\"1\"/></Whatever>");
    Params p = Make();
    p.Start();
    EXPECT_EQ(Params::lang, 7);
    EXPECT_TRUE(log.empty());
}

TEST_F(Settings, DocumentThatIsNotXmlCountsAsNoFile) {
    // The root is never closed, so even the complete language element inside it is not used.
    Write("<GameSettings><lang value=\"5\"/>");
    Params::s_vol = 0.9f;
    Params p = Make();
    p.Start();
    EXPECT_EQ(Params::lang, 0);
    EXPECT_FALSE(p.lang_selected);
    EXPECT_FLOAT_EQ(Params::s_vol, 0.5f);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Settings, SceneParametersAreNeverWritten) {
    Params p = Make();
    p.Set_country(2);
    p.Set_bio(4);
    p.Set_name("Zed");
    p.Set_load_dat(true);
    // Unlike the four values set above, this one is saved. Finding it below also proves that a
    // file was written, so the absence checks do not pass on an empty text.
    p.Set_e_game_offer(true);
    const std::string f = File();
    EXPECT_EQ(f.find("Zed"), std::string::npos);
    EXPECT_EQ(f.find("country"), std::string::npos);
    EXPECT_NE(f.find("<early_end_offered value=\"True\""), std::string::npos);
}

TEST_F(Settings, NonFiniteVolumesAreRefusedLikeAnyBadValue) {
    // The last value is a plain number, but it is past the largest float, about 3.4e38, and is
    // refused like the others.
    for (const char* bad : {"NaN", "nan", "-nan", "Infinity", "-Infinity", "1e39"}) {
        SCOPED_TRACE(bad);
        log.clear();
        Params::Reset_class_values();
        Write(std::string("<GameSettings><lang value=\"2\"/><s_vol value=\"") + bad +
              "\"/><m_vol value=\"" + bad + "\"/></GameSettings>");
        Params p = Make();
        p.Start();
        // One line for each bad volume: the first failure does not stop the second from being read
        // and refused.
        EXPECT_EQ(log.size(), 2u);
        EXPECT_FLOAT_EQ(Params::s_vol, 0.5f);
        EXPECT_FLOAT_EQ(Params::m_vol, 0.5f);
        EXPECT_FLOAT_EQ(audio.music_volume, 0.5f);
    }
}
