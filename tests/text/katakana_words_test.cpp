#include "text/japanese_text.h"
#include "text/katakana_words.h"
#include "text/text_parts.h"

#include <QFile>
#include <QStringEncoder>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace hz::test {
namespace {

// The katakana words of s as readParts reads them, "/" between two that meet, "[…]" around a stretch the dictionary's
// reading leaves to ICU (katakanaDictionaryReading).
std::string katakanaWords(const QString &s) {
    QStringList words;
    const std::vector<Span> spans = readParts(s).katakanaWords;
    for (std::size_t k = 0; k < spans.size(); ++k) {
        const bool meets = k > 0 && spans[k - 1].end == spans[k].start;
        if (k > 0)
            words.back() += meets ? u"/" : u" ";
        words.push_back(s.mid(spans[k].start, spans[k].end - spans[k].start));
    }
    return words.join(QString()).toStdString();
}

// Reads the dictionary from a file of the package's form written for a test, and the package's own again after it.
class KatakanaDictionaryFile : public ::testing::Test {
protected:
    void TearDown() override { useKatakanaDictionaryFile(QString()); }

    // Writes lines, one entry each, in EUC-JP, and reads the dictionary from them.
    void useEntries(const QStringList &lines) {
        ASSERT_TRUE(dir_.isValid());
        const QString path = dir_.filePath(QStringLiteral("edict"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QStringEncoder encode("EUC-JP");
        ASSERT_TRUE(encode.isValid());
        file.write(encode(lines.join(u'\n') + u'\n'));
        file.close();
        useKatakanaDictionaryFile(path);
    }

private:
    QTemporaryDir dir_;
};

// The package's dictionary reads the katakana runs of names and addresses as the fewest words it knows: the runs of
// the earlier tables and the ones the loanword list lacked (コンサルタンツ, ワッシャー, パッキン, レジデンス).
TEST(KatakanaWords, TheDictionaryReadsARunAsTheFewestWordsItKnows) {
    ASSERT_TRUE(katakanaDictionaryRead()) << "the edict package is not installed (tools/deps.sh)";
    const struct {
        const char16_t *text;
        const char *words;
    } cases[] = {
        {u"株式会社エンジニアリングコンサルタンツインターナショナルジャパン",
         "エンジニアリング/コンサルタンツ/インターナショナル/ジャパン"},
        {u"株式会社エンターテインメントコミュニケーションズジャパン",
         "エンターテインメント/コミュニケーションズ/ジャパン"},
        {u"東京都渋谷区神宮前四丁目１２番１０号表参道ガーデンテラス", "ガーデン/テラス"},
        {u"マグネットファスナーワッシャーパッキン", "マグネット/ファスナー/ワッシャー/パッキン"},
        {u"株式会社パッキン", "パッキン"},
        {u"みなとレジデンス", "レジデンス"},
        {u"キャビネットワークスジャパン", "キャビネット/ワークス/ジャパン"},
        {u"トウキョウキャビネットワークスホールディングス", "トウキョウ/キャビネット/ワークス/ホールディングス"},
        {u"コンサルティングパートナーズジャパン", "コンサルティング/パートナーズ/ジャパン"},
        {u"テクノソリューションズインテグレーション", "テクノ/ソリューションズ/インテグレーション"},
        {u"スポーツインストラクターズアカデミー", "スポーツ/インストラクターズ/アカデミー"},
        {u"マグネットファスナーガスケットシーリング", "マグネット/ファスナー/ガスケット/シーリング"},
        {u"ノースゲートビルディング", "ノース/ゲート/ビルディング"},
        {u"ユニオンエアラインズ", "ユニオン/エアラインズ"},
        {u"データベースシステムズ", "データベース/システムズ"},
        {u"キギョウクミアイランドマーク", "キギョウクミアイ/ランドマーク"},
        // A word of two or three characters only where no longer words read the run.
        {u"ケアプランニング", "ケア/プランニング"},
        {u"アドバンスドリンク", "アドバンスド/リンク"},
        // No word ends in ッ (ホッ), and a piece of two characters no word covers is no word of its own.
        {u"ホッカイドウファスナー", "ホッカイドウ/ファスナー"},
        // Beside a name the dictionary does not know, a listed loanword marks its edges.
        {u"浜松アクトタワー", "アクト/タワー"},
        {u"サンタワーズ", "サン/タワーズ"},
        {u"ソラノイロデザインスタジオ", "ソラノイロ/デザイン/スタジオ"},
        // What no word covers stays whole: a company's reading in katakana.
        {u"サクライショウカイ", "サクライショウカイ"},
    };
    for (const auto &c : cases) {
        const QString s = QString::fromUtf16(c.text);
        EXPECT_EQ(katakanaWords(s), c.words) << s.toStdString();
    }
}

// A text cut short inside a katakana run ends between two words the dictionary knows, never inside one of them
// (コンサル|タンツ, ガー|デン), and as far on as fits (after ワッシャー, not ファスナー).
TEST(KatakanaWords, ACutEndsBetweenTheDictionarysWords) {
    const struct {
        const char16_t *text;
        const char16_t *cutInside; // the edge falls after this text's first character
        const char16_t *ends;      // what the first line holds
    } cases[] = {
        {u"株式会社エンジニアリングコンサルタンツインターナショナルジャパン", u"タンツ", u"株式会社エンジニアリング"},
        {u"株式会社エンジニアリングコンサルタンツインターナショナルジャパン", u"ナショナル",
         u"株式会社エンジニアリングコンサルタンツ"},
        {u"株式会社エンターテインメントコミュニケーションズジャパン", u"ションズ", u"株式会社エンターテインメント"},
        {u"東京都渋谷区神宮前四丁目１２番１０号表参道ガーデンテラス", u"デンテラス",
         u"東京都渋谷区神宮前四丁目１２番１０号表参道"},
        {u"株式会社マグネットファスナーワッシャーパッキン", u"ッキン", u"株式会社マグネットファスナーワッシャー"},
    };
    for (const auto &c : cases) {
        const QString s = QString::fromUtf16(c.text);
        const qsizetype edge = s.indexOf(QString::fromUtf16(c.cutInside)) + 1;
        EXPECT_EQ(s.left(readersEnd(breakPlaces(s), 0, edge)).toStdString(), QString::fromUtf16(c.ends).toStdString());
    }
}

// A compound the dictionary lists as one word breaks at its joints as between two words; a word that is no compound
// of longer known words has none (コンサル|タンツ).
TEST(KatakanaWords, ACompoundBreaksAtItsJointsFirst) {
    const struct {
        const char16_t *text;
        const char16_t *joints; // "^" at each joint
    } cases[] = {
        {u"梅田ビジネスセンター", u"ビジネス^センター"},
        {u"インターネットワークス", u"インターネット^ワークス"},
        {u"アーツインテリアデザインワークス", u"インテリア^デザイン"},
        {u"エンジニアリングコンサルタンツ", u"コンサルタンツ"},
        {u"エンターテインメント", u"エンターテインメント"},
    };
    for (const auto &c : cases) {
        const QString s = QString::fromUtf16(c.text), marked = QString::fromUtf16(c.joints);
        const QString word = QString(marked).remove(u'^');
        const qsizetype at = s.indexOf(word);
        const std::vector<BreakPlace> places = breakPlaces(s);
        SCOPED_TRACE(s.toStdString());
        for (qsizetype k = 1, j = 1; k < word.size(); ++k, ++j) {
            const bool joint = marked.at(j) == u'^';
            j += joint;
            if (joint)
                EXPECT_EQ(places[std::size_t(at + k)], BreakPlace::Katakana) << word.left(k).toStdString();
            else
                EXPECT_LE(places[std::size_t(at + k)], BreakPlace::Anywhere) << word.left(k).toStdString();
        }
    }
}

// The rules of the reading, on a dictionary of a few words: a plural ス or ズ, no word beginning with ー or a small
// kana or ending in ッ, a word of two or three characters only where no longer words read the run; the entries of
// other scripts, and of words set apart by ・, are no words.
TEST_F(KatakanaDictionaryFile, TheRulesOfTheReading) {
    useEntries({
        QStringLiteral("コミュニケーション /(n) communication/(P)/"),
        QStringLiteral("ジャパン /(n) Japan/"),
        QStringLiteral("スーパー /(n) super/"),
        QStringLiteral("マーケット /(n) market/"),
        QStringLiteral("スーパーマー /(n) a piece/"),
        QStringLiteral("ケット /(n) a piece/"),
        QStringLiteral("ゲーム /(n) game/"),
        QStringLiteral("ーム /(n) a piece/"),
        QStringLiteral("ャパン /(n) a piece/"),
        QStringLiteral("ホッ /(int) phew/"),
        QStringLiteral("カイドウ /(n) highway/"),
        QStringLiteral("漢字 [かんじ] /(n) kanji/"),
        QStringLiteral("ア・ラ・カルト /(n) a la carte/"),
    });
    ASSERT_TRUE(katakanaDictionaryRead());
    EXPECT_GE(katakanaDictionarySize().words, 8);
    const struct {
        const char *rule;
        const char16_t *run;
        const char *words;
    } cases[] = {
        {"a plural", u"コミュニケーションズジャパン", "コミュニケーションズ/ジャパン"},
        {"longer words first", u"スーパーマーケット", "スーパー/マーケット"},
        {"no word begins with ー or a small kana", u"ゲームームジャパン", "ゲームーム/ジャパン"},
        {"no word begins with ー or a small kana", u"ゲームャパン", "ゲームャパン"},
        {"no word ends in ッ", u"ホッカイドウジャパン", "ホッカイドウ/ジャパン"},
        {"no word of another script", u"アラカルト", "アラカルト"},
    };
    for (const auto &c : cases) {
        const QString s = QString::fromUtf16(c.run);
        EXPECT_EQ(katakanaWords(s), c.words) << c.rule;
    }
}

// Without the package the program reads katakana by ICU's dictionary and the loanword list, as before it had one: no
// reading of the dictionary's, and a text reads and breaks as those find its words.
TEST_F(KatakanaDictionaryFile, WithoutThePackageICUAndTheListRead) {
    useKatakanaDictionaryFile(QStringLiteral("/nonexistent/edict"));
    EXPECT_FALSE(katakanaDictionaryRead());
    const QString s = QStringLiteral("株式会社マグネットファスナーガスケットシーリングタワー");
    EXPECT_TRUE(katakanaDictionaryReading(s, 4, s.size()).empty());
    EXPECT_EQ(katakanaWords(s), "マグネット/ファスナー/ガスケット/シーリング/タワー");
    const std::vector<BreakPlace> places = breakPlaces(s);
    EXPECT_EQ(places[4], BreakPlace::Parts);
    EXPECT_EQ(places[9], BreakPlace::Katakana);
}

// Half-width katakana reads as its full-width form by the dictionary too.
TEST(KatakanaWords, HalfWidthKatakanaReadsAsFullWidth) {
    const QString half = QStringLiteral("ｶﾌﾞｼｷｶﾞｲｼｬｴﾝｼﾞﾆｱﾘﾝｸﾞｺﾝｻﾙﾀﾝﾂｲﾝﾀｰﾅｼｮﾅﾙ");
    const QString full = half.normalized(QString::NormalizationForm_KC);
    const std::vector<BreakPlace> places = breakPlaces(half), fullPlaces = breakPlaces(full);
    QString marks;
    for (qsizetype k = 0, j = 0; k < half.size(); ++k) {
        if (half.at(k) == u'ﾞ' || half.at(k) == u'ﾟ') {
            EXPECT_EQ(places[std::size_t(k)], BreakPlace::Never);
        } else {
            EXPECT_EQ(places[std::size_t(k)], fullPlaces[std::size_t(j++)]) << k;
            if (places[std::size_t(k)] == BreakPlace::Katakana)
                marks += u'/';
        }
        marks += half.at(k);
    }
    EXPECT_EQ(marks.toStdString(), "ｶﾌﾞｼｷｶﾞｲｼｬｴﾝｼﾞﾆｱﾘﾝｸﾞ/ｺﾝｻﾙﾀﾝﾂ/ｲﾝﾀｰﾅｼｮﾅﾙ");
}

// The dictionary keeps its words in a small space: the package's some 45,000 katakana headwords in well under the
// 20 MB it may keep.
TEST(KatakanaWords, TheDictionaryKeepsLittleMemory) {
    ASSERT_TRUE(katakanaDictionaryRead());
    const KatakanaDictionarySize size = katakanaDictionarySize();
    EXPECT_GT(size.words, 40000);
    EXPECT_LT(size.bytes, 20 * 1024 * 1024);
}

} // namespace
} // namespace hz::test
