// Putting texts and figures together in the loaded language: plural forms
// by each language's rule, patterns, labels and the date.
#include <gtest/gtest.h>

#include <string>

#include "platform/Number_format.h"
#include "text/Story_text.h"
#include "text/Text_manager.h"

namespace {

// A catalogue "loaded" in a language without a resource file: the entries a
// test needs are set by hand, the number marks follow the language.
struct In_language {
    Text_manager t;
    explicit In_language(int lang) {
        t.lang = lang;
        num::Use_language(Text_manager::lang_codes[size_t(lang)]);
    }
    ~In_language() { num::Use_language("EN"); }
};

enum Lang { EN = 0, RU = 1, DE = 2, FR = 4, ID = 5, PL = 7, PT = 8, TR = 9, UA = 10 };

}  // namespace

TEST(Text_composition, PluralFormFollowsEachLanguagesRule) {
    struct Case {
        int lang;
        int64_t n;
        int form;
    };
    const Case cases[] = {
        {EN, 1, 0},
        {EN, 0, 1},
        {EN, 2, 1},
        {EN, -1, 0},
        {DE, 1, 0},
        {DE, 21, 1},
        // French and Brazilian Portuguese: zero takes the singular.
        {FR, 0, 0},
        {FR, 1, 0},
        {FR, 2, 1},
        {PT, 0, 0},
        {PT, 2, 1},
        // Russian and Ukrainian: one, few, many by the last digits.
        {RU, 1, 0},
        {RU, 21, 0},
        {RU, 101, 0},
        {RU, 2, 1},
        {RU, 4, 1},
        {RU, 22, 1},
        {RU, 0, 2},
        {RU, 5, 2},
        {RU, 11, 2},
        {RU, 12, 2},
        {RU, 14, 2},
        {RU, 111, 2},
        {UA, 1, 0},
        {UA, 3, 1},
        {UA, 13, 2},
        // Polish: only 1 itself is singular.
        {PL, 1, 0},
        {PL, 21, 2},
        {PL, 2, 1},
        {PL, 24, 1},
        {PL, 12, 2},
        {PL, 0, 2},
        {PL, 102, 1},
        // A noun after a number keeps one form.
        {ID, 1, 0},
        {ID, 7, 0},
        {TR, 2, 0},
    };
    for (const Case& c : cases) {
        In_language l(c.lang);
        EXPECT_EQ(l.t.Plural(c.n), c.form)
            << Text_manager::lang_codes[size_t(c.lang)] << " " << c.n;
    }
    EXPECT_EQ(Text_manager::Plural_forms(EN), 2);
    EXPECT_EQ(Text_manager::Plural_forms(RU), 3);
    EXPECT_EQ(Text_manager::Plural_forms(TR), 1);
}

TEST(Text_composition, CountedTextsPickTheirFormAndShowTheFigureInTheLanguagesMarks) {
    In_language ru(RU);
    const std::string weeks = "{0} неделя|{0} недели|{0} недель";
    EXPECT_EQ(ru.t.Count(weeks, 1), "1 неделя");
    EXPECT_EQ(ru.t.Count(weeks, 3), "3 недели");
    EXPECT_EQ(ru.t.Count(weeks, 207), "207 недель");
    EXPECT_EQ(ru.t.Count(weeks, 1000), "1\u00A0000 недель");
    // Fewer forms than the rule: the last one serves the rest.
    EXPECT_EQ(ru.t.Count("{0} нед.", 5), "5 нед.");
    EXPECT_EQ(ru.t.Count("{0} неделя|{0} недели", 5), "5 недели");
    In_language en(EN);
    EXPECT_EQ(en.t.Count("{0} week|{0} weeks", 1), "1 week");
    EXPECT_EQ(en.t.Count("{0} week|{0} weeks", 0), "0 weeks");
    // The identity resource's text names no figure: it is appended.
    EXPECT_EQ(en.t.Count("n_weeks", 12), "n_weeks(12)");
}

TEST(Text_composition, PatternsLabelsAndJoins) {
    In_language en(EN);
    const Text_manager& t = en.t;
    EXPECT_EQ(t.Format("{1} karşılığında {0}", {"10", "2,300"}), "2,300 karşılığında 10");
    EXPECT_EQ(t.Format("Buy {0} for {1}?", {"10", "2,300"}), "Buy 10 for 2,300?");
    EXPECT_EQ(t.Format("{0} and {5}", {"a"}), "a and ");  // no such figure: nothing
    EXPECT_EQ(t.Format("{x} {0}", {"a"}), "{x} a");
    EXPECT_EQ(t.Format("buy_q_txt", {"10", "2,300"}), "buy_q_txt(10; 2,300)");
    EXPECT_EQ(t.Labelled("Living costs", "350"), "Living costs: 350");
    EXPECT_EQ(t.Colon("Strategy"), "Strategy:");
    EXPECT_EQ(t.At_least("Renown", "20"), "Renown \u2265 20");
    EXPECT_EQ(Text_manager::Join("Your company ", " Acme"), "Your company Acme");
    EXPECT_EQ(Text_manager::Join("your_bus", "Acme"), "your_bus Acme");
    In_language fr(FR);
    EXPECT_EQ(fr.t.Labelled("Prix", "5"), "Prix\u00A0: 5");
    EXPECT_EQ(fr.t.Colon("Stratégie"), "Stratégie\u00A0:");
}

TEST(Text_composition, TheDateInEachLanguagesOrder) {
    struct Case {
        int lang;
        const char* pattern;
        const char* month;
        const char* want;
    };
    const Case cases[] = {
        {EN, "Week {0}, {1} {2}", "January", "Week 4, January 2025"},
        {RU, "{1} {2}, неделя {0}", "Январь", "Январь 2025, неделя 4"},
        {TR, "{1} {2}, {0}. hafta", "Ocak", "Ocak 2025, 4. hafta"},
    };
    for (const Case& c : cases) {
        In_language l(c.lang);
        l.t.date_txt = c.pattern;
        l.t.months[0] = c.month;
        // The year is a calendar figure: never grouped, whatever the marks.
        EXPECT_EQ(l.t.Date(4, 0, 2025), c.want);
    }
    In_language en(EN);
    en.t.date_txt = "Week {0}, {1} {2}";
    en.t.months[11] = "December";
    EXPECT_EQ(en.t.Date(1, 99, 2030), "Week 1, December 2030");  // a damaged month stays in range
}

// The hall of fame keeps the day a life was played as YYYY-MM-DD and shows
// it the language's way; a text of another form is shown as it stands.
TEST(Text_composition, TheDayALifeWasPlayedInEachLanguagesForm) {
    struct Case {
        const char* pattern;
        const char* kept;
        const char* want;
    };
    const Case cases[] = {
        {"{1}/{0}/{2}", "2027-01-04", "01/04/2027"},
        {"{0}.{1}.{2}", "2027-01-04", "04.01.2027"},
        {"{0}/{1}/{2}", "1999-12-31", "31/12/1999"},
        {"{0}.{1}.{2}", "2027-1-4", "2027-1-4"},
        {"{0}.{1}.{2}", "2027-13-04", "2027-13-04"},
        {"{0}.{1}.{2}", "2027-01-04T10", "2027-01-04T10"},
        {"fame_day", "2027-01-04", "2027-01-04"},  // the identity resource names no place
    };
    for (const Case& c : cases) {
        Story_text t;
        t.fame_day = c.pattern;
        EXPECT_EQ(t.Day(c.kept), c.want) << c.pattern << " " << c.kept;
    }
}
