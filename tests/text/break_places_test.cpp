#include "tests/text/marked_text.h"
#include "text/facilities.h"
#include "text/japanese_text.h"
#include "text/loanwords.h"
#include "text/text_parts.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <set>
#include <span>

namespace hz::test {
namespace {

TEST(BreakPlaces, WordsAReaderReadsAsOneStayWhole) {
    const MarkedText cases[] = {
        // The dictionary splits a name it does not know a character a word: the characters make one word.
        {"hiragana names", u"社会福祉法人‖ちゅーりっぷ|保育園"},
        {"hiragana names", u"有限会社‖しょーとけーき|工房|きょうと"},
        {"hiragana names", u"有限会社‖きゃっつあいどりーむ"},
        // Numerals, the 第 before them and the counter after them.
        {"numbers", u"第３回|定時|総会"},
        {"numbers", u"第6位"},
        // An address's units: prefecture, city, ward, town, county, 丁目 and lot number, each whole; a town and its
        // 丁目 read as one.
        {"addresses", u"神奈川県‖川崎市‖幸区‖堀川町‖五八〇番地"},
        {"addresses", u"静岡県‖浜松市‖中区‖板屋町‖一一一番地‖浜松|アクト/タワー"},
        {"addresses", u"兵庫県‖神戸市‖中央区‖港島中町|六丁目"},
        {"addresses", u"埼玉県‖さいたま市‖大宮区‖桜木町|一丁目"},
        {"addresses", u"東京都‖千代田区‖丸の内|二丁目‖七番三号‖東京|ビルディング|二十一階"},
        {"addresses", u"東京都‖港区‖芝公園|四丁目‖2-8"},
        {"addresses", u"福岡県‖福岡市‖博多区‖博多駅前‖２－１－１"},
        {"addresses", u"長野県‖北佐久郡‖軽井沢町‖大字軽井沢‖１３２３番地"},
        {"addresses", u"千葉県‖千葉市‖美浜区‖中瀬|二丁目‖六番地一‖幕張|ビル"},
        {"addresses", u"中央区‖港島中町|六丁目‖神戸|商工|会議所"},
        // Place names the dictionary splits, and a unit whose name ends in its own mark.
        {"place names", u"神奈川県‖横浜市‖港北区‖新横浜|二丁目"},
        {"place names", u"北海道‖札幌市‖北区‖北八条|西五丁目"},
        {"place names", u"沖縄県‖島尻郡‖南風原町‖字兼城"},
        {"place names", u"石川県‖野々市市‖本町|三丁目"},
        {"place names", u"新潟県‖十日町市‖千歳町|三丁目"},
        {"place names", u"東京都‖荒川区‖町屋|二丁目"},
        // A Kyoto crossing with its direction.
        {"Kyoto", u"京都府‖京都市‖下京区‖烏丸通|七条下る‖東塩小路町‖７２１番地の１"},
        {"Kyoto", u"京都市‖中京区‖烏丸通|御池上る‖二条殿町"},
        {"Kyoto", u"京都市‖下京区‖四条通|烏丸西入ル‖函谷鉾町"},
        // Not an address: a word ending in 市 alone.
        {"not an address", u"都市|開発‖株式会社"},
        // A word of one character joins the word before it.
        {"one-character words", u"減価|償却|資産の|償却|超過額|（器具|及び|備品）"},
        {"one-character words", u"株式会社‖北陸|地域|産業|活性化|機構"},
        {"one-character words", u"貸倒|引当金繰入|限度|超過額"},
        {"one-character words", u"役員|給与の|損金|不算入額"},
        {"one-character words", u"代表|取締役の|配偶者の父|（義父）"},
        // Between the words of a katakana run that the dictionary knows, three characters or more each.
        {"katakana names", u"株式会社‖ヤマダデンキ/コンサルティング/サービス"},
        {"katakana names", u"コンサルティング/パートナーズ/ジャパン"},
        {"katakana names", u"パナソニック/ホールディングス"},
        {"katakana names", u"ファースト/リテイリング"},
        {"katakana names", u"ヒガシニホンソウゴウフドウサン/コンサルティング"},
        {"katakana names", u"大阪|梅田|ツイン/タワーズ・|サウス|３５階|総務部"},
        {"letters", u"Class-A |ｶﾌﾞｼｷ"},
    };
    expectMarked(cases);
}

// A katakana run the listed loanwords make up whole breaks between them, whatever words the dictionary finds in it:
// read in the fewest words, the first of them the longest where two ways have as few. A run they cannot read whole
// keeps the dictionary's words (ヤマダ/デンキ above), and a compound it holds breaks at its joints as between two words
// (インテリア/デザイン, ビジネス/センター), but for one that is one word to ICU's iterator (ネットワーク).
TEST(BreakPlaces, AKatakanaRunOfListedLoanwordsBreaksBetweenThem) {
    const MarkedText cases[] = {
        {"a third word across two", u"株式会社‖アーツ/インテリア/デザイン/ワークス"},
        {"a third word across two", u"株式会社‖エンジニアリング/コンサルタンツ/インターナショナル"},
        {"a third word across two", u"株式会社‖テクノ/ソリューションズ/インテグレーション"},
        {"a third word across two", u"株式会社‖マテリアルズ/インターナショナル/ジャパン"},
        {"no boundary found", u"株式会社‖スポーツ/インストラクターズ/アカデミー"},
        {"a word ending in ー, a form after", u"インダストリー/パートナーズ‖株式会社"},
        {"a word ending in ー, a form after", u"ファクトリー/オートメーション/システムズ‖合同会社"},
        {"before a branch", u"グローバル/ネットワーク株式会社‖大阪|支店"},
        {"fewest words", u"株式会社‖ネットワークス"},
        {"fewest words", u"ワールド/ワイド/ネットワーク"},
        {"the longer first word", u"アドバンスド/リンク"},
        {"in an address", u"大阪府‖大阪市‖北区‖梅田|一丁目‖１３番１号‖梅田|ビジネス/センター"},
        {"a building's name", u"名古屋市‖中村区‖名駅|四丁目‖７番１号‖ミッドランド/スクエア/オフィス/タワー|１２階"},
    };
    expectMarked(cases);
}

// The listed loanwords mark their boundaries wherever they stand in a run, also beside words no list holds (made-up
// names among them, which no list or dictionary could hold), and such a word stays whole: whatever the dictionary
// guesses inside it, it breaks there only where nothing else fits. What the list leaves is read as the words the
// dictionary knows where it knows all of them; a listed word never splits a longer word it knows (ネット of
// キャビネット); a rest of one character, or of two the dictionary does not know, is read with the word beside it.
TEST(BreakPlaces, ListedLoanwordsMarkTheirBoundariesBesideWordsTheListLacks) {
    const MarkedText cases[] = {
        {"an unlisted word before listed ones", u"株式会社‖ソラノイロ/デザイン/スタジオ"},
        {"an unlisted word between listed ones", u"株式会社‖ホーム/カナメル/サービス"},
        {"an unlisted word after a listed one", u"株式会社‖カナメル/ホーム/サービス"},
        {"an unlisted word after a listed one", u"有限会社‖ミヤビス/コンサルティング"},
        {"an unlisted word the dictionary does not know", u"ヒガシニホンソウゴウフドウサン/コンサルティング"},
        {"a listed word inside a longer one the dictionary knows", u"株式会社‖キャビネット/サービス/ジャパン"},
        {"a listed word inside a longer one the dictionary knows", u"データベース/システムズ"},
        {"a listed word inside a longer one the dictionary knows", u"コンテスト/サービス"},
        {"a listed word inside a longer one the dictionary knows", u"メニュー/デザイン"},
        {"a compound the dictionary knows", u"株式会社‖ライフ/ケアサービス"},
        {"words of two characters the dictionary knows", u"株式会社‖ケア/プランニング"},
        {"a rest too short to stand alone", u"株式会社‖アイホーム"},
        {"a rest too short to stand alone", u"システムス‖株式会社"},
        {"fewest characters unread", u"株式会社‖エンターテインメント/コミュニケーションズ/ジャパン|西日本|本部"},
        {"a building", u"広島県‖広島市‖中区‖紙屋町|一丁目‖２番２２号 ‖広島|紙屋町|第２ビル|１１階"},
        {"a building", u"大阪|梅田|ツイン/タワーズ・|サウス|３５階|総務部"},
    };
    expectMarked(cases);
}

// A run of hiragana in a name or an address is one word, broken inside only where nothing else fits; its edges stay
// where the dictionary and the other rules put them. In prose (a caption, a row's name) its particles and endings are
// words, as the dictionary reads them.
TEST(BreakPlaces, AHiraganaRunOfANameIsOneWord) {
    const MarkedText names[] = {
        {"a bank's branch", u"みなとみらい|支店"},
        {"an address", u"神奈川県‖横浜市‖西区‖みなとみらい|二丁目‖３番１号"},
        {"a name with a form", u"社会福祉法人‖やすらぎの里"},
        {"after a katakana word", u"ウェルネス/ガーデン|やすらぎの里"},
        {"a name with a form", u"有限会社‖ひまわり"},
        {"a name with a form", u"株式会社‖すまいる|ホーム"},
        {"a name with a form", u"株式会社‖あおぞら|ソラノイロ"},
        {"a name with a form", u"医療法人社団‖こころの会"},
        {"a person's reading", u"やまだ　|たろう"},
    };
    expectMarked(names);
    for (const MarkedText &c : names) {
        const QString text = QString::fromUtf16(c.text).remove(u'‖').remove(u'|').remove(u'/');
        const std::vector<BreakPlace> places = breakPlaces(text);
        for (qsizetype k = 1; k < text.size(); ++k)
            if (QChar::script(text.at(k - 1).unicode()) == QChar::Script_Hiragana &&
                (QChar::script(text.at(k).unicode()) == QChar::Script_Hiragana || text.at(k) == u'ー')) {
                EXPECT_LE(places[std::size_t(k)], BreakPlace::Anywhere) << text.toStdString() << " at " << k;
            }
    }
    for (const auto &[text, prose] : {std::pair{u"私財提供等があった場合の", u"等が|あった"},
                                      std::pair{u"欠損金額のうち損金算入額が", u"額の|うち"}}) {
        const QString s = QString::fromUtf16(text);
        const QString at = QString::fromUtf16(prose);
        const qsizetype k = s.indexOf(QString(at).remove(u'|')) + at.indexOf(u'|');
        EXPECT_GE(breakPlaces(s, TextKind::prose)[std::size_t(k)], BreakPlace::Words) << s.toStdString();
        EXPECT_LE(breakPlaces(s, TextKind::name)[std::size_t(k)], BreakPlace::Anywhere) << s.toStdString();
    }
}

// Every listed loanword is a katakana word a line may begin with, of three characters or more, listed once: between
// two words the dictionary knows, it breaks at its edges and nowhere else. (Read twice over, フーズフーズ is the
// dictionary's フーズフー with a plural.)
TEST(BreakPlaces, EveryListedLoanwordIsAWordALineMayBeginWith) {
    std::set<std::u16string_view> seen;
    for (const std::u16string_view w : companyLoanwords()) {
        const QString word = QString::fromUtf16(w.data(), qsizetype(w.size()));
        SCOPED_TRACE(word.toStdString());
        EXPECT_TRUE(seen.insert(w).second);
        EXPECT_GE(word.size(), 3);
        EXPECT_TRUE(std::all_of(word.begin(), word.end(), isKatakana));
        const QString beside = QStringLiteral("ジャパン");
        const std::vector<BreakPlace> places = breakPlaces(beside + word + beside);
        for (qsizetype k = 1; k < word.size() + 2 * beside.size(); ++k)
            EXPECT_EQ(places[std::size_t(k)] == BreakPlace::Katakana,
                      k == beside.size() || k == beside.size() + word.size())
                << k;
    }
}

// Addresses as a reader reads them, whatever words the dictionary finds in them: a place whose name ends in its own
// unit, place names that hold a unit character at their start or inside, 大字 and 字 with the name after them, a
// Kyoto street with its crossing, a town that holds 番.
TEST(BreakPlaces, AnAddressBreaksBetweenTheUnitsAReaderReads) {
    const MarkedText cases[] = {
        {"a name that ends in its unit", u"石川県‖野々市市‖三納|一丁目‖１番地"},
        {"a name that ends in its unit", u"三重県‖四日市市‖諏訪町‖１番５号"},
        {"a name that ends in its unit", u"長野県‖大町市‖大町‖３８８７番地"},
        {"a name that ends in its unit", u"東京都‖羽村市‖緑ケ丘|一丁目‖１番地"},
        {"a name that ends in its unit", u"北海道‖余市郡‖余市町‖朝日町‖９４番地"},
        {"a name that ends in its unit", u"富山県‖中新川郡‖上市町‖湯上野‖１番地"},
        {"a name that ends in its unit", u"広島県‖廿日市市‖下平良|一丁目‖１１番１号"},
        {"a name that ends in its unit", u"奈良県‖高市郡‖明日香村‖大字岡‖５５番地"},
        {"a name that ends in its unit", u"奈良県‖吉野郡‖下市町‖大字下市‖１９６０番地"},
        {"a name that ends in its unit", u"北海道‖余市郡‖仁木町‖西町|一丁目‖３６番地１"},
        {"a name that ends in its unit", u"佐賀県‖杵島郡‖大町町‖大字大町‖５０１７番地"},
        {"a unit character inside a name", u"神奈川県‖横浜市‖港北区‖新横浜|二丁目"},
        {"a unit character inside a name", u"新潟県‖十日町市‖千歳町|三丁目"},
        {"a unit character inside a name", u"千葉県‖市川市‖八幡|二丁目‖１番１号"},
        {"a unit character inside a name", u"東京都‖町田市‖森野|二丁目‖２番２２号"},
        {"a unit character inside a name", u"愛知県‖名古屋市‖中村区‖名駅|四丁目‖１番１号"},
        {"a unit character inside a name", u"岐阜県‖郡上市‖八幡町島谷‖５２０番地"},
        {"a unit character inside a name", u"東京都‖東村山市‖本町|一丁目‖２番地"},
        {"a unit character inside a name", u"奈良県‖大和郡山市‖北郡山町‖２４８番地"},
        {"a unit character inside a name", u"山形県‖北村山郡‖大石田町‖大字大石田‖１２３番地"},
        {"a unit character inside a name", u"東京都‖荒川区‖町屋|二丁目"},
        {"a unit character inside a name", u"東京都‖新宿区‖市谷本村町‖５番１号"},
        {"a unit character inside a name", u"千葉県‖市原市‖国分寺台中央|一丁目‖１番地１"},
        {"a unit character inside a name", u"福島県‖郡山市‖朝日|一丁目‖２３番７号"},
        {"a unit character inside a name", u"栃木県‖芳賀郡‖市貝町‖大字市塙‖１２８０番地"},
        {"a unit character inside a name", u"兵庫県‖神崎郡‖市川町‖西川辺‖１６５番地の３"},
        // After a city, a town whose name begins with 市 or 郡.
        {"a town that begins with 市 or 郡", u"大阪府‖泉佐野市‖市場東|二丁目‖３８８番地"},
        {"a town that begins with 市 or 郡", u"千葉県‖市川市‖市川南|一丁目‖１０番１号"},
        {"a town that begins with 市 or 郡", u"鹿児島県‖鹿児島市‖郡山町‖１０３番地"},
        {"a town that begins with 市 or 郡", u"鹿児島県‖鹿児島市‖郡元|一丁目‖２１番３５号"},
        {"a town that begins with 市 or 郡", u"鹿児島市‖郡元|一丁目‖２１番３５号"},
        {"a town that begins with 市 or 郡", u"三重県‖四日市市‖市場町‖１２番地"},
        {"大字 and 字", u"茨城県‖つくば市‖大字上横場‖２５０２番地"},
        {"大字 and 字", u"茨城県‖つくば市‖大字上横場‖２５０２"},
        {"大字 and 字", u"埼玉県‖入間郡‖三芳町‖大字上富‖１２３４番地"},
        {"大字 and 字", u"福島県‖田村郡‖三春町‖大字熊耳‖字大平‖１番地"},
        {"大字 and 字", u"沖縄県‖島尻郡‖南風原町‖字兼城‖５５５番地"},
        {"Kyoto streets", u"京都府‖京都市‖中京区‖河原町通|三条上る‖下丸屋町‖４０３番地"},
        {"Kyoto streets", u"京都市‖下京区‖堀川通|五条下る‖柿本町"},
        {"Kyoto streets", u"京都市‖下京区‖西洞院通|四条上る‖蟷螂山町"},
        {"Kyoto streets", u"京都市‖上京区‖寺町通|丸太町下ル‖信富町"},
        {"Kyoto streets", u"京都市‖上京区‖今出川通|烏丸東入‖相国寺門前町"},
        {"towns holding 番", u"宮城県‖仙台市‖青葉区‖一番町|四丁目‖１番１号"},
        {"towns holding 番", u"東京都‖港区‖麻布十番|二丁目‖３番４号"},
        {"towns holding 番", u"東京都‖港区‖麻布十番"},
        {"lot numbers", u"東京都‖千代田区‖丸の内|二丁目‖七番‖東京|ビル"},
        {"lot numbers", u"東京都‖港区‖芝公園‖３番"},
        {"lot numbers", u"山梨県‖南都留郡‖富士河口湖町‖船津‖１２３４の５"},
        {"lot numbers", u"静岡県‖沼津市‖大手町‖１２３４の５‖沼津|ビル"},
        // A blank belongs to the part before it: the break falls after it.
        {"blanks", u"愛知県‖名古屋市‖中区‖栄|三丁目‖１８番１号 ‖ナディア/パーク"},
        {"blanks", u"愛知県　‖名古屋市　‖中区‖栄|三丁目‖１８番１号"},
    };
    expectMarked(cases);
}

// The streets of a Hokkaido grid count with 条 and 線, and a direction before the number is its own, as is one before
// the 丁目 after it: the town is 北１条, never a bare number, and no line ends inside 北１条 or 西７丁目.
TEST(BreakPlaces, AGridAddressReadsItsStreetsWithTheirDirections) {
    const MarkedText cases[] = {
        {"Sapporo", u"北海道‖札幌市‖中央区‖北１条|西７丁目‖１番地６"},
        {"Sapporo", u"北海道‖札幌市‖中央区‖南２条|東３丁目‖１０番地‖札幌|第２ビル"},
        {"Sapporo", u"北海道‖札幌市‖中央区‖北一条|西二丁目‖１番地"},
        {"Obihiro", u"北海道‖帯広市‖西２条|南９丁目‖１番地"},
        {"Asahikawa", u"北海道‖旭川市‖４条通|８丁目"},
        {"a line of a grid", u"北海道‖上川郡‖東神楽町‖東１線‖１０号"},
        // Two numbers side by side are two words, also where no address is read.
        {"no address", u"帯広|西２条|南９丁目"},
        {"no address", u"札幌|北１条|西７丁目|ビル"},
        {"Kyoto", u"京都府‖京都市‖下京区‖烏丸通|七条下る‖東塩小路町‖７２１番地の１"},
    };
    expectMarked(cases);
    for (const MarkedText &c : cases) {
        const QString text = unmarkedText(c.text);
        const std::vector<BreakPlace> places = breakPlaces(text);
        for (qsizetype k = 1; k < text.size(); ++k)
            if (QStringView(u"条線").contains(text.at(k)) ||
                (isNumeral(text.at(k)) && QStringView(u"東西南北").contains(text.at(k - 1)))) {
                EXPECT_EQ(places[std::size_t(k)], BreakPlace::Never) << text.toStdString() << " at " << k;
            }
    }
    // Cut inside the street or its 丁目, a line ends before its direction.
    const QString sapporo = QStringLiteral("北海道札幌市中央区北１条西７丁目１番地６");
    EXPECT_EQ(cutEnd(sapporo, QStringLiteral("北１")), "北海道札幌市中央区");
    EXPECT_EQ(cutEnd(sapporo, QStringLiteral("西７")), "北海道札幌市中央区北１条");
}

// A room's or an item's mark reads with its number: a text cut inside the number ends before the mark, never with
// it (「…新横浜第２ビル」, not 「…ビル　＃」).
TEST(BreakPlaces, ARoomsMarkStaysWithItsNumber) {
    for (const auto &[text, mark] :
         {std::pair{u"株式会社新横浜第２ビル　＃３０１", u"＃"}, std::pair{u"新横浜第２ビル #301", u"#"},
          std::pair{u"新横浜第２ビル №３０１", u"№"}, std::pair{u"新横浜第２ビル　Ｎｏ．３０１", u"Ｎｏ．"},
          std::pair{u"新横浜第２ビル No. 301", u"No. "},
          // A room number that begins with a letter: never 「…タワーサウス＃」.
          std::pair{u"東京都港区芝浦一丁目１番１号 ワールドタワーサウス＃Ａ１２０５", u"＃"},
          std::pair{u"ワールドタワーサウス　＃Ｂ２０１", u"＃"}, std::pair{u"新横浜第２ビル #A1205", u"#"},
          std::pair{u"新横浜第２ビル # B201", u"#"}, std::pair{u"新横浜第２ビル №Ｂ２０１", u"№"},
          std::pair{u"新横浜第２ビル　Ｎｏ．Ａ１２", u"Ｎｏ．"}, std::pair{u"新横浜第２ビル No.B201", u"No."},
          std::pair{u"ｻｳｽﾀﾜｰ #AB1205", u"#"}}) {
        const QString s = QString::fromUtf16(text), m = QString::fromUtf16(mark);
        SCOPED_TRACE(s.toStdString());
        const qsizetype at = s.indexOf(m);
        const std::vector<BreakPlace> places = breakPlaces(s);
        for (qsizetype k = at + 1; k < s.size(); ++k)
            EXPECT_EQ(places[std::size_t(k)], BreakPlace::Never) << k;
        EXPECT_GE(places[std::size_t(at)], BreakPlace::Words);
        for (qsizetype edge = at + 1; edge < s.size(); ++edge)
            EXPECT_EQ(s.left(readersEnd(places, 0, edge)).trimmed().toStdString(), s.left(at).trimmed().toStdString())
                << edge;
    }
}

// Titles, prefixes, places and hiragana names a reader keeps whole: two titles joined by 兼, a prefix of one character
// at a text's start or after a blank, a direction before an ordinal, 駅前 with its place, a name of hiragana with its
// kind; and a branch spelt in katakana, also in half width, apart from the place before it.
TEST(BreakPlaces, TitlesPrefixesAndNamesStayWhole) {
    const MarkedText cases[] = {
        {"titles joined by 兼", u"代表|取締役|会長兼ＣＥＯ　|ジョン・|スミス"},
        {"titles joined by 兼", u"代表|取締役|社長兼営業部長　|山田|太郎"},
        {"titles joined by 兼", u"取締役兼執行役員　|佐藤|花子"},
        {"a prefix at the start", u"新百合ヶ丘|支店"},
        {"a prefix at the start", u"旧軽井沢|ホテル"},
        {"a prefix at the start", u"聖マリア|病院"},
        {"a prefix after a blank", u"株式会社　‖旧軽井沢|リゾート"},
        {"a prefix after a blank", u"株式会社　‖新百合ヶ丘|商事"},
        {"a direction before an ordinal", u"東第２営業所"},
        {"a direction before an ordinal", u"株式会社‖ＡＢＣ|東第２営業所"},
        {"a direction that ends a place", u"大阪東|第２ビル"},
        {"a direction before an ordinal", u"キャンパス|東第２営業所"},
        {"駅前 with its place", u"大阪駅前|ビル"},
        {"駅前 with its place", u"大阪駅前|第１ビル"},
        {"a hiragana name with its kind", u"学校法人‖ひかり学園"},
        {"a hiragana name with its kind", u"社会福祉法人‖あおば会‖ひまわり苑"},
        {"a hiragana name before a branch", u"みなとみらい|支店"},
        {"a branch in katakana", u"株式会社‖ｼﾝﾖｺﾊﾏ/ｼﾃﾝ"},
        {"a branch in katakana", u"ｼﾝﾖｺﾊﾏ/ｼﾃﾝ"},
        {"a branch in katakana", u"シンヨコハマ/シテン"},
    };
    expectMarked(cases);
}

// Every legal form of Japanese law before a name, after it, or in the middle before a branch: the form reads as one,
// and the one place between the parts of the name is after it or before a trailing one; before a form in the middle
// a line breaks only where nothing else fits.
TEST(BreakPlaces, ALegalFormIsAPartOfTheNameAtItsStartOrEndOrBeforeABranch) {
    // clang-format off
    const char16_t *const forms[] = {
        u"株式会社", u"有限会社", u"合同会社", u"合資会社", u"合名会社", u"相互会社", u"特定目的会社",
        u"一般社団法人", u"一般財団法人", u"公益社団法人", u"公益財団法人", u"特定非営利活動法人", u"ＮＰＯ法人",
        u"NPO法人", u"社会福祉法人", u"学校法人", u"宗教法人", u"更生保護法人", u"職業訓練法人",
        u"医療法人", u"医療法人社団", u"医療法人財団", u"社会医療法人", u"社会医療法人社団", u"社会医療法人財団",
        u"税理士法人", u"監査法人", u"有限責任監査法人", u"弁護士法人", u"外国法事務弁護士法人",
        u"弁護士・外国法事務弁護士共同法人", u"司法書士法人", u"行政書士法人", u"社会保険労務士法人",
        u"土地家屋調査士法人", u"弁理士法人", u"特許業務法人",
        u"投資法人", u"有限責任事業組合", u"投資事業有限責任組合", u"農事組合法人", u"管理組合法人",
        u"独立行政法人", u"地方独立行政法人", u"国立大学法人", u"大学共同利用機関法人", u"認可地縁団体",
        u"農業協同組合", u"農業協同組合連合会", u"漁業協同組合", u"漁業協同組合連合会", u"水産加工業協同組合",
        u"生活協同組合", u"消費生活協同組合", u"事業協同組合", u"事業協同小組合", u"信用協同組合", u"協同組合",
        u"協同組合連合会", u"企業組合", u"協業組合", u"商工組合", u"商店街振興組合", u"森林組合", u"生産森林組合",
        u"技術研究組合", u"労働組合", u"信用金庫", u"信用組合", u"労働金庫",
        u"（株）", u"（有）", u"（同）", u"（資）", u"（名）", u"（医）", u"（福）", u"（学）", u"（宗）", u"（社）",
        u"（財）", u"（特非）", u"（一社）", u"（一財）", u"（公社）", u"（公財）", u"(株)", u"(有)", u"㈱", u"㈲"};
    // clang-format on
    const QString name = QStringLiteral("みなと総合商事");
    const QString branch = QStringLiteral("東京支社");
    for (const char16_t *f : forms) {
        const QString form = QString::fromUtf16(f);
        const struct {
            QString text;
            qsizetype formStart;
            qsizetype parts; // the one place between parts
        } placed[] = {
            {form + name, 0, form.size()},
            {name + form, name.size(), name.size()},
            {name + form + branch, name.size(), name.size() + form.size()},
        };
        for (const auto &p : placed) {
            SCOPED_TRACE(marked(p.text).toStdString());
            const std::vector<BreakPlace> places = breakPlaces(p.text);
            for (qsizetype k = 1; k < p.text.size(); ++k)
                EXPECT_EQ(places[std::size_t(k)] == BreakPlace::Parts, k == p.parts) << k;
            for (qsizetype k = p.formStart + 1; k < p.formStart + form.size(); ++k)
                EXPECT_LE(places[std::size_t(k)], BreakPlace::Anywhere) << k;
            if (p.formStart > 0 && p.parts != p.formStart) {
                EXPECT_LE(places[std::size_t(p.formStart)], BreakPlace::Anywhere);
            }
        }
    }

    const MarkedText cases[] = {
        // The dictionary splits the name after the form into words of one character, each joining the word before it:
        // never the form.
        {"a name the dictionary does not know", u"医療法人財団‖順和会‖山王|病院|附属|クリニック"},
        // A medical or welfare corporation's name ends in its 会, before what it runs; not the 会 of 社会.
        {"a corporation and its facility", u"社会医療法人財団‖董仙会‖恵寿|総合|病院"},
        {"a corporation and its facility", u"社会福祉法人‖大阪府|社会|福祉|協議会"},
        {"a name the dictionary does not know", u"社会医療法人財団‖董仙会"},
        {"a name the dictionary does not know", u"農事組合法人‖いわて|南部|ファーム"},
        {"before a branch", u"ＡＢＣ|ホールディングス株式会社‖北海道|支店"},
    };
    expectMarked(cases);
}

// A legal form or a place name inside a word is a word like any other: a form with no branch after it, a prefecture
// no place follows, a word that holds a unit character.
TEST(BreakPlaces, AFormOrAPlaceInsideAWordIsNoPart) {
    for (const char *s : {"日本株式会社研究所", "みなと有限会社商店", "東京都民銀行", "東京都民銀行ビル２－１",
                          "東京都市大学", "北海道銀行", "市町村民税", "都市開発", "第３回定時総会"}) {
        const std::vector<BreakPlace> places = breakPlaces(QString::fromUtf8(s));
        EXPECT_EQ(std::count(places.begin(), places.end(), BreakPlace::Parts), 0)
            << marked(QString::fromUtf8(s)).toStdString();
    }
}

// The text with mark at each place of class place, and no other mark.
QString markedWhere(const QString &s, BreakPlace place, QChar mark) {
    const std::vector<BreakPlace> places = breakPlaces(s);
    QString out;
    for (qsizetype k = 0; k < s.size(); ++k) {
        if (places[std::size_t(k)] == place)
            out += mark;
        out += s.at(k);
    }
    return out;
}

// Inside a lot number a line may break after one of its units, before the rest of the number ("^"), and nowhere
// else: never between two digits of one number, nor between a number and its counter. A text cut short still ends
// before the lot number, not inside it: a reader reads on across 「…１１番」/「２３号…」 but does not stop there.
TEST(BreakPlaces, ALotNumberBreaksAfterItsUnits) {
    const char16_t *const cases[] = {
        u"東京都千代田区神田小川町三丁目２８番地^５ 神田小川町第２ビル本館１０階",
        u"東京都世田谷区三軒茶屋二丁目１１番^２３号サンタワーズＢ棟８０２号室",
        u"東京都千代田区丸の内二丁目七番^三号東京ビルディング二十一階",
        u"京都府京都市下京区烏丸通七条下る東塩小路町７２１番地の^１",
        u"千葉県千葉市美浜区中瀬二丁目六番地^一幕張ビル",
        u"東京都千代田区丸の内２－^７－^３",
        u"東京都港区芝公園四丁目2-^8",
        u"東京都港区六本木６-^１０-^１六本木ヒルズ森タワー２３階",
        u"山梨県南都留郡富士河口湖町船津１２３４の^５",
        u"東京都港区麻布十番二丁目３番^４号",
        u"愛知県名古屋市中区栄三丁目１８番^１号 ナディアパーク１８Ｆ",
        u"北海道札幌市中央区北一条西二丁目１番地札幌時計台ビル１０階１００２号室",
        u"第３回定時総会",
    };
    for (const char16_t *c : cases) {
        const QString expected = QString::fromUtf16(c);
        const QString text = QString(expected).remove(u'^');
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(markedWhere(text, BreakPlace::LotUnit, u'^').toStdString(), expected.toStdString());
        const std::vector<BreakPlace> places = breakPlaces(text);
        // Two numerals of one number are both digits or both kanji (６-１０-１‖六本木).
        for (qsizetype k = 1; k < text.size(); ++k) {
            const QChar a = text.at(k - 1), b = text.at(k);
            if (isNumeral(a) &&
                ((isNumeral(b) && a.isDigit() == b.isDigit()) || QStringView(u"番号階丁地回").contains(b))) {
                EXPECT_LE(places[std::size_t(k)], BreakPlace::Anywhere) << k;
            }
        }
        if (const qsizetype unit = expected.indexOf(u'^'); unit > 0) {
            const qsizetype end = readersEnd(places, 0, unit);
            EXPECT_LT(end, unit);
            EXPECT_FALSE(isNumeral(text.at(end - 1))) << "「" << text.left(end).toStdString() << "」";
        }
    }
}

// An ordinal or a letter stays with the noun it names (第２ビル, Ａウィング, Ｂ棟, ２号館), and a word begins before
// it: a text cut short ends before the ordinal, never between it and its noun.
TEST(BreakPlaces, AnOrdinalOrALetterStaysWithTheNounItNames) {
    const MarkedText cases[] = {
        {"an ordinal", u"兵庫県‖神戸市‖中央区‖港島中町|六丁目‖１番地‖ポート/アイランド|第２ビル"},
        {"an ordinal", u"株式会社‖ＡＢＣ|第３営業所"},
        {"an ordinal", u"みなと|商事株式会社‖第３営業所"},
        {"a letter", u"東京都‖港区‖港南|二丁目‖１５番３号‖品川|ステーション/プラザ|Ａウィング"},
        {"a letter", u"東京都‖世田谷区‖三軒茶屋|二丁目‖１１番２３号‖サン/タワーズ|Ｂ棟|８０２号室"},
        {"a letter", u"大阪|本社|Ｃ館"},
        {"a number and its 号", u"東京|本社|２号館"},
    };
    expectMarked(cases);
    for (const auto &[text, ordinal] :
         {std::pair{u"兵庫県神戸市中央区港島中町六丁目１番地ポートアイランド第２ビル", u"第２"},
          std::pair{u"東京都港区港南二丁目１５番３号品川ステーションプラザＡウィング", u"Ａ"},
          std::pair{u"東京都世田谷区三軒茶屋二丁目１１番２３号サンタワーズＢ棟", u"Ｂ"},
          std::pair{u"株式会社ＡＢＣ第３営業所", u"第３"}}) {
        const QString s = QString::fromUtf16(text), o = QString::fromUtf16(ordinal);
        const qsizetype at = s.lastIndexOf(o);
        EXPECT_EQ(s.left(readersEnd(breakPlaces(s), 0, at + o.size())).toStdString(), s.left(at).toStdString());
    }
}

// A prefix of one character (新, 旧, 本, 各 …) after a name's hiragana or a place joins the word after it, not the one
// before: never 「さいたま新」/「都心支店」.
TEST(BreakPlaces, APrefixJoinsTheWordAfterIt) {
    const MarkedText cases[] = {
        {"after hiragana", u"さいたま|新都心|支店"},
        {"after hiragana", u"株式会社‖さくら|新社屋"},
        {"after hiragana", u"みなとみらい|新本社"},
        {"after a place", u"幕張|新都心|支店"},
        {"after a place", u"横浜|新都心|営業所"},
        {"after a place", u"千葉県‖千葉市‖美浜区‖中瀬|二丁目‖６番地１‖幕張|新都心|ビル"},
        {"a town that begins with one", u"埼玉県‖さいたま市‖中央区‖新都心‖１１番地２"},
    };
    expectMarked(cases);
}

// Every kind of welfare or medical facility is one word in any name, whatever words the dictionary finds in it: a
// word or a part at each of its edges; inside it, its joints first, as between the words of a compound, and any other
// place only where nothing else fits (never 幼保連携|型認定こども園 or 地域|小規模児童養護施設).
TEST(BreakPlaces, AKindOfFacilityIsOneWordInAnyName) {
    const MarkedText cases[] = {
        {"after a corporation's name", u"社会福祉法人‖若竹会‖特別養護/老人ホーム|みどりの里"},
        {"after a corporation's name", u"医療法人社団‖健和会‖介護老人/保健施設|さくら苑"},
        {"after a corporation's name", u"社会福祉法人‖若竹会‖幼保連携型/認定/こども園|ひかり学園"},
        {"after a corporation's name", u"社会福祉法人‖若竹会‖小規模/多機能型/居宅介護|さくら"},
        {"after a corporation's name", u"社会福祉法人‖若竹会‖看護/小規模/多機能型/居宅介護/事業所|さくら"},
        {"after a corporation's name", u"社会福祉法人‖みどり会‖地域小規模/児童養護/施設|ひまわり"},
        {"after a corporation's name", u"社会福祉法人‖みどり会‖認知症対応型/共同生活介護|さくら"},
        {"after a company's name", u"株式会社‖みなと|訪問看護/ステーション"},
        {"after a company's name", u"株式会社‖みなと|グループホーム|さくら"},
        {"a compound that holds one", u"グループホームズ"},
    };
    expectMarked(cases);
    for (const std::u16string_view f : facilityKinds()) {
        const QString kind = QString::fromUtf16(f.data(), qsizetype(f.size()));
        for (const auto &[before, after] : {std::pair{u"社会福祉法人若竹会", u"みどりの里"},
                                            std::pair{u"株式会社みなと", u"さくら"}, std::pair{u"みなと", u"本館"}}) {
            const QString head = QString::fromUtf16(before), text = head + kind + QString::fromUtf16(after);
            SCOPED_TRACE(marked(text).toStdString());
            const std::vector<BreakPlace> places = breakPlaces(text);
            const std::span<const qsizetype> joints = facilityJoints(f);
            for (qsizetype k = 1; k < kind.size(); ++k) {
                const bool joint = std::find(joints.begin(), joints.end(), k) != joints.end();
                if (joint) {
                    EXPECT_EQ(places[std::size_t(head.size() + k)], BreakPlace::Katakana) << k;
                } else {
                    EXPECT_LE(places[std::size_t(head.size() + k)], BreakPlace::InsideWord) << k;
                }
            }
            EXPECT_GE(places[std::size_t(head.size())], BreakPlace::Words);
            EXPECT_GE(places[std::size_t(head.size() + kind.size())], BreakPlace::Katakana);
        }
    }
}

// A listed word never splits a longer word the dictionary knows, also where it begins inside that word and what it
// holds past its end is listed: キャビネット/ワークス, never キャビ/ネットワークス. A word the dictionary knows that
// begins inside a listed word is no such word (オンエア of ユニオン/エアラインズ).
TEST(BreakPlaces, AListedWordNeverOverlapsTheEndOfAWordTheDictionaryKnows) {
    const MarkedText cases[] = {
        {"the end of a word the dictionary knows", u"株式会社‖キャビネット/ワークス/ジャパン"},
        {"the end of a word the dictionary knows", u"インターネット/ワークス"},
        {"the end of a word the dictionary knows", u"トウキョウ/キャビネット/ワークス/ホールディングス"},
        {"a word that begins inside a listed one", u"ユニオン/エアラインズ"},
    };
    expectMarked(cases);
}

// A stretch of katakana words no list holds breaks where the dictionary ends a word it knows, as between two words of
// a katakana run, and what it does not know between them is a word of its own; a name it knows only a piece of stays
// whole. A text cut short inside the stretch ends at the last such place before the edge.
TEST(BreakPlaces, AStretchOfUnlistedKatakanaWordsBreaksWhereTheDictionaryEndsAWord) {
    const MarkedText cases[] = {
        {"words the dictionary knows", u"株式会社‖マグネット/ファスナー/ガスケット/シーリング"},
        {"words the dictionary knows", u"株式会社‖マグネット/ファスナー/ガスケット/シーリング/ジャパン"},
        {"words the dictionary knows", u"ファースト/リテイリング"},
        {"a place before them", u"ホッカイドウ/ファスナー"},
        {"a place before them", u"オオサカ/マグネット/デンキ"},
        {"names it knows a piece of", u"株式会社‖ソラノイロカナメルミヤビス/デザイン"},
        {"names it knows a piece of", u"サクライショウカイ"},
    };
    expectMarked(cases);
    const QString s = QStringLiteral("株式会社マグネットファスナーガスケットシーリング");
    EXPECT_EQ(s.left(readersEnd(breakPlaces(s), 0, s.indexOf(u"シーリング") + 3)).toStdString(),
              "株式会社マグネットファスナーガスケット");
}

// Half-width katakana reads as its full-width form for every rule (legal forms, the loanwords, the facilities, the
// dictionary) and keeps its own characters: each place is the full-width form's, and none is before ﾞ or ﾟ.
TEST(BreakPlaces, HalfWidthKatakanaReadsAsItsFullWidthForm) {
    const MarkedText cases[] = {
        {"a form, a place, listed words", u"ｶﾌﾞｼｷｶﾞｲｼｬ‖ﾄｳｷｮｳ/ｷｬﾋﾞﾈｯﾄ/ﾜｰｸｽ/ﾎｰﾙﾃﾞｨﾝｸﾞｽ"},
        {"a form", u"ﾕｳｹﾞﾝｶﾞｲｼｬ‖ﾔﾏﾀﾞｼｮｳﾃﾝ"},
        {"among full-width letters", u"株式会社‖ｷｬﾋﾞﾈｯﾄ/ﾜｰｸｽ/ｼﾞｬﾊﾟﾝ"},
        {"the dictionary's words", u"ﾏｸﾞﾈｯﾄ/ﾌｧｽﾅｰ/ｶﾞｽｹｯﾄ/ｼｰﾘﾝｸﾞ"},
    };
    expectMarked(cases);
    for (const char16_t *t : {u"ｶﾌﾞｼｷｶﾞｲｼｬﾄｳｷｮｳｷｬﾋﾞﾈｯﾄﾜｰｸｽﾎｰﾙﾃﾞｨﾝｸﾞｽ", u"ｼｬｶｲﾌｸｼﾎｳｼﾞﾝﾜｶﾀｹｶｲﾄｸﾍﾞﾂﾖｳｺﾞﾛｳｼﾞﾝﾎｰﾑ",
                              u"ｸﾞﾙｰﾌﾟﾎｰﾑﾐﾄﾞﾘﾉｻﾄ", u"ﾐﾅﾄ商事株式会社 ﾃｸﾉｿﾘｭｰｼｮﾝｽﾞｲﾝﾃｸﾞﾚｰｼｮﾝ"}) {
        const QString half = QString::fromUtf16(t), full = half.normalized(QString::NormalizationForm_KC);
        SCOPED_TRACE(marked(half).toStdString() + " " + marked(full).toStdString());
        const std::vector<BreakPlace> halfPlaces = breakPlaces(half), fullPlaces = breakPlaces(full);
        qsizetype j = 0;
        for (qsizetype k = 0; k < half.size(); ++k) {
            if (half.at(k) == u'ﾞ' || half.at(k) == u'ﾟ') {
                EXPECT_EQ(halfPlaces[std::size_t(k)], BreakPlace::Never) << k;
                continue;
            }
            EXPECT_EQ(halfPlaces[std::size_t(k)], fullPlaces[std::size_t(j)]) << k;
            ++j;
        }
        EXPECT_EQ(j, full.size());
    }
}

// At every level of the choice, down to a text that fits nowhere but inside a word: no line begins with ー, a small
// kana, an iteration mark, a closing bracket or a point, and none ends with an opening bracket. Every other place
// between two characters is left to a text that fits nowhere else.
TEST(BreakPlaces, NoLineBeginsWithAMarkThatMayNotStartOne) {
    const QString mayNotBegin =
        QStringLiteral("ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞヽヾ）」』】〕］｝〉》。、・．，？！ 　");
    const QString mayNotEnd = QStringLiteral("（「『【〔［｛〈《");
    const QStringList texts = {
        QStringLiteral("社会福祉法人ちゅーりっぷ保育園"),
        QStringLiteral("有限会社しょーとけーき工房きょうと"),
        QStringLiteral("佐々木いすゞ商店ヽヾ"),
        QStringLiteral("（株）「みなと」、『サービス』。・ヴァイオリン！"),
        QStringLiteral("コンサルティングパートナーズジャパン"),
        QStringLiteral("ヶ月ァィゥェォヵ【本店】〔注〕"),
        QStringLiteral("ナディアパーク ビジネスセンター　株式会社  ＡＢＣ Holdings"),
    };
    for (const QString &s : texts) {
        const std::vector<BreakPlace> places = breakPlaces(s);
        for (qsizetype k = 1; k < s.size(); ++k) {
            const bool forbidden = mayNotBegin.contains(s.at(k)) || mayNotEnd.contains(s.at(k - 1));
            EXPECT_EQ(places[std::size_t(k)] == BreakPlace::Never, forbidden)
                << "「" << s.left(k).toStdString() << "」/「" << s.mid(k).toStdString() << "」";
        }
    }
}

} // namespace
} // namespace hz::test

namespace hz::test {
namespace {

// The program's own words, read as prose: "^" where a reader never ends a line, "|" where one may. An ending or a
// particle stays with its word (a run of kana breaks after a particle, not inside an ending), a number with what it
// counts and the sign between two numbers, a path breaks after its separators, and a name inside 「」 reads as a name.
TEST(BreakPlaces, ProseKeepsEndingsParticlesAndNumbersWithTheirWords) {
    const char16_t *const cases[] = {
        u"ファイルが|見^つ^か^り^ま^せ^ん。",
        u"欄に入りきらない文字を|省^きました。",
        u"都道府県の行を|空^けて|合計だけを|印^刷しました。",
        u"ファイル^が|見つかりません。",
        u"全角の「￣」^を|入力してください。",
        u"置き換えを|最後^まで|終えられません。",
        u"所得税額等及び欠損金の繰戻し|による還付金額等",
        u"1240 ^× ^1753 ^画素です。",
        u"300 ^dpi・2481 ^× ^3507 ^画素の画像",
        u"（c:\\法人税\\様式^\\Picture8.png）",
        u"納税地「神奈川県|横浜市|西区|みなとみらい|二丁目」^から",
        // A phrase: a word with its particles, a verb with its endings and its compound partner, a noun with the
        // する after it; half-width katakana read as full-width.
        u"都道府県を|読^み^取^れ^な^い|ため、",
        u"合計だけを|印^刷^し^ま^し^た。",
        u"この|画^面^か^ら^は|保^存^し^ま^せ^ん。",
        u"納税地を|都道府県名^か^ら|登^録^し^てください。",
        u"欄に|入るよう|短^く^して|印^刷^し^直^して|ください。",
        u"ファイル^に^は|書^き^込^め^ま^せ^ん^で^し^た。",
        u"c:\\法人税\\別表\\特設欄123.txt ^を|読^み^込^め^な^かった|ため、",
        u"差^し^引^いた|金額",
        u"ｶﾌﾞｼｷｶﾞｲｼｬ^を|登^録^し^ま^し^た。",
    };
    expectProseMarked(cases);
}

} // namespace
} // namespace hz::test
