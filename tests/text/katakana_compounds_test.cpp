#include "text/japanese_text.h"
#include "text/katakana_words.h"
#include "text/text_parts.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace hz::test {
namespace {

// Katakana words of names that the dictionary does not hold whole: invented brands, foreign surnames, places abroad
// and katakana spellings of Japanese words. None is a headword of the package's dictionary.
constexpr const char16_t *unknownNames[] = {
    u"ハンコック",
    u"キャンベル",
    u"ファクトリア",
    u"ユニテリア",
    u"ソフィアリス",
    u"トライデア",
    u"ゴールドマン",
    u"ローゼンタール",
    u"シュタインベルク",
    u"ブラックウッド",
    u"グリーンフィールド",
    u"ハーウッド",
    u"マクファーレン",
    u"オコンネル",
    u"フィッツジェラルド",
    u"ワインバーグ",
    u"ローゼンバーグ",
    u"ハリントン",
    u"ウェリントン",
    u"ブラッドフォード",
    u"ランカスター",
    u"ドーチェスター",
    u"ノッティンガム",
    u"ケンジントン",
    u"ウィンチェスター",
    u"アシュフォード",
    u"ベルモント",
    u"クレアモント",
    u"フェアビュー",
    u"レイクウッド",
    u"オークウッド",
    u"パインハースト",
    u"ウッドストック",
    u"ストーンブリッジ",
    u"シルバーレイク",
    u"ブルーウォーター",
    u"ミッドウェイ",
    u"ルミナス",
    u"ベリタス",
    u"エテルナ",
    u"ノヴァリス",
    u"クレスティア",
    u"ヴェルデ",
    u"フィオーレ",
    u"ルーチェ",
    u"アクティオ",
    u"ネクサリア",
    u"プロメティア",
    u"テラノバ",
    u"オルビス",
    u"ステラリオ",
    u"カレイド",
    u"ミライズ",
    u"ツナグル",
    u"ハピネスト",
    u"アイリスト",
    u"グランディア",
    u"リブラス",
    u"エクセリア",
    u"フォルティス",
    u"マグナス",
    u"セレスティア",
    u"カムロス",
    u"ベルフィーユ",
    u"リュミエール",
    u"ボナール",
    u"メゾンドール",
    u"ラフィネ",
    u"エルミタージュ",
    u"クロスフィールド",
    u"ブライトン",
    u"ケンブリッジ",
    u"ハイデルベルク",
    u"ザルツブルク",
    u"デュッセルドルフ",
    u"シュトゥットガルト",
    u"マルセイユ",
    u"リヨン",
    u"トゥールーズ",
    u"セビリア",
    u"ナポリ",
    u"フィレンツェ",
    u"ヴェネツィア",
    u"ミラノ",
    u"トリノ",
    u"ジェノヴァ",
    u"ロッテルダム",
    u"アントワープ",
    u"ストックホルム",
    u"クラクフ",
    u"ザグレブ",
    u"シアトル",
    u"ポートランド",
    u"ヒューストン",
    u"ミネアポリス",
    u"ピッツバーグ",
    u"クリーブランド",
    u"シンシナティ",
    u"アトランタ",
    u"シャーロット",
    u"オーランド",
    u"タンパ",
    u"アルバカーキ",
    u"ツーソン",
    u"アンカレッジ",
    u"バンクーバー",
    u"エドモントン",
    u"モントリオール",
    u"ハリファックス",
    u"アデレード",
    u"オークランド",
    u"クライストチャーチ",
    u"トンプソン",
    u"アンダーソン",
    u"ロバートソン",
    u"リチャードソン",
    u"ハミルトン",
    u"ハリソン",
    u"モリソン",
    u"ギャラガー",
    u"マクドナルド",
    u"オブライエン",
    u"シュナイダー",
    u"ワグナー",
    u"ベッカー",
    u"シュルツ",
    u"ホフマン",
    u"クラウゼ",
    u"マイヤー",
    u"リヒター",
    u"ノイマン",
    u"ツィマーマン",
    u"ハルトマン",
    u"ブラウンシュバイク",
    u"ベルンシュタイン",
    u"カプラン",
    u"レヴィンソン",
    u"グリーンバーグ",
    u"ルービンシュタイン",
    u"ヤマモトン",
    u"アオバテック",
    u"ミナトリエ",
    u"キラメキア",
    u"ソラトピア",
    u"ハルカナ",
    u"ツバサノ",
    u"ヒカリエ",
    u"ミドリア",
    u"サクラノヴァ",
    u"ユメミール",
    u"カナデール",
    u"ミツバシア",
    u"ホクセイア",
    u"トウカイリア",
    u"ナガレル",
    u"フジミール",
    u"アサヒナス",
    u"コトノハナ",
    u"オーシャニア",
    u"ビスタリア",
    u"グランツ",
    u"エルディア",
    u"ファルコム",
    u"ロゼッタ",
    u"ラピスタ",
    u"メディカリア",
    u"ケアリンク",
    u"プラネッツ",
    u"ワンダリア",
};

// s with "|" before each place at least as good as least.
QString marked(const QString &s, BreakPlace least) {
    const std::vector<BreakPlace> places = breakPlaces(s);
    QString out;
    for (qsizetype k = 0; k < s.size(); ++k) {
        if (k > 0 && places[std::size_t(k)] >= least)
            out += u'|';
        out += s.at(k);
    }
    return out;
}

// A text and how it should read: the text with "|" at each place of at least BreakPlace::Katakana.
struct KatakanaPlaces {
    const char16_t *text;
    const char16_t *katakanaPlaces;
};

void expectKatakanaPlaces(std::initializer_list<KatakanaPlaces> cases) {
    for (const KatakanaPlaces &c : cases)
        EXPECT_EQ(marked(QString::fromUtf16(c.text), BreakPlace::Katakana).toStdString(),
                  QString::fromUtf16(c.katakanaPlaces).toStdString());
}

// A compound the dictionary holds whole, whose halves are longer words of it or of the list, breaks at its joints as
// between two katakana words; a word the dictionary holds that is no such compound has no place inside it above a
// break anywhere: not between two short words (サー|ビス, ガー|デン), nor where ICU's iterator reads one word
// (インター|ナショナル, ネット|ワークス).
TEST(KatakanaCompounds, ACompoundBreaksAtItsJointsAsBetweenTwoWords) {
    ASSERT_TRUE(katakanaDictionaryRead()) << "the edict package is not installed (tools/deps.sh)";
    const std::initializer_list<KatakanaPlaces> cases = {
        {u"株式会社トレーディングカンパニー", u"株式会社|トレーディング|カンパニー"},
        {u"ビューティーサロン合同会社", u"ビューティー|サロン|合同会社"},
        {u"梅田ビジネスセンター", u"梅田|ビジネス|センター"},
        {u"株式会社ロジスティクス", u"株式会社|ロジスティクス"},
        {u"株式会社ベーカリー", u"株式会社|ベーカリー"},
        {u"株式会社サービス", u"株式会社|サービス"},
        {u"表参道ガーデン", u"表参道|ガーデン"},
        {u"株式会社インターナショナル", u"株式会社|インターナショナル"},
        {u"株式会社ネットワークス", u"株式会社|ネットワークス"},
    };
    expectKatakanaPlaces(cases);
    for (const KatakanaPlaces &c : cases) {
        const QString s = QString::fromUtf16(c.text);
        // Inside the katakana words, nothing between a break anywhere and a break between words.
        const std::vector<BreakPlace> places = breakPlaces(s);
        for (qsizetype k = 1; k < s.size(); ++k)
            if (isKatakana(s.at(k - 1)) && isKatakana(s.at(k))) {
                EXPECT_NE(places[std::size_t(k)], BreakPlace::InsideWord) << s.left(k).toStdString();
            }
    }
}

// A run the dictionary does not hold whole splits only into words a reader sees in it; two short words, a word with a
// short word or a short stretch after it, are the syllables of a name, which stays one stretch.
TEST(KatakanaCompounds, ANameTheDictionaryLacksStaysWholeUnlessItReadsAsWords) {
    expectKatakanaPlaces({
        {u"株式会社ハンコック", u"株式会社|ハンコック"},              // two short words
        {u"株式会社ユニテリア", u"株式会社|ユニテリア"},              // two short words
        {u"ゴールドマン商事株式会社", u"ゴールドマン|商事|株式会社"}, // a word and a short word
        {u"ソフィアリス合同会社", u"ソフィアリス|合同会社"},          // a word and a short word
        {u"株式会社ブラックウッド", u"株式会社|ブラックウッド"},      // a word and a short stretch
        // The name joins the word before it, and the words after it keep their places.
        {u"株式会社ゴールドマンビジネスセンター", u"株式会社|ゴールドマン|ビジネス|センター"},
        // Words a reader sees: a short word before a longer one, listed words beside a name, longer words.
        {u"ケアプランニング株式会社", u"ケア|プランニング|株式会社"},
        {u"浜松アクトタワー", u"浜松|アクト|タワー"},
        {u"株式会社ソラノイロデザインスタジオ", u"株式会社|ソラノイロ|デザイン|スタジオ"},
        {u"オオサカマグネットデンキ", u"オオサカ|マグネット|デンキ"},
    });
}

// The names the dictionary lacks, each in three company names: few get a place inside them ranked as a break between
// words or katakana words (today 12: names made of two longer words, グリーン|フィールド, ラン|カスター, and a listed
// loanword beside a name, ドーチェ|スター, アオバ|テック). Those that do are named.
TEST(KatakanaCompounds, FewNamesTheDictionaryLacksAreTorn) {
    ASSERT_TRUE(katakanaDictionaryRead()) << "the edict package is not installed (tools/deps.sh)";
    std::string torn;
    int tornNames = 0;
    for (const char16_t *n : unknownNames) {
        const QString name = QString::fromUtf16(n);
        bool nameTorn = false;
        for (const QString &s : {QStringLiteral("株式会社") + name, name + QStringLiteral("商事株式会社"),
                                 name + QStringLiteral("・ジャパン合同会社")}) {
            const std::vector<BreakPlace> places = breakPlaces(s);
            const qsizetype at = s.indexOf(name);
            for (qsizetype k = at + 1; k < at + name.size(); ++k)
                if (places[std::size_t(k)] >= BreakPlace::Katakana) {
                    torn += " " + marked(s, BreakPlace::Katakana).toStdString();
                    nameTorn = true;
                    break;
                }
        }
        tornNames += nameTorn;
    }
    RecordProperty("torn", torn);
    EXPECT_LE(tornNames, 12) << "torn:" << torn;
}

// A name cut short with … (a message names a long text so) ends inside a word: the fragment before … is no word of the
// dictionary's, and a line ends before it or at a place the whole name has.
TEST(KatakanaCompounds, TheFragmentBeforeACutIsNoWord) {
    expectKatakanaPlaces({
        {u"株式会社エンジニアリングコンサルタンツインターナシ…",
         u"株式会社|エンジニアリング|コンサルタンツ|インターナシ…"},
        {u"株式会社エンジニアリングコンサルタンツインターナショナルジャ…",
         u"株式会社|エンジニアリング|コンサルタンツ|インターナショナル|ジャ…"},
        {u"株式会社エンジニアリングコンサルタンツインター…", u"株式会社|エンジニアリング|コンサルタンツ|インター…"},
        {u"株式会社マテリアルズインターナショナ…", u"株式会社|マテリアルズ|インターナショナ…"},
        {u"株式会社コンサルタンツ…", u"株式会社|コンサルタンツ…"},
    });
}

} // namespace
} // namespace hz::test
