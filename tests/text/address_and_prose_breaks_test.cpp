// Where a rural grid address, a facility kind made of kinds and the program's sentences with a prefix or a form's name
// break, and where a text cut inside them ends.

#include "tests/text/marked_text.h"
#include "text/facilities.h"
#include "text/japanese_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace hz::test {
namespace {

// A rural Hokkaido address numbers its grid with 線 and 号 after a direction: the line reads as the town, the number
// along it as the lot number, and a building after them, as a city address reads (…町‖東４線‖北２７号‖ビル); an
// ordinal with its noun (第１原野) stays whole.
TEST(RuralAddresses, AGridsLineAndNumberBreakAsATownAndItsLotNumber) {
    const MarkedText cases[] = {
        {"line and number", u"北海道‖空知郡‖上富良野町‖東４線‖北２７号"},
        {"with a building", u"北海道‖空知郡‖上富良野町‖東４線‖北２７号 ‖ひかり|ビル|２階"},
        {"a number without its direction", u"北海道‖上川郡‖東神楽町‖東１線‖１０号　‖東神楽|ビル"},
        {"a line alone", u"北海道‖上川郡‖東神楽町‖東１線"},
        {"after 字", u"北海道‖河東郡‖音更町‖字音更西２線‖２７番地"},
        {"an ordinal with its noun", u"北海道‖河西郡‖芽室町‖第１原野‖３８番地"},
        {"a city's grid", u"北海道‖札幌市‖中央区‖北１条|西７丁目‖１番地６"},
    };
    expectMarked(cases);
    const QString kamifurano = QStringLiteral("北海道空知郡上富良野町東４線北２７号 ひかりビル２階");
    EXPECT_EQ(cutEnd(kamifurano, QStringLiteral("東４")), "北海道空知郡上富良野町");
    EXPECT_EQ(cutEnd(kamifurano, QStringLiteral("北２")), "北海道空知郡上富良野町東４線");
    EXPECT_EQ(cutEnd(kamifurano, QStringLiteral("ひか")), "北海道空知郡上富良野町東４線北２７号 ");
    const QString memuro = QStringLiteral("北海道河西郡芽室町第１原野３８番地");
    EXPECT_EQ(cutEnd(memuro, QStringLiteral("第１原")), "北海道河西郡芽室町");
}

// A kind made of kinds breaks at the joints of every kind it is made of, in each family of the list: the elderly's,
// the disabled's, children's and medical care.
TEST(FacilityKinds, AKindMadeOfKindsBreaksAtEachOfItsJoints) {
    const MarkedText cases[] = {
        {"the elderly", u"社会福祉法人‖ひかり会‖看護/小規模/多機能型/居宅介護/事業所|ひかりの家"},
        {"the elderly", u"社会福祉法人‖若竹会‖地域密着型/特別養護/老人ホーム|みどりの里"},
        {"the disabled", u"社会福祉法人‖若竹会‖福祉型/障害児/入所施設|さくら"},
        {"children", u"社会福祉法人‖若竹会‖幼保連携型/認定/こども園|ひかり学園"},
        {"children", u"社会福祉法人‖みどり会‖地域小規模/児童養護/施設|ひまわり"},
        {"medical care", u"医療法人‖さくら会‖歯科/医院|みなと"},
    };
    expectMarked(cases);
    // Over the whole list: where a kind stands inside another between two of its joints or its ends, each of its
    // joints is the other's too.
    const auto has = [](std::span<const qsizetype> joints, qsizetype k) {
        return std::find(joints.begin(), joints.end(), k) != joints.end();
    };
    for (const std::u16string_view outer : facilityKinds()) {
        const std::span<const qsizetype> joints = facilityJoints(outer);
        const auto edge = [&](qsizetype k) { return k == 0 || k == qsizetype(outer.size()) || has(joints, k); };
        for (const std::u16string_view inner : facilityKinds()) {
            if (inner == outer)
                continue;
            for (auto at = outer.find(inner); at != std::u16string_view::npos; at = outer.find(inner, at + 1)) {
                const auto from = qsizetype(at);
                if (!edge(from) || !edge(from + qsizetype(inner.size())))
                    continue;
                for (const qsizetype joint : facilityJoints(inner))
                    EXPECT_TRUE(has(joints, from + joint))
                        << QString::fromUtf16(outer.data(), qsizetype(outer.size())).toStdString() << " at "
                        << from + joint;
            }
        }
    }
}

// Between a kind's joints, where nothing else fits, a break between two words of the dictionary comes before one
// inside a word: 幼保|連携型 before 幼保連|携型.
TEST(FacilityKinds, BetweenItsJointsAKindBreaksBetweenWordsBeforeInsideOne) {
    const struct {
        const char16_t *text;
        qsizetype betweenWords;
        qsizetype insideAWord;
    } cases[] = {
        {u"幼保連携型認定こども園", 2, 3},
        {u"地域小規模児童養護施設", 2, 3},
        {u"特別養護老人ホーム", 2, 1},
    };
    for (const auto &c : cases) {
        const QString s = QString::fromUtf16(c.text);
        SCOPED_TRACE(s.toStdString());
        const std::vector<BreakPlace> places = breakPlaces(s);
        EXPECT_EQ(places[std::size_t(c.betweenWords)], BreakPlace::InsideWord);
        EXPECT_EQ(places[std::size_t(c.insideAWord)], BreakPlace::Anywhere);
        EXPECT_EQ(readersEnd(places, 0, c.betweenWords + 1), c.betweenWords);
    }
}

// In the program's sentences a prefix goes with the noun it counts or qualifies, and a form's name is one word
// ("^" where no line may end, "|" where one may): never 「…ため、各」/「都道府県の行を…」 nor 「…、別表」/「七を…」.
TEST(ProsePrefixesAndForms, APrefixStaysWithItsNounAndAFormsNameIsOneWord) {
    const char16_t *const cases[] = {
        // A prefix, after a comma, a particle or at the sentence's start.
        u"読み取れない|ため、|各^都道府県の|行を|空けて|印刷しました。",
        u"別表の|各^行を|入力してください。",
        u"当^事業|年度の|全^項目を|確認してください。",
        u"当期の|別^表^一^を|同^様式で|印刷しました。",
        // A form's name: 別表 with its number, brackets and の, a 様式 with its number.
        u"書き換えた|ため、|別^表^七^を|作り直しました。",
        u"別^表^五^（^一^）^の|各^行を",
        u"別^表^四^の^四^と|別^表^五^（^二^）^の^２^を|印刷しました。",
        u"ため、|第^九^号^の^二^様^式^の|都道府県の|行を",
        u"本書式の|第^六^号^様^式|別^表^九^を|印刷します。",
        u"別^表^十^(^二^)^と|第^二^十^号^様^式^を|印刷します。",
    };
    expectProseMarked(cases);
}

} // namespace
} // namespace hz::test
