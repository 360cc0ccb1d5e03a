#include "text/text_parts.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace hz::test {
namespace {

// The spans of s, each as it reads, one blank between them.
std::string spansOf(const QString &s, const std::vector<Span> &spans) {
    QStringList out;
    for (const Span &span : spans)
        out.push_back(s.mid(span.start, span.end - span.start));
    return out.join(u' ').toStdString();
}

// The names of PartKind, in its order.
constexpr const char *kindNames[] = {"prefecture", "municipality", "oaza",      "town", "street", "crossing", "choume",
                                     "lot",        "building",     "legalForm", "name", "branch", "facility"};

// The parts of s as "kind:text", one after another.
std::string described(const QString &s) {
    std::string out;
    for (const Part &p : readParts(s).parts)
        out += std::string(out.empty() ? "" : " ") + kindNames[int(p.kind)] + ":" +
               s.mid(p.span.start, p.span.end - p.span.start).toStdString();
    return out;
}

// What each part of a name or an address is: a place name whatever it holds (a number with 番, a unit character), a
// Kyoto street apart from the street it crosses, the numbers that end a town, and what follows them.
TEST(TextParts, TheReaderSaysWhatEachPartIs) {
    const struct {
        const char16_t *text;
        const char *parts;
    } cases[] = {
        {u"京都府京都市下京区烏丸通七条下る東塩小路町７２１番地の１",
         "prefecture:京都府 municipality:京都市 municipality:下京区 street:烏丸通 crossing:七条下る town:東塩小路町 "
         "lot:７２１番地の１"},
        {u"東京都港区麻布十番二丁目３番４号",
         "prefecture:東京都 municipality:港区 town:麻布十番 choume:二丁目 lot:３番４号"},
        {u"宮城県仙台市青葉区一番町四丁目１番１号仙台ビル２階",
         "prefecture:宮城県 municipality:仙台市 municipality:青葉区 town:一番町 choume:四丁目 lot:１番１号 "
         "building:仙台ビル２階"},
        {u"茨城県つくば市大字上横場２５０２", "prefecture:茨城県 municipality:つくば市 oaza:大字上横場 lot:２５０２"},
        {u"長野県北佐久郡軽井沢町大字軽井沢１３２３番地",
         "prefecture:長野県 municipality:北佐久郡 municipality:軽井沢町 oaza:大字軽井沢 lot:１３２３番地"},
        {u"東京都　千代田区丸の内２－７－３", "prefecture:東京都　 municipality:千代田区 town:丸の内 lot:２－７－３"},
        {u"丸の内二丁目七番三号東京ビルディング", "town:丸の内 choume:二丁目 lot:七番三号 building:東京ビルディング"},
        {u"ＡＢＣホールディングス株式会社北海道支店",
         "name:ＡＢＣホールディングス legalForm:株式会社 branch:北海道支店"},
        {u"株式会社　みなと商事", "legalForm:株式会社　 name:みなと商事"},
        {u"医療法人財団順和会山王病院附属クリニック",
         "legalForm:医療法人財団 name:順和会 facility:山王病院附属クリニック"},
        {u"社会福祉法人大阪府社会福祉協議会", "legalForm:社会福祉法人 name:大阪府社会福祉協議会"},
        {u"株式会社日本会計センター", "legalForm:株式会社 name:日本会計センター"},
        // After a city, a place whose name begins with 市 or 郡 is the town, not the rest of the city's name.
        {u"鹿児島県鹿児島市郡元一丁目２１番３５号",
         "prefecture:鹿児島県 municipality:鹿児島市 town:郡元 choume:一丁目 lot:２１番３５号"},
        {u"奈良県高市郡明日香村大字岡５５番地",
         "prefecture:奈良県 municipality:高市郡 municipality:明日香村 oaza:大字岡 lot:５５番地"},
        {u"山梨県南都留郡富士河口湖町船津１２３４の５",
         "prefecture:山梨県 municipality:南都留郡 municipality:富士河口湖町 town:船津 lot:１２３４の５"},
        // A Sapporo address: the town is the street of its grid, the 丁目 with its direction.
        {u"北海道札幌市中央区北１条西７丁目１番地６",
         "prefecture:北海道 municipality:札幌市 municipality:中央区 town:北１条 choume:西７丁目 lot:１番地６"},
        {u"北海道帯広市西２条南９丁目１番地",
         "prefecture:北海道 municipality:帯広市 town:西２条 choume:南９丁目 lot:１番地"},
        {u"北海道旭川市４条通８丁目", "prefecture:北海道 municipality:旭川市 town:４条通 choume:８丁目"},
        {u"東京都民銀行", ""},
        {u"第３回定時総会", ""},
        // A form as a name's reading spells it.
        {u"カブシキガイシャトウキョウキャビネット", "legalForm:カブシキガイシャ name:トウキョウキャビネット"},
        {u"ミナトショウジユウゲンガイシャ", "name:ミナトショウジ legalForm:ユウゲンガイシャ"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(described(QString::fromUtf16(c.text)), c.parts);
}

// A number with its 第 and its counter reads as one, and so does a lot number; the numerals after 番 belong to the next
// 丁目 where one follows.
TEST(TextParts, NumbersReadWithTheirCounters) {
    const struct {
        const char16_t *text;
        const char *numbers;
    } cases[] = {
        {u"第３回定時総会", "第３回"},
        {u"東京ビル二十一階", "二十一階"},
        {u"麻布十番二丁目", "十番 二丁目"},
        {u"二丁目七番三号", "二丁目 七番三号"},
        {u"六番地一幕張ビル", "六番地一"},
        {u"博多駅前２－１－１", "２－１－１"},
        {u"船津１２３４の５", "１２３４の５"},
        {u"第３の２", "第３ ２"},
        // A number in digits ends where a kanji numeral begins the name after it.
        {u"六本木６-１０-１六本木ヒルズ", "六 ６-１０-１ 六"},
        // 条 and 線 count the streets of a grid; a direction before such a number, or before the 丁目 after it, is
        // its own.
        {u"中央区北１条西７丁目１番地６", "北１条 西７丁目 １番地６"},
        {u"北区北八条西五丁目", "北八条 西五丁目"},
        {u"帯広市西２条南９丁目", "西２条 南９丁目"},
        {u"東神楽町東１線１０号", "東１線 １０号"},
        {u"下京区烏丸通七条下る", "七条"},
        {u"法第３条", "第３条"},
        // Not a direction of a grid: 東 before a 丁目 of no 条.
        {u"台東区東上野三丁目", "三丁目"},
        // A room's mark reads with its number.
        {u"新横浜第２ビル　＃３０１", "第２ ＃３０１"},
        {u"ビル #12", "#12"},
        {u"ビル №５", "№５"},
        {u"ビル No.301号室", "No.301号"},
        {u"Ｎｏ．３倉庫", "Ｎｏ．３"},
        {u"ビル No 3", "No 3"},
        {u"Piano 3", "3"},
    };
    for (const auto &c : cases) {
        const QString s = QString::fromUtf16(c.text);
        EXPECT_EQ(spansOf(s, readParts(s).numbers), c.numbers);
    }
}

// The words of a katakana run: listed loanwords, the words the dictionary knows in what they leave and what it does not
// know between those; a run ends where a part does.
TEST(TextParts, AKatakanaRunReadsAsItsWords) {
    const struct {
        const char16_t *text;
        const char *words;
    } cases[] = {
        {u"キャビネットワークスジャパン", "キャビネット ワークス ジャパン"},
        {u"マグネットファスナーガスケットシーリング", "マグネット ファスナー ガスケット シーリング"},
        {u"カブシキガイシャトウキョウキャビネット", "カブシキガイシャ トウキョウ キャビネット"},
        {u"キギョウクミアイランドマーク", "キギョウクミアイ ランドマーク"},
        {u"グループホームズ", "グループホームズ"},
        // A branch spelt in katakana ends the run as a word of its own (新横浜|支店).
        {u"シンヨコハマシテン", "シンヨコハマ シテン"},
        {u"オオサカエイギョウショ", "オオサカ エイギョウショ"},
        {u"シテン", "シテン"},
    };
    for (const auto &c : cases) {
        const QString s = QString::fromUtf16(c.text);
        EXPECT_EQ(spansOf(s, readParts(s).katakanaWords), c.words);
    }
}

// The prefecture an address is in, by its code: the prefecture it begins with, else the city it begins with. Read
// from the start only, and only as a whole name: a city whose name holds another's (北広島市, 東松山市), a place that
// begins as a prefecture does without being it (愛知郡, 大阪狭山市, 津島市) and a ward of no seat say nothing.
TEST(TextParts, TheAddressNamesItsPrefecture) {
    const struct {
        const char16_t *address;
        int code;
    } cases[] = {
        {u"北海道札幌市中央区北一条西二丁目", 1},
        {u"東京都千代田区丸の内二丁目７番３号", 13},
        {u"神奈川県川崎市川崎区宮本町１番地", 14},
        {u"京都府宇治市宇治琵琶３３番地", 26},
        {u"大阪府堺市堺区南瓦町３番１号", 27},
        {u"和歌山県田辺市新屋敷町１番地", 30},
        {u"鹿児島県鹿屋市共栄町２０番１号", 46},
        {u"沖縄県沖縄市仲宗根町２６番１号", 47},
        {u"静岡市葵区追手町５番１号", 22},
        {u"福岡市中央区天神一丁目８番１号", 40},
        {u"京都市中京区寺町通御池上る", 26},
        {u"栃木市万町９番２５号", 9},
        {u"札幌市中央区北一条西二丁目", 1},
        {u"仙台市青葉区国分町三丁目７番１号", 4},
        {u"さいたま市浦和区常盤六丁目４番４号", 11},
        {u"横浜市中区港町１丁目１番地", 14},
        {u"名古屋市中区三の丸三丁目１番１号", 23},
        {u"浜松市中区元城町１０３番地の２", 22},
        {u"神戸市中央区加納町６丁目５番１号", 28},
        {u"北九州市小倉北区城内１番１号", 40},
        {u"津市西丸之内２３番１号", 24},
        {u"大津市御陵町３番１号", 25},
        {u"那覇市泉崎一丁目１番１号", 47},
        {u"新宿区西新宿二丁目８番１号", 13},
        {u"　愛知県名古屋市中村区名駅１－１－４", 23},
        {u"北広島市中央６丁目２番地", 0},
        {u"東松山市松葉町一丁目２番３号", 0},
        {u"愛知郡東郷町大字春木字羽根穴１番地", 0},
        {u"大阪狭山市狭山一丁目２３８４番地の１", 0},
        {u"津島市立込町２丁目２１番地", 0},
        {u"千代田区丸の内二丁目７番３号", 0},
        {u"栄三丁目１５番２７号", 0},
        {u"", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(prefectureCode(QString::fromUtf16(c.address)), c.code) << QString::fromUtf16(c.address).toStdString();
}

} // namespace
} // namespace hz::test
