// Room numbers that begin with a letter, rural grid addresses and facility kinds made of kinds, printed in the narrow
// rooms of the pages: whole, broken where a reader breaks; cut, each line ending where a reader may stop.

#include "tests/print/text_rooms.h"
#include "tests/support/fixture.h"
#include "text/japanese_text.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace hz::test {
namespace {

class MarksGridsAndKindsInRooms : public HzTest {};

// The texts with "|" at each place a reader accepts a line's end: an address with a room number that begins with a
// letter, rural addresses on a grid, and names with facility kinds made of kinds, in each family of the list.
constexpr const char16_t *texts[] = {
    u"東京都|港区|芝浦|一丁目|１番１号 |ワールド|タワー|サウス|＃Ａ１２０５",
    u"神奈川県|横浜市|港北区|新横浜|二丁目|１００番地|新横浜|第２ビル |#B201",
    u"北海道|空知郡|上富良野町|東４線|北２７号 |ひかり|ビル|２階",
    u"北海道|上川郡|東神楽町|東１線|１０号　|東神楽|ビル",
    u"みなと|看護|小規模|多機能型|居宅介護|事業所|ひかりの家",
    u"みなと|地域密着型|特別養護|老人ホーム|みどりの里",
    u"みなと|福祉型|障害児|入所施設|さくら",
    u"みなと|地域小規模|児童養護|施設|ひまわり",
    u"みなと|幼保連携型|認定|こども園|ひかり学園",
};

const Room rooms[] = {shareholderAddress, narrowNameRooms[0], narrowNameRooms[1], narrowNameRooms[2]};

// Whole in the narrow rooms, each of them on one line, or on two broken where a reader breaks: never after a bare
// mark (「…サウス＃」), inside a grid's number, or inside a kind between its joints (「…看護小規模多」).
TEST_F(MarksGridsAndKindsInRooms, WholeTextsBreakWhereAReaderBreaks) {
    std::vector<std::u16string> named;
    for (const char16_t *t : texts)
        named.push_back(std::u16string(t).starts_with(u"みなと|") ? u"社会福祉法人|" + std::u16string(t) : t);
    std::vector<const char16_t *> whole;
    for (const std::u16string &t : named)
        whole.push_back(t.c_str());
    EXPECT_GT(expectBrokenWhereMarked(rooms, whole), 0);
}

// With a long tail of loanwords, too long for the rooms however they break: every line of the cut text ends at the
// last place before the room's edge where a reader may stop, and the 印刷 box names the text.
TEST_F(MarksGridsAndKindsInRooms, EveryLineOfACutTextEndsWhereAReaderMayStop) {
    std::vector<std::u16string> withTail;
    for (const char16_t *t : texts)
        withTail.push_back(std::u16string(t) + u"|エンジニアリング|コンサルタンツ|インターナショナル|ホールディングス");
    std::vector<const char16_t *> cut;
    for (const std::u16string &t : withTail)
        cut.push_back(t.c_str());
    forEachSetting(
        rooms, cut,
        [&](const Room &room, const QString &text, const std::vector<qsizetype> &allowed, const PrintJobLog &) {
            const std::vector<ShownBox> boxes = std::exchange(svc.boxes, {});
            expectEachLineEndsWhereAReaderStops(text, allowed, printedIn(room, text));
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_TRUE(boxes[0].prompt.contains(QStringLiteral("%1：「%2…」").arg(room.page, text.left(30))))
                << boxes[0].prompt.toStdString();
        });
}

// A text no reader's break fits even at 6 pt prints whole, broken inside the kind between two words of the dictionary
// (幼保|連携型 at 6.1 pt) rather than inside a word (幼保連|携型), which would print it a little larger.
TEST_F(MarksGridsAndKindsInRooms, WhereNoReadersBreakFitsAKindBreaksBetweenWordsBeforeInsideOne) {
    const QString text = QStringLiteral("ひかりのもりさくらんぼえん幼保連携型認定こども園みなとみらいのき");
    const PrintedText printed = printedIn(shareholderName, text);
    ASSERT_EQ(printed.lines.size(), 2u);
    EXPECT_EQ(printed.lines[0].text + printed.lines[1].text, text);
    EXPECT_EQ(printed.lines[0].text, QStringLiteral("ひかりのもりさくらんぼえん幼保"));
    EXPECT_TRUE(svc.boxes.empty());
}

} // namespace
} // namespace hz::test
