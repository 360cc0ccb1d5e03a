// Every text the filer typed, in every room of every page, keeps its ink at least 0.2 mm from every rule of the form
// the page draws: its own lines, and over a form the boxes of the guide sheet it prints over. Each room is filled with
// texts of growing length, from a few characters on one line at the page's size to texts on two lines and texts cut
// to what the room holds. Over a scan of the form the user supplies, whose rules the program does not know, a short
// text prints at its place in the layout, at the page's size.

#include "print/fonts.h"
#include "print/page_images.h"
#include "print/pages.h"
#include "tests/print/page_checks.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace hz::test {
namespace {

// Long texts of each kind a filer types; every room gets the start of its kind's text, cut at each length tried.
const QString companyName =
    QStringLiteral("株式会社東日本総合不動産コンサルティングＡＮＤマネジメント（関東甲信越営業本部"
                   "第一営業第二課）みなとみらい支店");
const QString nameReading = QStringLiteral(
    "カブシキガイシャヒガシニホンソウゴウフドウサンコンサルティングアンドマネジメントカントウコウシンエツ");
const QString address =
    QStringLiteral("大阪府大阪市北区梅田一丁目１３番１号大阪梅田ツインタワーズ・サウス３５階南館３５０１号室（東側）");
const QString otherAddress =
    QStringLiteral("東京都千代田区神田小川町三丁目２８番地５ 神田小川町第２ビル本館１０階みなとみらい総合事務所");
const QString personName = QStringLiteral("勅使河原　左衛門三郎太郎兵衛之助長谷川多恵子");
const QString telephone = QStringLiteral("052-123-4567（代表）内線1234 FAX 052-123-4568");
const QString digits = QStringLiteral("123456789012345678901234567890");
const QString place = QStringLiteral("名古屋中村千種熱田昭和瑞穂港南みなとみらい新都心");
const QString bank = QStringLiteral("東日本第一中央信用金庫協同組合連合会名古屋駅前中央支店");
const QString prose = QStringLiteral(
    "役員給与の損金不算入額（使用人兼務役員分）及び交際費等の損金不算入額並びに減価償却超過額の当期認容額");

const int lengths[] = {1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 18, 21, 24, 28, 32, 36, 41, 46, 52, 60, 75, 90, 110};

// Every text of the print data, each cut to length characters of its kind.
PrintData filledTo(int length) {
    PrintData d;
    d.companyNumbers = {0, 1001, 2147483647, 30, 4, 1, 31, 3, 31, 31, 5, 28};
    // The pool over again, so that the longest fill the widest rooms on one line at 6 pt.
    const auto cut = [length](const QString &pool) { return pool.repeated(8).left(length); };
    d.companyTexts = {QString(),        cut(nameReading),  cut(companyName), cut(address),
                      cut(nameReading), cut(otherAddress), cut(prose),       cut(place),
                      cut(telephone),   cut(personName),   cut(personName)};
    d.accountantTexts = {QString(), cut(personName), cut(telephone), cut(otherAddress), cut(digits), cut(place)};
    d.refundBankTexts = {QString(), cut(bank), cut(bank), cut(digits), cut(place), QString(), cut(digits), cut(place)};
    d.specialFieldTexts = {QString(), cut(place), cut(place)};
    d.sched2Texts[1] = QStringLiteral("同族会社");
    for (int r = 1; r <= 6; ++r) {
        d.sched2Texts[4 * r - 2] = cut(digits);
        d.sched2Texts[4 * r - 1] = cut(r % 2 ? address : otherAddress);
        d.sched2Texts[4 * r] = cut(r % 2 ? companyName : personName);
        d.sched2Texts[4 * r + 1] = cut(prose);
    }
    for (int k = 1; k <= 4; ++k) {
        d.schedule4RowNames[k] = cut(prose);
        d.schedule5_2Part2RowNames[k] = cut(prose);
    }
    for (std::size_t k = 1; k < d.schedule5_1RowNames.size(); ++k)
        d.schedule5_1RowNames[k] = cut(prose);
    d.capitalRowNames = {QString(), cut(prose), cut(prose)};
    d.schedule6Texts = {QString(), cut(companyName), cut(companyName)};
    return d;
}

QRectF roomOf(const GuidePlace &p) {
    return QRectF(QPointF(p.box->left, p.box->top), QPointF(p.box->right, p.box->bottom));
}

// The texts each room printed: those that are part of its text and whose ink lies inside it.
std::map<const GuidePlace *, std::vector<PrintOp>> textsByRoom(const std::vector<GuidePlace> &places,
                                                               const PrintJobLog &log) {
    std::map<const GuidePlace *, std::vector<PrintOp>> out;
    for (const PrintOp &t : log.texts()) {
        const QRectF ink = inkRect(t);
        if (ink.isEmpty())
            continue;
        const auto room = std::find_if(places.begin(), places.end(), [&](const GuidePlace &p) {
            return p.box && p.text.contains(t.text) && roomOf(p).adjusted(-0.01, -0.01, 0.01, 0.01).contains(ink);
        });
        if (room != places.end())
            out[&*room].push_back(t);
    }
    return out;
}

// Prints every page that overForm says at each length, over its guide sheet where it has a picture, and adds a
// failure for every text whose ink comes within ruleClearance of the middle of a rule, or within strokeClearance of
// its stroke; and for a room that never printed its text on one line, or never on two where it holds two lines at the
// smallest size.
void expectInkClearOfRules(bool overForm) {
    for (const PageSpec &entry : pageSpecs()) {
        if ((entry.picture != 0) != overForm)
            continue;
        const QString caption = QString::fromUtf16(entry.caption);
        SCOPED_TRACE(caption.toStdString());
        const std::vector<Rule> guide = guideRules(entry);
        // What each room printed, by its top-left corner.
        struct Seen {
            bool oneLine = false;
            bool twoLines = false;
            bool holdsTwo = false;
        };
        std::map<std::pair<double, double>, Seen> seen;
        for (const int length : lengths) {
            PrintJobLog log;
            const std::vector<GuidePlace> places = recordWithPlaces(entry, filledTo(length), log, true);
            std::vector<Rule> rules = guide;
            addPageRules(rules, log);
            for (const auto &[room, texts] : textsByRoom(places, log)) {
                // A column down a margin prints a character a text: it stands on one line across.
                const bool twoLines = texts.size() == 2 && !texts.front().vertical;
                Seen &s = seen[{room->box->left, room->box->top}];
                (twoLines ? s.twoLines : s.oneLine) = true;
                // The longest text, too long for one line at 6 pt, takes two wherever the room is high enough.
                if (length == lengths[std::size(lengths) - 1] && !texts.front().vertical) {
                    const QFont smallest = printFont(texts.front().font, smallestPoints);
                    s.holdsTwo = roomOf(*room).height() >=
                                 smallestPoints * mmPerPoint + textInkMm(smallest, room->text).height();
                }
                for (const PrintOp &t : texts) {
                    const QRectF ink = inkRect(t);
                    if (const auto touch = ruleTooNear(ink, rules))
                        ADD_FAILURE() << "room " << describeRect(roomOf(*room)).toStdString() << ", "
                                      << (twoLines ? "two lines" : "one line") << ": 「" << t.text.toStdString()
                                      << "」 " << t.size << " pt at (" << t.x << ", " << t.y << "), ink "
                                      << describeRect(ink).toStdString() << ", is " << touch->fromMiddle
                                      << " mm from the middle of the rule "
                                      << describeRect(touch->rule.middle).toStdString();
                }
            }
        }
        for (const auto &[corner, s] : seen) {
            EXPECT_TRUE(s.oneLine) << "the room at (" << corner.first << ", " << corner.second << ")";
            EXPECT_TRUE(s.twoLines || !s.holdsTwo) << "the room at (" << corner.first << ", " << corner.second << ")";
        }
    }
}

class InkClearOfRules : public HzTest {};

TEST_F(InkClearOfRules, OnThePagesThatDrawTheirOwnRules) { expectInkClearOfRules(false); }

TEST_F(InkClearOfRules, OverTheProgramsDrawingOfEveryForm) { expectInkClearOfRules(true); }

TEST_F(InkClearOfRules, OverAScanOfTheFormEveryShortTextPrintsAtItsPlaceAtThePagesSize) {
    for (const PageSpec &entry : pageSpecs()) {
        if (entry.picture == 0)
            continue;
        const QString caption = QString::fromUtf16(entry.caption);
        SCOPED_TRACE(caption.toStdString());
        placeBlankScan(entry.picture);
        for (const int length : {2, 3}) {
            PrintJobLog job;
            const std::vector<GuidePlace> places = recordWithPlaces(entry, filledTo(length), job, true);
            const std::vector<PrintOp> printed = job.texts();
            for (const GuidePlace &p : places) {
                if (!p.box || p.text.isEmpty())
                    continue;
                SCOPED_TRACE(p.text.toStdString());
                // The text whole at the page's size; or a column down a margin, its first character at the
                // column's first place (at the size of the places' pitch).
                const auto atPlace = [&](const PrintOp &t) {
                    if (std::abs(t.y - p.y) > 1e-9)
                        return false;
                    return t.vertical ? p.text.startsWith(t.text)
                                      : t.text == p.text && std::abs(t.x - p.x) < 1e-9 && t.size == p.size;
                };
                EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), atPlace))
                    << "not at (" << p.x << ", " << p.y << ") in " << p.size << " pt";
            }
        }
    }
}

} // namespace
} // namespace hz::test
