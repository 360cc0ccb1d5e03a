#include "print/fonts.h"
#include "print/pages.h"
#include "tests/print/page_checks.h"
#include "tests/print/text_rooms.h"
#include "tests/support/fixture.h"
#include "tests/support/print_support.h"
#include "text/japanese_text.h"
#include "text/loanwords.h"
#include "text/text_parts.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <span>
#include <utility>

namespace hz::test {
namespace {

class JapaneseTextInBoxes : public HzTest {};

// Addresses and names, each with "|" where a reader may see it broken, in rooms of half and of three quarters of its
// width at 11 pt: two lines at one size, broken at one of those places; where a first line is given, broken there
// (the whole text: one line).
TEST_F(JapaneseTextInBoxes, TextsBreakWhereAReaderReadsTwoWordsInRoomsOfTwoWidths) {
    const struct {
        const char16_t *text;
        const char16_t *first[2] = {nullptr, nullptr}; // in the narrower room, in the wider one
    } cases[] = {
        {u"社会福祉法人|ちゅーりっぷ|保育園", {u"社会福祉法人", u"社会福祉法人"}},
        {u"有限会社|しょーとけーき|工房|きょうと"},
        {u"神奈川県|川崎市|幸区|堀川町|五八〇番地"},
        {u"幸区|堀川町|五八〇番地|川崎|ビル"},
        {u"静岡県|浜松市|中区|板屋町|一一一番地|浜松|アクトタワー"},
        {u"中央区|港島中町|六丁目|神戸|商工|会議所"},
        {u"静岡県|浜松市|中区|板屋町|一一一番地"},
        {u"兵庫県|神戸市|中央区|港島中町|六丁目"},
        {u"埼玉県|さいたま市|大宮区|桜木町|一丁目"},
        {u"減価|償却|資産の|償却|超過額|（器具|及び|備品）"},
        {u"株式会社|北陸|地域|産業|活性化|機構"},
        {u"貸倒|引当金|繰入|限度|超過額"},
        {u"役員|給与の|損金|不算入額"},
        // A katakana run breaks between its words where that prints the text a fifth larger than keeping it whole:
        // in the narrower room; in the wider one the whole run prints less than a fifth smaller.
        {u"株式会社|ヤマダデンキ|コンサルティング|サービス", {u"株式会社ヤマダデンキ", u"株式会社"}},
        {u"コンサルティング|パートナーズ|ジャパン", {u"コンサルティング", u"コンサルティング"}},
        {u"パナソニック|ホールディングス"},
        // A word that fits at no size on one line breaks inside, where a line may begin: 「しょーと」 or
        // 「コンピュー」, never a line that begins with ー.
        {u"しょーと|けーき", {u"しょーと", u"しょーとけーき"}},
        {u"コンピュー|ター", {u"コンピュー", u"コンピューター"}},
        // A facility's kind at its joint, two titles joined by 兼, a street of a grid with its direction, a prefix,
        // 駅前 and a branch spelt in half-width katakana.
        {u"幼保連携型|認定こども園"},
        {u"小規模多機能型|居宅介護"},
        {u"地域小規模|児童養護施設"},
        {u"特別養護|老人ホーム"},
        {u"代表|取締役|会長兼ＣＥＯ　|ジョン・|スミス", {u"代表取締役会長兼ＣＥＯ　", u"代表取締役会長兼ＣＥＯ　"}},
        {u"北１条|西７丁目"},
        {u"新百合ヶ丘|支店"},
        {u"大阪駅前|ビル"},
        {u"ｼﾝﾖｺﾊﾏ|ｼﾃﾝ"},
    };
    for (const auto &c : cases) {
        const QString withMarks = QString::fromUtf16(c.text);
        const auto [text, allowed] = unmarked(withMarks);
        const double width = textWidthMm(printFont(fontname::mincho, 11), text);
        for (int room = 0; room < 2; ++room) {
            const double share = room == 0 ? 0.5 : 0.75;
            SCOPED_TRACE(withMarks.toStdString() + " in " + std::to_string(share) + " of its width");
            const std::vector<PrintOp> lines = fittedAt11(text, {10, 10, 10 + share * width, 20});
            if (c.first[room] && QString::fromUtf16(c.first[room]) == text) {
                ASSERT_EQ(lines.size(), 1u);
                EXPECT_EQ(lines[0].text, text);
                continue;
            }
            ASSERT_EQ(lines.size(), 2u) << lines.front().text.toStdString() << " at " << lines.front().size << " pt";
            EXPECT_EQ(lines[0].text + lines[1].text, text);
            EXPECT_THAT(allowed, testing::Contains(lines[0].text.size()))
                << "「" << lines[0].text.toStdString() << "」/「" << lines[1].text.toStdString() << "」";
            EXPECT_EQ(lines[0].size, lines[1].size);
            if (c.first[room]) {
                EXPECT_EQ(lines[0].text, QString::fromUtf16(c.first[room]));
            }
        }
    }
}

// An opening bracket that begins a line of two stands without its blank half: its ink starts under the first line's,
// so the line does not look indented.
TEST_F(JapaneseTextInBoxes, AnOpeningBracketThatBeginsALineStandsWithoutItsBlankHalf) {
    for (const char *s : {"減価償却超過額（建物附属設備）", "役員給与の損金不算入額「使用人兼務」",
                          "山田商店『みなと本店』", "配偶者の父【義父】", "交際費等〔注記〕"}) {
        const QString text = QString::fromUtf8(s);
        SCOPED_TRACE(s);
        const double width = textWidthMm(printFont(fontname::mincho, 11), text);
        const std::vector<PrintOp> lines = fittedAt11(text, {10, 10, 10 + 0.6 * width, 20});
        ASSERT_EQ(lines.size(), 2u);
        ASSERT_TRUE(QStringLiteral("（「『【〔").contains(lines[1].text.front())) << lines[1].text.toStdString();
        const double em = lines[1].size * mmPerPoint;
        EXPECT_NEAR(inkRect(lines[1]).left(), inkRect(lines[0]).left(), 0.25 * em);
        EXPECT_GE(inkRect(lines[1]).left(), 10);
    }
}

// A text too long for its room even at 6 pt prints what fits, its first line ending where a line may end: here six
// characters would end it at 「有限会社しょ」 and begin the next with ー.
TEST_F(JapaneseTextInBoxes, ATextCutToWhatFitsBreaksWhereALineMayBegin) {
    const QString text = QStringLiteral("有限会社しょーとけーき工房きょうと").repeated(3);
    const double sixCharacters = textWidthMm(printFont(fontname::mincho, 6), text.left(6));
    const std::vector<PrintOp> lines = fittedAt11(text, {10, 10, 10 + sixCharacters + 0.01, 20});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, QStringLiteral("有限会社"));
    EXPECT_TRUE(text.startsWith(lines[0].text + lines[1].text));
}

// A room's mark reads with its number: a line of a cut text whose edge falls just after the mark ends before it
// (「…新横浜第２ビル 」), never with the mark and without the number (「…ビル ＃」).
TEST_F(JapaneseTextInBoxes, ATextCutAfterARoomsMarkEndsBeforeTheMark) {
    for (const char16_t *m : {u"＃", u"№", u"Ｎｏ．"}) {
        const QString first = QStringLiteral("新横浜第２ビル ");
        const QString text = (first + QString::fromUtf16(m) + QStringLiteral("３０１ ")).repeated(4);
        SCOPED_TRACE(text.toStdString());
        const double room =
            textWidthMm(printFont(fontname::mincho, 6), first + QString::fromUtf16(m) + QStringLiteral("３")) - 0.01;
        const std::vector<PrintOp> lines = fittedAt11(text, {10, 10, 10 + room, 20});
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].text.toStdString(), first.toStdString());
        EXPECT_TRUE(lines[1].text.startsWith(QString::fromUtf16(m) + QStringLiteral("３０１")))
            << lines[1].text.toStdString();
    }
}

// A text cut where its first line ends at a blank: the blank ends that line, and the next begins after it. Where its
// last line ends at a blank, it ends with the word before it.
TEST_F(JapaneseTextInBoxes, ATextCutAtABlankBeginsItsNextLineAfterIt) {
    for (const char16_t *b : {u" ", u"　"}) {
        const QString blank = QString::fromUtf16(b);
        const QString first = QStringLiteral("栄三丁目１８番１号");
        const QString text = (first + blank + QStringLiteral("ナディアパークビジネスセンター")).repeated(3);
        const double room = textWidthMm(printFont(fontname::mincho, 6), first) + 0.01;
        const std::vector<PrintOp> lines = fittedAt11(text, {10, 10, 10 + room, 20});
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].text.toStdString(), (first + blank).toStdString());
        EXPECT_TRUE(lines[1].text.startsWith(u'ナ')) << lines[1].text.toStdString();
        const std::vector<PrintOp> twice = fittedAt11((first + blank).repeated(3), {10, 10, 10 + room, 20});
        ASSERT_EQ(twice.size(), 2u);
        EXPECT_EQ(twice[1].text.toStdString(), (first + blank).toStdString());
    }
}

// Names and addresses as filers type them, each with "|" at the places where a reader accepts its first line ending,
// in the rooms of 別表一 (納税地, 法人名), 別表二 (the shareholder's address and name) and the pages' 法人名 header:
// one line, or two broken at one of those places, never inside a lot number, a place name or beside a legal form.
TEST_F(JapaneseTextInBoxes, NamesAndAddressesBreakBetweenTheirPartsInThePagesRooms) {
    const Room rooms[] = {
        {"別表一", "納税地", [](PrintData &d, const QString &s) { d.companyTexts[3] = s; }},
        {"別表一", "法人名", putCompanyName},
        shareholderAddress,
        shareholderName,
        {"別表四", "法人名", putCompanyName},
    };
    const char16_t *const texts[] = {
        u"有限会社|きゃっつあいどりーむ",
        u"みなと総合商事|株式会社",
        u"医療法人社団|山田内科クリニック",
        u"特定非営利活動法人|みなと子ども食堂",
        u"（株）|みなとシステムズ",
        u"山田商店|㈲",
        u"東京都|千代田区|丸の内二丁目|七番三号|東京ビルディング二十一階",
        u"京都府|京都市|下京区|烏丸通七条下る|東塩小路町|７２１番地の１",
        u"神奈川県|横浜市|港北区|新横浜二丁目",
        u"愛知県|名古屋市|中区|栄三丁目|１５番２７号",
        u"北海道|札幌市|北区|北八条|西五丁目|１番地",
        u"石川県|野々市市|本町|三丁目|１番１号",
        u"福岡県|福岡市|博多区|博多駅前|２－１－１",
        u"石川県|野々市市|三納|一丁目|１番地",
        u"京都府|京都市|中京区|河原町通|三条上る|下丸屋町|４０３番地",
        u"茨城県|つくば市|大字上横場|２５０２番地",
        u"埼玉県|入間郡|三芳町|大字上富|１２３４番地",
        u"宮城県|仙台市|青葉区|一番町|四丁目|１番１号",
        u"東京都|港区|麻布十番|二丁目|３番４号",
        u"東京|都民|銀行",
        u"大阪府|泉佐野市|市場東|二丁目|３８８番地",
        u"千葉県|市川市|市川南|一丁目|１０番１号",
        u"鹿児島県|鹿児島市|郡山町|１０３番地",
        u"愛知県|名古屋市|中区|栄三丁目|１８番１号 |ナディアパーク",
        u"山梨県|南都留郡|富士河口湖町|船津|１２３４の５",
        u"農事組合法人|いわて南部ファーム",
        u"医療法人財団|順和会|山王病院附属クリニック",
        u"ＡＢＣホールディングス株式会社|北海道支店",
    };
    expectBrokenWhereMarked(rooms, texts);
}

// Company names made of loanwords the dictionary reads wrongly run together (コンサルタン|ツイン|ターナショナル) or
// not at all, with the form before or after them, of two to four words, a word that ends in ー before the next: in the
// narrowest rooms, each line ends where a word does.
TEST_F(JapaneseTextInBoxes, CompanyNamesOfLoanwordsBreakWhereAWordEndsInTheNarrowRooms) {
    const char16_t *const names[] = {
        u"株式会社|アーツ|インテリア|デザイン|ワークス",
        u"株式会社|エンジニアリング|コンサルタンツ|インターナショナル",
        u"株式会社|スポーツ|インストラクターズ|アカデミー",
        u"株式会社|テクノ|ソリューションズ|インテグレーション",
        u"株式会社|マテリアルズ|インターナショナル|ジャパン",
        u"インダストリー|パートナーズ|株式会社",
        u"ファクトリー|オートメーション|システムズ|合同会社",
        u"エネルギー|マネジメント|テクノロジー|株式会社",
        u"アセット|マネジメント|パートナーズ|株式会社",
        u"ファイナンシャル|プランニング|センター|株式会社",
        u"有限会社|メディカル|ロジスティクス",
        u"株式会社|ホーム|エネルギー|サービス",
        u"株式会社|グローバル|ネットワーク|ソリューションズ",
        u"一般社団法人|スポーツ|アカデミー|ジャパン",
        u"株式会社|デジタル|クリエイト|プロダクツ",
        u"株式会社|ケミカル|インダストリーズ",
        u"株式会社|リサーチ|インベストメント|アドバイザーズ",
    };
    // Each is too long for one line in each room: every setting breaks.
    EXPECT_EQ(expectBrokenWhereMarked(narrowNameRooms, names), int(std::size(narrowNameRooms) * std::size(names)));
}

// Names of listed words beside words no list holds (made-up ones among them), or a word the dictionary knows that holds
// a listed one, in the narrowest rooms: each line ends where a word does, and a word no list holds stays whole.
TEST_F(JapaneseTextInBoxes, NamesOfListedAndUnlistedWordsBreakWhereAWordEndsInTheNarrowRooms) {
    const char16_t *const names[] = {
        u"株式会社|ソラノイロ|デザイン|スタジオ",       u"株式会社|ホーム|カナメル|サービス",
        u"有限会社|ミヤビス|コンサルティング|ジャパン", u"株式会社|キャビネット|サービス|ジャパン",
        u"株式会社|メディカル|ケア|サポート|センター",  u"株式会社|ブライダル|プロデュース|ジャパン",
        u"株式会社|リノベーション|ホーム|サービス",     u"カナメル|テクノロジー|ソラノイロ|株式会社",
    };
    EXPECT_EQ(expectBrokenWhereMarked(narrowNameRooms, names), int(std::size(narrowNameRooms) * std::size(names)));
}

// Hiragana names, in the rooms of 別表一 (the refund account's branch, the company's name) and the narrow name rooms:
// one line, or two broken where a word ends, never inside the name (「みなと」/「みらい支店」).
TEST_F(JapaneseTextInBoxes, HiraganaNamesBreakOnlyWhereTheyEnd) {
    const Room branch{"別表一", "支店名", [](PrintData &d, const QString &s) { d.refundBankTexts[2] = s; }};
    const char16_t *const branches[] = {u"みなとみらい|支店", u"横浜|みなとみらい|支店", u"つくばみらい|支店"};
    EXPECT_EQ(expectBrokenWhereMarked(std::span(&branch, 1), branches), int(std::size(branches)));
    const Room rooms[] = {
        {"別表一", "法人名", putCompanyName}, narrowNameRooms[0], narrowNameRooms[1], narrowNameRooms[2]};
    const char16_t *const names[] = {
        u"社会福祉法人|やすらぎの里|みなとみらい",
        u"有限会社|しょーとけーき|工房|きょうと",
        u"株式会社|あおぞら|ソラノイロ|デザイン",
        u"医療法人社団|こころの会|さくらんぼ|クリニック",
    };
    EXPECT_GT(expectBrokenWhereMarked(rooms, names), 0);
}

// Addresses with floors, rooms and lot numbers, and names, most of them too long for the narrow rooms even on two lines
// at 6 pt, each with "|" where a reader may end a line, in each of the narrow rooms of 別表二 and 第六号様式別表九:
// every line of a cut text ends at the last of those places before the room's edge, never inside a number, between a
// number and its counter, inside a word or a run of hiragana (…ビル１ would say the first floor;
// 「…三丁目２８番」/「地５…」 another address), and the 印刷 box names the text; one printed whole breaks at one of
// those places.
TEST_F(JapaneseTextInBoxes, EveryLineOfATextCutToItsRoomEndsWhereAReaderMayStop) {
    const char16_t *const texts[] = {
        u"東京都|千代田区|神田小川町|三丁目|２８番地５ |神田小川町|第２ビル|本館|１０階",
        u"東京都|千代田区|神田小川町|三丁目|２８番地５ |神田小川町|第２ビル|本館|１０階",
        u"広島県|広島市|中区|紙屋町|一丁目|２番２２号 |広島|紙屋町|第２ビル|１１階",
        u"株式会社|エンターテインメント|コミュニケーションズ|ジャパン|西日本|本部",
        u"株式会社|エンターテインメント|コミュニケーションズ|ジャパン|西日本|本部",
        u"東京都|千代田区|丸の内|二丁目|７番３号|東京|ビルディング|新丸の内|センタービル|１２階",
        u"東京都|千代田区|丸の内|二丁目|７番３号|丸の内|センタービル|１２階|総務部|経理課|第二分室",
        u"東京都|千代田区|丸の内|一丁目|９番２号|グラント|ウキョウサウス|タワー|センタービル|１２階",
        u"神奈川県|横浜市|西区|みなとみらい|二丁目|３番１号|クイーンズタワー|Ａセンタービル|１２階",
        u"北海道|札幌市|中央区|北一条|西二丁目|１番地|札幌|時計台|ビル|１０階|１００２号室|経理部",
        u"大阪府|大阪市|北区|梅田|一丁目|１３番１号|大阪|梅田|ツイン|タワーズ・|サウス|３５階|総務部",
        u"愛知県|名古屋市|中区|栄|三丁目|１８番１号|ナディア|パーク|ビジネス|センター|１８Ｆ|総務部",
        u"京都府|京都市|下京区|烏丸通|七条下る|東塩小路町|７２１番地の１|京都|駅前|ビル|３階|総務部",
        u"東京都|港区|六本木|６-１０-１|六本木|ヒルズ森|タワー|２３階|サテライト|オフィス|総務部",
        u"福岡県|福岡市|博多区|博多駅前|二丁目|１番１号|福岡|朝日|ビル|１２階|１２０５号室|総務部",
        u"埼玉県|さいたま市|大宮区|桜木町|一丁目|７番５号|ソニック|シティ|ビル|２１階|２１０８号",
        u"沖縄県|島尻郡|南風原町|字兼城|５５５番地|南風原|ビジネス|センタービル|１２階|総務部",
        u"長野県|北佐久郡|軽井沢町|大字軽井沢|１３２３番地|軽井沢|リゾート|センタービル|３階|総務部",
        u"株式会社|エンジニアリング|コンサルタンツ|インターナショナル|ホールディングス|ジャパン",
        u"株式会社|スポーツ|インストラクターズ|アカデミー|インターナショナル|ジャパン|グループ|ホールディングス",
        u"株式会社|テクノ|ソリューションズ|インテグレーション|グローバル|ネットワーク|サービス|センター",
        u"株式会社|ソラノイロ|カナメル|ミヤビス|デザイン|スタジオ|インターナショナル|ジャパン",
        u"社会福祉法人|やすらぎの里|ウェルネス|ガーデン|みなとみらい|ケア|センター|ひまわり|ホーム",
        u"神奈川県|横浜市|西区|みなとみらい|二丁目|３番１号|みなとみらい|ウェルネス|ガーデン|やすらぎの里",
        // What a reader keeps together: an ordinal or a letter with its noun, a prefix with its word, a facility's
        // kind; katakana words the dictionary knows, however the list overlaps them, also typed in half width.
        u"兵庫県|神戸市|中央区|港島中町|六丁目|１番地|ポート|アイランド|第２ビル|５階|総務部",
        u"東京都|中央区|晴海|一丁目|８番１０号|晴海|アイランド|トリトン|スクエア|オフィス|タワー|Ａウィング|１２階",
        u"社会福祉法人|若竹会|特別養護|老人ホーム|みどりの里|デイサービス|センター|第３営業所",
        u"埼玉県|さいたま市|中央区|新都心|１１番地２|さいたま|新都心|ビル|１５階|Ｃ館|総務部",
        u"株式会社|キャビネット|ワークス|ジャパン|ホールディングス|グループ",
        u"株式会社|マグネット|ファスナー|ガスケット|シーリング|テクノロジーズ|ジャパン",
        u"ｶﾌﾞｼｷｶﾞｲｼｬ|ﾄｳｷｮｳ|ｷｬﾋﾞﾈｯﾄ|ﾜｰｸｽ|ﾎｰﾙﾃﾞｨﾝｸﾞｽ|ｼﾞｬﾊﾟﾝ|ｸﾞﾙｰﾌﾟ",
        // The streets of a grid with their directions, a room's mark with its number, a facility's kind at its joints,
        // titles joined by 兼, prefixes, 駅前 and a hiragana name with its kind.
        u"北海道|札幌市|中央区|北１条|西７丁目|１番地６|札幌|北一条|ビル|１０階|１００２号室|総務部",
        u"北海道|帯広市|西２条|南９丁目|１番地|帯広駅前|ビル|３階|総務部|経理課",
        u"神奈川県|横浜市|港北区|新横浜|二丁目|１００番地|新横浜|第２ビル　|＃３０１|総務部|経理課",
        u"社会福祉法人|若竹会|幼保連携型|認定|こども園|ひかり学園|小規模|多機能型|居宅介護|さくら",
        u"社会福祉法人|みどり会|地域小規模|児童養護施設|ひまわり|特別養護|老人ホーム|みどりの里",
        u"株式会社|グローバル|ホールディングス|代表|取締役|会長兼ＣＥＯ　|ジョン・|スミス",
        u"聖マリア|学園|新百合ヶ丘|キャンパス|東第２営業所|総務部|経理課　|旧軽井沢|支所",
    };
    // Twice over, each is too long to print whole in any of the rooms, however it breaks: every setting is cut.
    // (A welfare corporation's form, or one in katakana, in the middle of such a text reads as words, not as a form
    // after which a line may end: those are left out.)
    std::vector<std::u16string> twice;
    for (const char16_t *t : texts)
        if (!std::u16string_view(t).starts_with(u"社会福祉法人") && !std::u16string_view(t).starts_with(u"ｶﾌﾞｼｷｶﾞｲｼｬ"))
            twice.push_back(std::u16string(t) + u"|" + t);
    std::vector<const char16_t *> cutTexts;
    for (const std::u16string &t : twice)
        cutTexts.push_back(t.c_str());
    const Room rooms[] = {shareholderAddress, narrowNameRooms[0], narrowNameRooms[1], narrowNameRooms[2]};
    forEachSetting(
        rooms, cutTexts,
        [&](const Room &room, const QString &text, const std::vector<qsizetype> &allowed, const PrintJobLog &) {
            const std::vector<ShownBox> boxes = std::exchange(svc.boxes, {});
            const PrintedText printed = printedIn(room, text);
            expectEachLineEndsWhereAReaderStops(text, allowed, printed);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, QStringLiteral("印刷"));
            EXPECT_TRUE(boxes[0].prompt.contains(QStringLiteral("%1：「%2…」").arg(room.page, text.left(30))))
                << boxes[0].prompt.toStdString();
        });
    // Once over, they print whole wherever two lines at 6 pt hold them, broken where a reader breaks where that fits,
    // else after a unit of a lot number, else inside a word: a reader reads on across 「…１１番」/「２３号…」, but
    // nobody reads a room number left off. Only what no setting holds whole is cut.
    int whole = 0, insideWhatReadsAsOne = 0;
    forEachSetting(
        rooms, texts,
        [&](const Room &room, const QString &text, const std::vector<qsizetype> &allowed, const PrintJobLog &) {
            const std::vector<ShownBox> boxes = std::exchange(svc.boxes, {});
            const PrintedText printed = printedIn(room, text);
            ASSERT_FALSE(printed.lines.empty());
            if (printed.lines.size() == 2 && printed.lines[0].text + printed.lines[1].text == text) {
                ++whole;
                EXPECT_TRUE(boxes.empty());
                const auto k = printed.lines[0].text.size();
                if (std::find(allowed.begin(), allowed.end(), k) == allowed.end()) {
                    ++insideWhatReadsAsOne;
                    EXPECT_GT(breakPlaces(text)[std::size_t(k)], BreakPlace::Never);
                }
                return;
            }
            expectEachLineEndsWhereAReaderStops(text, allowed, printed);
            EXPECT_EQ(boxes.size(), 1u);
        });
    EXPECT_GT(whole, 0);
    EXPECT_GT(insideWhatReadsAsOne, 0);
}

// Names of katakana compounds the dictionary holds whole and of names it lacks, in the narrowest rooms, whole and
// three times over (cut): a compound breaks at its joint where that fits, and a name the dictionary lacks stays whole
// (ゴールドマン, never ゴールド|マン).
TEST_F(JapaneseTextInBoxes, KatakanaCompoundsBreakAtTheirJointsAndUnknownNamesStayWholeInTheNarrowRooms) {
    const char16_t *const names[] = {
        u"株式会社|トレーディング|カンパニー|ジャパン",
        u"株式会社|ビューティー|サロン|ソフィアリス",
        u"ゴールドマン|ビジネス|センター|株式会社",
        u"株式会社|ハンコック|トレーディング|カンパニー",
    };
    EXPECT_EQ(expectBrokenWhereMarked(narrowNameRooms, names), int(std::size(narrowNameRooms) * std::size(names)));
    std::vector<std::u16string> thrice;
    for (const char16_t *t : names)
        thrice.push_back(std::u16string(t) + u"|" + t + u"|" + t);
    std::vector<const char16_t *> cutTexts;
    for (const std::u16string &t : thrice)
        cutTexts.push_back(t.c_str());
    forEachSetting(
        narrowNameRooms, cutTexts,
        [&](const Room &room, const QString &text, const std::vector<qsizetype> &allowed, const PrintJobLog &) {
            svc.boxes.clear();
            expectEachLineEndsWhereAReaderStops(text, allowed, printedIn(room, text));
        });
}

// Addresses and names that fit the narrow rooms whole only broken inside a lot number or a word print whole, with
// no 印刷 box: the lot number breaks after one of its units (never between two digits or before its counter), and a
// name inside a word only where no place between words holds it.
TEST_F(JapaneseTextInBoxes, ATextThatFitsWholeOnlyBrokenInsideAWordOrALotNumberPrintsWhole) {
    // The two with a building's long name are too long for 別表二's shareholder's rooms even so: cut there.
    struct Case {
        const char *text;
        bool wholeInTheShareholdersRooms;
    };
    const Case cases[] = {
        {"宮城県仙台市宮城野区榴岡四丁目６番１号 仙台榴岡タワービルディング１５階", false},
        {"東京都世田谷区三軒茶屋二丁目１１番２３号 サンタワーズＢ棟８０２号室", true},
        {"東京都渋谷区神宮前四丁目１２番１０号 表参道ヒルズ本館3F301号室", true},
        {"東京都千代田区神田小川町三丁目２８番地５ 神田小川町第２ビル本館１５階", false},
        {"宮城県仙台市宮城野区榴岡四丁目６番１号 仙台榴岡タワー１５階", true},
        {"東京都港区芝公園四丁目２番８号 東京タワービル３階", true},
    };
    const Room rooms[] = {shareholderAddress, narrowNameRooms[0], narrowNameRooms[1], narrowNameRooms[2]};
    int atAUnit = 0;
    for (const Room &room : rooms)
        for (const Case &c : cases) {
            const QString text = QString::fromUtf8(c.text);
            SCOPED_TRACE(std::string(room.page) + " " + room.room + ": " + c.text);
            const PrintedText printed = printedIn(room, text);
            ASSERT_EQ(printed.lines.size(), 2u);
            const bool shareholders = QString::fromUtf8(room.room).startsWith(QStringLiteral("株主"));
            if (shareholders && !c.wholeInTheShareholdersRooms) {
                EXPECT_NE(printed.lines[0].text + printed.lines[1].text, text);
                continue;
            }
            EXPECT_EQ(printed.lines[0].text + printed.lines[1].text, text);
            // Broken where a line may end: never between two digits, a number and its counter, nor before a blank.
            const BreakPlace at = breakPlaces(text)[std::size_t(printed.lines[0].text.size())];
            EXPECT_GT(at, BreakPlace::Anywhere) << "「" << printed.lines[0].text.toStdString() << "」";
            atAUnit += at == BreakPlace::LotUnit;
        }
    // 「東京都世田谷区三軒茶屋二丁目１１番」/「２３号 …」, 「…神宮前四丁目１２番」/「１０号 …」.
    EXPECT_GE(atAUnit, 2);
}

// On the pages: a company's name in 別表二's address and shareholder's columns, and 別表四's row names, the issue's
// texts as a filer types them.
TEST_F(JapaneseTextInBoxes, TheLongNamesOfTheFormsBreakBetweenWords) {
    const QString name = QStringLiteral("株式会社ヤマダデンキコンサルティングサービス");
    PrintData data;
    PageState state;
    data.sched2Texts[2] = QStringLiteral("1");
    data.sched2Texts[3] = name;
    data.sched2Texts[4] = name;
    const PrintJobLog two = recordPage(QStringLiteral("別表二"), data, state);
    // The lines of the name from the start of a column.
    const auto column = [&](double x) {
        std::vector<PrintOp> lines;
        for (const PrintOp &t : two.texts())
            if (std::abs(t.x - x) < 0.001 && !t.text.isEmpty() && name.contains(t.text))
                lines.push_back(t);
        return lines;
    };
    // The address column: 「株式会社」 over the rest would print at 6 pt.
    const std::vector<PrintOp> address = column(36);
    ASSERT_EQ(address.size(), 2u);
    EXPECT_EQ(address[0].text, QStringLiteral("株式会社ヤマダデンキ"));
    EXPECT_GE(address[0].size, 6 * 1.2);
    // The shareholder's column, between two words of the name.
    const std::vector<PrintOp> holder = column(78);
    ASSERT_EQ(holder.size(), 2u);
    EXPECT_EQ(holder[0].text + holder[1].text, name);
    EXPECT_THAT(
        (QStringList{"株式会社", "株式会社ヤマダ", "株式会社ヤマダデンキ", "株式会社ヤマダデンキコンサルティング"}),
        testing::Contains(holder[0].text));

    // 別表四's rows: never 償却超過|額, 繰|入, 不算|入額 or 引当|金.
    for (const char *row :
         {"減価償却資産の償却超過額（器具及び備品）", "貸倒引当金繰入限度超過額", "賞与引当金繰入額の損金不算入額"}) {
        PrintData four;
        four.schedule4RowNames[2] = QString::fromUtf8(row);
        const PrintJobLog job = recordPage(QStringLiteral("別表四"), four, state);
        const std::vector<PrintOp> lines = printedWhole(job, four.schedule4RowNames[2]);
        ASSERT_EQ(lines.size(), 2u) << row;
        EXPECT_FALSE(lines[1].text.startsWith(u'額') || lines[1].text.startsWith(u'入') ||
                     lines[1].text.startsWith(u'金'))
            << "「" << lines[0].text.toStdString() << "」/「" << lines[1].text.toStdString() << "」";
    }
}

} // namespace
} // namespace hz::test
