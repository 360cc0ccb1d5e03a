#include "text/japanese_text.h"

#include "text/dictionary.h"
#include "text/katakana_words.h"
#include "text/text_parts.h"

#include <QStringView>

#include <algorithm>
#include <memory>
#include <optional>

#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace hz {

namespace {

// The character that starts at s[k], a surrogate pair read as one.
char32_t charAt(const QString &s, qsizetype k) {
    if (s.at(k).isHighSurrogate() && k + 1 < s.size() && s.at(k + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(s.at(k), s.at(k + 1));
    return s.at(k).unicode();
}

// The character that ends at s[k - 1].
char32_t charBefore(const QString &s, qsizetype k) {
    if (s.at(k - 1).isLowSurrogate() && k >= 2 && s.at(k - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(s.at(k - 2), s.at(k - 1));
    return s.at(k - 1).unicode();
}

// The characters of s from one offset to another, a surrogate pair counting once.
qsizetype characters(const QString &s, qsizetype from, qsizetype to) {
    qsizetype n = 0;
    for (qsizetype k = from; k < to; ++k)
        if (!s.at(k).isLowSurrogate())
            ++n;
    return n;
}

// Japanese letters, as far as the one-character words go.
enum class Script { other, kanji, hiragana, katakana, prolonged };
Script scriptOf(char32_t c) {
    if (c == U'ー' || c == U'ｰ')
        return Script::prolonged;
    UErrorCode status = U_ZERO_ERROR;
    switch (uscript_getScript(UChar32(c), &status)) {
    case USCRIPT_HAN:
        return Script::kanji;
    case USCRIPT_HIRAGANA:
        return Script::hiragana;
    case USCRIPT_KATAKANA:
        return Script::katakana;
    default:
        return Script::other;
    }
}
bool isKana(Script s) { return s == Script::hiragana || s == Script::katakana || s == Script::prolonged; }
bool isJapaneseLetter(Script s) { return s == Script::kanji || isKana(s); }

// Where no line may begin: before a closing bracket or a point, a mark that ends a sentence, ー, a small kana, 々 ゝ ゞ
// and the like (a conditional starter is not one under strict rules), a mark that belongs to the character before, or
// a blank, which would print the line indented: a break at a blank falls after it.
bool mayNotBeginLine(char32_t c) {
    if (u_isUWhiteSpace(UChar32(c)))
        return true;
    switch (u_getIntPropertyValue(UChar32(c), UCHAR_LINE_BREAK)) {
    case U_LB_CLOSE_PUNCTUATION:
    case U_LB_CLOSE_PARENTHESIS:
    case U_LB_EXCLAMATION:
    case U_LB_INFIX_NUMERIC:
    case U_LB_NONSTARTER:
    case U_LB_CONDITIONAL_JAPANESE_STARTER:
    case U_LB_COMBINING_MARK:
    case U_LB_ZWJ:
        return true;
    default:
        return false;
    }
}
// Where no line may end: after an opening bracket.
bool mayNotEndLine(char32_t c) { return u_getIntPropertyValue(UChar32(c), UCHAR_LINE_BREAK) == U_LB_OPEN_PUNCTUATION; }

// A letter or digit of a run that breaks only where a reader reads two words: half or full width.
bool isLetterOrDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x80 && c.isLetterOrNumber()) || (u >= 0xFF10 && u <= 0xFF19) || (u >= 0xFF21 && u <= 0xFF3A) ||
           (u >= 0xFF41 && u <= 0xFF5A);
}
// True where s[k - 1] and s[k] belong to one run of hiragana: its letters, ー and ゝ ゞ after them.
bool isHiraganaRun(const QString &s, qsizetype k) {
    const auto hiragana = [&](qsizetype i) { return QChar::script(s.at(i).unicode()) == QChar::Script_Hiragana; };
    const auto goesOn = [&](qsizetype i) { return hiragana(i) || QStringView(u"ーゝゞ").contains(s.at(i)); };
    qsizetype first = k - 1;
    while (first > 0 && !hiragana(first) && goesOn(first))
        --first;
    return hiragana(first) && goesOn(k);
}
// Marks that join the letters and digits on both sides of them into one word: Class-A, 1.5, S&K, ３／４.
bool joinsWords(QChar c) { return QStringView(u"-'.,/&－＆．，／").contains(c); }

// True where s[k - 1] and s[k] belong to one run of letters and digits.
bool insideLetters(const QString &s, qsizetype k) {
    const auto letters = [&](qsizetype i) { return i >= 0 && i < s.size() && isLetterOrDigit(s.at(i)); };
    return (letters(k - 1) && letters(k)) || (joinsWords(s.at(k - 1)) && letters(k - 2) && letters(k)) ||
           (joinsWords(s.at(k)) && letters(k - 1) && letters(k + 1));
}

// The words between the boundaries at, as offsets [start, end).
struct Word {
    qsizetype start;
    qsizetype end;
};
std::vector<Word> wordsOf(const std::vector<bool> &at) {
    std::vector<Word> words;
    qsizetype start = 0;
    for (std::size_t k = 1; k < at.size(); ++k)
        if (at[k] || k + 1 == at.size()) {
            words.push_back({start, qsizetype(k)});
            start = qsizetype(k);
        }
    return words;
}

// Whether the dictionary decides inside a part: the rest of a company's name, its branch or facility, a building.
// Every other part reads as one (野々市市, 大字上横場, 麻布十番, 七番三号, 医療法人財団).
bool wordsInside(PartKind kind) {
    return kind == PartKind::name || kind == PartKind::branch || kind == PartKind::building ||
           kind == PartKind::facility;
}

// The place where part i meets the part before it: between parts, but between words where a reader reads the two as
// one (a town and its 丁目: 栄|三丁目; a street and its crossing: 烏丸通|七条下る), and only where nothing else fits
// before a form in the middle of a name, whose branch follows it (a line that begins 「株式会社北海道支店」 reads as
// another company's name).
BreakPlace placeBefore(const std::vector<Part> &parts, std::size_t i) {
    const PartKind before = parts[i - 1].kind, kind = parts[i].kind;
    if (kind == PartKind::legalForm && i + 1 < parts.size() && parts[i + 1].kind == PartKind::branch)
        return BreakPlace::Anywhere;
    if ((before == PartKind::town && kind == PartKind::choume) ||
        (before == PartKind::street && kind == PartKind::crossing))
        return BreakPlace::Words;
    return BreakPlace::Parts;
}

// A digit, half or full width: what a number in the program's own words is written with.
bool isDigit(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９'); }
// A sign written between two numbers: 1240 × 1753.
bool isOperator(QChar c) { return QStringView(u"×＋－＝～+=").contains(c); }

// The program's own words name files, pages and companies inside 「」: those read as a name does, the rest as prose.
void readQuotedAsNames(const QString &s, std::vector<BreakPlace> &places) {
    for (qsizetype open = s.indexOf(u'「'); open >= 0; open = s.indexOf(u'「', open + 1)) {
        const qsizetype close = s.indexOf(u'」', open + 1);
        if (close < 0)
            return;
        const std::vector<BreakPlace> inner = breakPlaces(s.sliced(open + 1, close - open - 1), TextKind::name);
        for (std::size_t j = 1; j + 1 < inner.size(); ++j)
            places[std::size_t(open + 1) + j] = inner[j];
    }
}

// In prose a number and what it counts, or the sign between two numbers, stand apart by a blank (100 画素, 300 dpi,
// 1240 × 1753): no line ends at that blank.
void keepNumbersWithTheirWords(const QString &s, std::vector<BreakPlace> &places) {
    for (qsizetype k = 1; k < s.size(); ++k) {
        if (!s.at(k - 1).isSpace() || s.at(k).isSpace())
            continue;
        qsizetype before = k - 1;
        while (before > 0 && s.at(before).isSpace())
            --before;
        const QChar a = s.at(before), b = s.at(k);
        if (a.isSpace() || a == u'\n')
            continue;
        if (isDigit(a) || (isOperator(a) && isDigit(b)) || (isOperator(b) && isDigit(a)))
            places[std::size_t(k)] = std::min(places[std::size_t(k)], BreakPlace::Anywhere);
    }
}

// In prose the kana after a word are its ending or its particle (省きました, 行を, ファイルが, 「￣」を): a reader
// never begins a line with them. A path breaks after its separators, not before them (…\様式\|Picture8.png). A compound
// particle or a noun written in kana reads as a word of its own and may begin a line, as a form's captions break them
// (…欠損金の繰戻し|による還付金額等, …株主|との続柄, …とみられない|ものの額).
bool beginsCompoundParticle(const QString &s, qsizetype k) {
    static const QStringView particles[] = {u"による",   u"により", u"との",     u"として", u"について", u"における",
                                            u"に対する", u"に係る", u"に関する", u"からの", u"までの",   u"もの",
                                            u"こと",     u"ため",   u"とき",     u"ところ"};
    for (const QStringView p : particles)
        if (QStringView(s).sliced(k).startsWith(p))
            return true;
    return false;
}

// The kana a verb's stem ends with before a verb it makes a compound with (読み取る, 書き込む, 置き換える, 差し引く),
// but a particle's (の, に, を, で, と, が …), an adjective's い and the び of 及び.
bool isVerbStemEnding(QChar c) { return QStringView(u"きぎしじちみりひえけげせめれべね").contains(c); }

void keepEndingsWithTheirWords(const QString &s, std::vector<BreakPlace> &places) {
    for (qsizetype k = 1; k < s.size(); ++k) {
        const QChar before = s.at(k - 1), c = s.at(k);
        // The word before, past the blanks after it (a path's 123.txt を).
        qsizetype word = k - 1;
        while (word > 0 && (s.at(word) == u' ' || s.at(word) == u'　'))
            --word;
        const QChar last = s.at(word);
        // After a sentence's point or comma a line may begin with anything.
        const bool afterPoint = last.isSpace() || (last.isPunct() && last.category() != QChar::Punctuation_Close &&
                                                   last.category() != QChar::Punctuation_FinalQuote);
        const auto hiraganaAt = [&](qsizetype i) {
            return i >= 0 && i < s.size() && QChar::script(s.at(i).unicode()) == QChar::Script_Hiragana;
        };
        const auto kanjiAt = [&](qsizetype i) {
            return i >= 0 && i < s.size() && QChar::script(s.at(i).unicode()) == QChar::Script_Han;
        };
        // The kana after a word are its ending (省|きました, 空|けて), its particle (ファイル|が, 「￣」|を,
        // 納税地|から) or the する that makes a noun a verb (印刷|しました, 保存|しません): a reader never begins a
        // line with them, but with a compound particle or a noun written in kana.
        const bool ending = hiraganaAt(k) && !hiraganaAt(word) && !afterPoint && !beginsCompoundParticle(s, k);
        // A verb's stem and the verb it makes a compound with (読み|取れない, 書き|込めません, 印刷し|直して).
        const bool compoundVerb = kanjiAt(k) && kanjiAt(k - 2) && isVerbStemEnding(before);
        if (ending || compoundVerb)
            places[std::size_t(k)] = std::min(places[std::size_t(k)], BreakPlace::InsideWord);
        if (c == u'\\' || c == u'￥')
            places[std::size_t(k)] = std::min(places[std::size_t(k)], BreakPlace::Anywhere);
    }
}

// The particles after which a run of kana in prose may break (等が|あった, 印刷して|ください); elsewhere in the run it
// would break an ending (見つかりま|せん, 読み取れない|ため reads on).
bool isParticle(QStringView w) {
    static const QStringView particles[] = {u"が",   u"を", u"に",   u"は",   u"で",   u"と",   u"へ",   u"も",
                                            u"や",   u"の", u"から", u"まで", u"より", u"ので", u"には", u"では",
                                            u"とは", u"て", u"って", u"ても", u"でも", u"へは", u"けど", u"ば"};
    for (const QStringView p : particles)
        if (w == p)
            return true;
    return false;
}

// The endings that go on a verb's form the dictionary reads as a particle (書き込めませんで|した, 見て|います).
bool beginsEnding(QStringView rest) {
    static const QStringView endings[] = {u"した", u"して", u"しま", u"です", u"でし",
                                          u"ます", u"まし", u"ませ", u"いま", u"いる"};
    return std::any_of(std::begin(endings), std::end(endings), [&](QStringView e) { return rest.startsWith(e); });
}

// Half-width katakana and its marks (ｶﾞ, ｰ, ｡): U+FF61 to U+FF9F.
bool isHalfWidthKana(QChar c) { return c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F; }

// A text with its half-width katakana in full width (ｶﾌﾞ as カブ, a letter and its mark joined into one), and where
// each place of the text falls in it: -1 inside a letter and its mark.
struct FullWidthKana {
    QString text;
    std::vector<qsizetype> at;
};
FullWidthKana fullWidthKana(const QString &s) {
    FullWidthKana out;
    out.at.assign(std::size_t(s.size()) + 1, -1);
    for (qsizetype k = 0; k < s.size();) {
        out.at[std::size_t(k)] = out.text.size();
        qsizetype end = k + 1;
        if (isHalfWidthKana(s.at(k))) {
            if (end < s.size() && (s.at(end) == u'ﾞ' || s.at(end) == u'ﾟ'))
                ++end;
            out.text += s.sliced(k, end - k).normalized(QString::NormalizationForm_KC);
        } else {
            out.text += s.at(k);
        }
        k = end;
    }
    out.at.back() = out.text.size();
    return out;
}

// The characters that begin a word as a prefix (新都心, 旧本社, 各支店, 聖マリア) where they stand alone between two
// words; in prose also 当 and 同, which a name seldom begins a word with (当事業年度, 同年度).
bool isPrefix(QChar c, TextKind kind) {
    return QStringView(u"新旧元本各総全現副聖").contains(c) ||
           (kind == TextKind::prose && QStringView(u"当同").contains(c));
}
// A direction before an ordinal names it: 東第２営業所.
bool isDirection(QChar c) { return QStringView(u"東西南北").contains(c); }

// The characters a title ends with (部長, 取締役, 代表者, 監査役, 理事): after 兼, the title it joins runs to the
// first word that ends so.
bool endsTitle(QChar c) { return QStringView(u"長役者官員監事師士任表").contains(c); }
// The longest title after 兼, in the dictionary's words: 営業|部長, 執行|役員.
constexpr std::size_t longestJoinedTitle = 3;

// The kinds a name of hiragana goes on into (ひかり学園, あおば会, ひまわり苑): the name and its kind read as one.
bool isNameKind(QStringView w) {
    static const QStringView kinds[] = {u"学園", u"学院", u"学舎", u"園", u"苑", u"荘", u"会",
                                        u"館",   u"塾",   u"寮",   u"堂", u"庵", u"亭", u"郷"};
    return std::find(std::begin(kinds), std::end(kinds), w) != std::end(kinds);
}

// What a name's reader keeps on one line that the dictionary reads as words of their own (pieces): a prefix of one
// character with the word after it at the text's start or after a blank (新百合ヶ丘, 旧軽井沢, 聖マリア), a direction
// with the ordinal after it (東第２営業所), two titles joined by 兼 (会長兼ＣＥＯ, 社長兼営業部長), 駅前 with its place
// (大阪駅前), a name of hiragana with its kind (ひかり学園). The places inside them become together.
void keepNamesWhole(const QString &s, const std::vector<Word> &pieces, std::vector<bool> &together) {
    const auto text = [&](const Word &w) { return QStringView(s).sliced(w.start, w.end - w.start); };
    const auto lastScript = [&](const Word &w) { return scriptOf(charBefore(s, w.end)); };
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        const Word &w = pieces[i], &next = pieces[i + 1];
        const Script after = scriptOf(charAt(s, next.start));
        const bool afterBlank = w.start == 0 || s.at(w.start - 1).isSpace();
        const bool afterKanji = w.start > 0 && scriptOf(charBefore(s, w.start)) == Script::kanji;
        if (characters(s, w.start, w.end) == 1) {
            const QChar c = s.at(w.start);
            if (afterBlank && isPrefix(c, TextKind::name) && (after == Script::kanji || after == Script::katakana))
                together[std::size_t(w.end)] = true;
            // After a place's name in kanji a direction may end it instead (大阪東|第２ビル).
            if (isDirection(c) && s.at(next.start) == u'第' && !afterKanji)
                together[std::size_t(w.end)] = true;
            if (c == u'兼' && i > 0 &&
                (isJapaneseLetter(lastScript(pieces[i - 1])) || isLetterOrDigit(s.at(w.start - 1))) &&
                (isJapaneseLetter(after) || isLetterOrDigit(s.at(next.start)))) {
                together[std::size_t(w.start)] = together[std::size_t(w.end)] = true;
                for (std::size_t j = i + 1; j + 1 < pieces.size() && j <= i + longestJoinedTitle; ++j) {
                    const Word &title = pieces[j], &rest = pieces[j + 1];
                    if (lastScript(title) != Script::kanji || endsTitle(s.at(title.end - 1)) ||
                        scriptOf(charAt(s, rest.start)) != Script::kanji)
                        break;
                    together[std::size_t(title.end)] = true;
                }
            }
        }
        const Script last = lastScript(w);
        if (text(next).startsWith(u"駅前") && (last == Script::kanji || last == Script::katakana))
            together[std::size_t(next.start)] = true;
        if (last == Script::hiragana && characters(s, w.start, w.end) >= 2 && isNameKind(text(next)))
            together[std::size_t(next.start)] = true;
    }
}

} // namespace

std::vector<BreakPlace> breakPlaces(const QString &s, TextKind kind) {
    const auto n = std::size_t(s.size());
    std::vector<BreakPlace> places(n + 1, BreakPlace::Never);
    if (s.size() < 2)
        return places;
    // Half-width katakana reads as its full-width form for every rule and prints as typed: the places of that form,
    // none between a letter and its ﾞ or ﾟ.
    if (std::any_of(s.begin(), s.end(), isHalfWidthKana)) {
        const FullWidthKana full = fullWidthKana(s);
        const std::vector<BreakPlace> inFull = breakPlaces(full.text, kind);
        for (std::size_t k = 1; k < n; ++k)
            if (full.at[k] >= 0)
                places[k] = inFull[std::size_t(full.at[k])];
        return places;
    }
    const std::vector<bool> lines = icuBoundaries(s, true);

    // What the reader found decides first: where two parts meet, and inside a part that reads as one.
    const TextParts read = readParts(s);
    std::vector<std::optional<BreakPlace>> found(n + 1);
    std::vector<bool> edges(n + 1, false);
    for (std::size_t i = 0; i < read.parts.size(); ++i) {
        const Part &part = read.parts[i];
        if (!wordsInside(part.kind))
            for (qsizetype k = part.span.start + 1; k < part.span.end; ++k)
                found[std::size_t(k)] = BreakPlace::Anywhere;
        if (i > 0) {
            found[std::size_t(part.span.start)] = placeBefore(read.parts, i);
            edges[std::size_t(part.span.start)] = true;
        }
    }
    std::vector<bool> numbers(n + 1, false), lotUnits(n + 1, false);
    for (const Span &number : read.numbers)
        for (qsizetype k = number.start + 1; k < number.end; ++k)
            numbers[std::size_t(k)] = true;
    for (const qsizetype k : read.lotUnitEnds)
        lotUnits[std::size_t(k)] = true;
    // What a reader keeps together: an ordinal or a letter with the noun it names (第２|ビル, Ａ|ウィング: a line that
    // ends 「…第２」 leaves the reader without the building), a kind of facility as one word (特別養護老人ホーム).
    std::vector<bool> together(n + 1, false), wordStarts(n + 1, false);
    for (const Span &ordinal : read.ordinals)
        together[std::size_t(ordinal.end)] = true;
    std::vector<bool> insideKind(n + 1, false);
    for (const Span &facility : read.facilities) {
        for (qsizetype k = facility.start + 1; k < facility.end; ++k)
            together[std::size_t(k)] = insideKind[std::size_t(k)] = true;
        wordStarts[std::size_t(facility.start)] = wordStarts[std::size_t(facility.end)] = true;
    }
    // A form's name is one word: 「…、別表」/「七を…」 or 「…第九号の」/「二様式…」 names no form.
    for (const Span &form : read.formNames) {
        for (qsizetype k = form.start + 1; k < form.end; ++k)
            together[std::size_t(k)] = true;
        wordStarts[std::size_t(form.start)] = true;
    }
    // Where a kind that must break breaks first: between the words of a compound (幼保連携型|認定こども園).
    std::vector<bool> joints(n + 1, false);
    for (const qsizetype joint : read.facilityJoints)
        joints[std::size_t(joint)] = true;
    // A katakana run breaks between its words (the listed loanwords and what they leave, text_parts.h), and inside
    // one only where nothing else fits: whatever words the dictionary guesses in it.
    std::vector<std::optional<BreakPlace>> katakana(n + 1);
    for (std::size_t w = 0; w < read.katakanaWords.size(); ++w) {
        const Span &word = read.katakanaWords[w];
        for (qsizetype k = word.start + 1; k < word.end; ++k)
            katakana[std::size_t(k)] = BreakPlace::Anywhere;
        // A compound the dictionary lists breaks at its joints as between two words (ビジネス|センター): both its
        // halves are words.
        for (const qsizetype joint : katakanaCompoundJoints(s, word))
            katakana[std::size_t(joint)] = BreakPlace::Katakana;
        if (w > 0 && read.katakanaWords[w - 1].end == word.start)
            katakana[std::size_t(word.start)] = BreakPlace::Katakana;
    }
    // In a name or an address, a run of hiragana is one word (みなとみらい, ちゅーりっぷ, やすらぎ), however the
    // dictionary reads it; in prose its words are particles and endings, and break as the dictionary finds them.
    std::vector<bool> hiragana(n + 1, false);
    if (kind == TextKind::name)
        for (qsizetype k = 1; k < s.size(); ++k)
            hiragana[std::size_t(k)] = isHiraganaRun(s, k);

    // The dictionary's words, with every number and a name's run of hiragana whole, and no word across two parts.
    std::vector<bool> words = icuBoundaries(s, false);
    for (std::size_t k = 1; k < n; ++k)
        words[k] = (words[k] && !numbers[k] && !hiragana[k]) || edges[k];
    // Two numbers side by side are two words, each with its counter: 西２条|南９丁目, ６-１０-１|六本木.
    for (std::size_t i = 1; i < read.numbers.size(); ++i)
        if (read.numbers[i - 1].end == read.numbers[i].start)
            words[std::size_t(read.numbers[i].start)] = true;
    const auto oneCharacter = [&](const Word &w) { return characters(s, w.start, w.end) == 1; };

    // A stretch of kana the dictionary does not know comes back a character a word (ち|ゅ|ー|り|っ|ぷ, デ|ン|キ): one
    // word, of hiragana or of katakana.
    {
        const std::vector<Word> pieces = wordsOf(words);
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            const Script a = scriptOf(charAt(s, pieces[i - 1].start)), b = scriptOf(charAt(s, pieces[i].start));
            const bool mixed =
                (a == Script::hiragana && b == Script::katakana) || (a == Script::katakana && b == Script::hiragana);
            if (oneCharacter(pieces[i - 1]) && oneCharacter(pieces[i]) && isKana(a) && isKana(b) && !mixed)
                words[std::size_t(pieces[i].start)] = false;
        }
    }
    const std::vector<Word> pieces = wordsOf(words);
    std::vector<bool> joined(n + 1, false);

    // A prefix of one character in a name joins the word after it where the word before is the name's hiragana or a
    // place, two kanji or more: さいたま|新都心, 幕張|新都心, never さいたま新|都心.
    const auto beginsTheNextWord = [&](std::size_t i) {
        const Word &w = pieces[i], &before = pieces[i - 1];
        if (kind != TextKind::name || !isPrefix(s.at(w.start), kind) || i + 1 == pieces.size())
            return false;
        if (const Script next = scriptOf(charAt(s, w.end)); !isJapaneseLetter(next) || next == Script::hiragana)
            return false;
        if (scriptOf(charBefore(s, w.start)) == Script::hiragana)
            return true;
        bool place = characters(s, before.start, before.end) >= 2;
        for (qsizetype k = before.start; k < before.end; ++k)
            place = place && (s.at(k).isSurrogate() || scriptOf(s.at(k).unicode()) == Script::kanji);
        return place;
    };
    // In prose a prefix of one character goes with the noun after it wherever it stands, never with the word before
    // it: …ため、|各都道府県, 別表の|各行, never 「…ため、各」/「都道府県の行を…」. Not a counter after a number
    // (３本).
    const auto prosePrefix = [&](std::size_t i) {
        const Word &w = pieces[i];
        if (kind != TextKind::prose || !oneCharacter(w) || !isPrefix(s.at(w.start), kind) || i + 1 == pieces.size() ||
            (w.start > 0 && isNumeral(s.at(w.start - 1))))
            return false;
        const Script next = scriptOf(charAt(s, w.end));
        return next == Script::kanji || next == Script::katakana;
    };
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (prosePrefix(i))
            together[std::size_t(pieces[i].end)] = true;
    // Any other word of one character joins the word before it: a suffix (超過|額, 活性|化, 神奈川|県), a counter
    // (第6|位), a particle (資産|の), a kana the dictionary left over (パート|ナ). Not a number, and not a katakana
    // after other letters, which starts a name rather than ends a word.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const Word &w = pieces[i];
        const Script own = scriptOf(charAt(s, w.start));
        const Script before = scriptOf(charBefore(s, w.start));
        const bool afterNumber = isNumeral(s.at(w.start - 1));
        if (prosePrefix(i) || !oneCharacter(w) || isNumeral(s.at(w.start)) || !isJapaneseLetter(own) ||
            !(isJapaneseLetter(before) || afterNumber))
            continue;
        if (own == Script::katakana && before != Script::katakana && before != Script::prolonged)
            continue;
        // A direction before an ordinal names it, unless a place's name in kanji ends with it (keepNamesWhole).
        if (kind == TextKind::name && isDirection(s.at(w.start)) && w.end < s.size() && s.at(w.end) == u'第' &&
            before != Script::kanji)
            continue;
        // In prose a kanji with kana after it begins a verb or a noun of its own (行を|省きました), not a suffix.
        if (kind == TextKind::prose && own == Script::kanji && before == Script::hiragana && w.end < s.size() &&
            scriptOf(charAt(s, w.end)) == Script::hiragana)
            continue;
        if (beginsTheNextWord(i)) {
            together[std::size_t(w.end)] = true;
            continue;
        }
        joined[std::size_t(w.start)] = true;
    }
    if (kind == TextKind::name)
        keepNamesWhole(s, pieces, together);

    for (qsizetype k = 1; k < s.size(); ++k) {
        const auto i = std::size_t(k);
        if (s.at(k).isLowSurrogate())
            continue;
        // Where the line rules allow no break, a text that fits nowhere else still breaks, but not at these marks nor
        // before a blank.
        const bool mayBreak = !mayNotBeginLine(charAt(s, k)) && !mayNotEndLine(charBefore(s, k));
        // A lot number breaks after its units whatever the line rules say of a hyphen before a digit (4-|2 as -2).
        if (lotUnits[i] && mayBreak)
            places[i] = BreakPlace::LotUnit;
        // Nor does a line ever end between two digits of one number or between a number and its counter
        // (１|２階, ８０２|号室): the lines would read as two other numbers.
        else if (numbers[i] || (isDigit(s.at(k - 1)) && isDigit(s.at(k))))
            places[i] = BreakPlace::Never;
        else if (!lines[i] || mayNotBeginLine(charAt(s, k)))
            places[i] = mayBreak ? BreakPlace::Anywhere : BreakPlace::Never;
        else if (insideLetters(s, k) || numbers[i])
            places[i] = BreakPlace::Anywhere;
        else if (found[i]) // over a word of one character that would join the word before it: 医療法人財団‖順和会
            places[i] = *found[i];
        else if (joints[i])
            places[i] = BreakPlace::Katakana;
        // Inside a kind of facility between its joints, a break between two words of the dictionary (幼保|連携型)
        // before one inside a word (幼保連|携型), where nothing else fits.
        else if (together[i])
            places[i] = insideKind[i] && words[i] && !joined[i] ? BreakPlace::InsideWord : BreakPlace::Anywhere;
        else if (wordStarts[i]) // a kind of facility's or a form name's edge: inside a katakana run, between its words
                                // (ケア/グループホーム)
            places[i] = katakana[i] ? BreakPlace::Katakana : BreakPlace::Words;
        else if (katakana[i])
            places[i] = *katakana[i];
        else if (joined[i] || hiragana[i])
            places[i] = BreakPlace::Anywhere;
        else
            places[i] = words[i] ? BreakPlace::Words : BreakPlace::InsideWord;
    }
    if (kind == TextKind::prose) {
        keepNumbersWithTheirWords(s, places);
        keepEndingsWithTheirWords(s, places);
        const auto hiraganaAt = [&](qsizetype k) { return QChar::script(s.at(k).unicode()) == QChar::Script_Hiragana; };
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            const Word &before = pieces[i - 1];
            const auto at = std::size_t(before.end);
            const Word &after = pieces[i];
            // A run of kana breaks after a particle, but not before an ending the dictionary took it for
            // (書き込めませんで|した).
            if (hiraganaAt(before.end - 1) && hiraganaAt(before.end) &&
                (!isParticle(QStringView(s).sliced(before.start, before.end - before.start)) ||
                 beginsEnding(QStringView(s).sliced(after.start))) &&
                !beginsCompoundParticle(s, before.end))
                places[at] = std::min(places[at], BreakPlace::InsideWord);
        }
        readQuotedAsNames(s, places);
    }
    return places;
}

qsizetype lastPlaceAtLeast(const std::vector<BreakPlace> &places, qsizetype k, BreakPlace least) {
    while (k > 0 && places[std::size_t(k)] < least)
        --k;
    return k;
}

qsizetype readersEnd(const std::vector<BreakPlace> &places, qsizetype from, qsizetype k) {
    if (std::size_t(k) + 1 >= places.size())
        return k;
    // Only the line itself is looked at: a text laid out in many lines reads each place a few times, not once a line.
    for (const BreakPlace least : {BreakPlace::Katakana, BreakPlace::InsideWord, BreakPlace::Anywhere}) {
        qsizetype end = k;
        while (end > from && places[std::size_t(end)] < least)
            --end;
        if (end > from)
            return end;
    }
    return k;
}

} // namespace hz
