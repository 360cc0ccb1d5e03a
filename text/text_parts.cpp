#include "text/text_parts.h"

#include "text/dictionary.h"
#include "text/facilities.h"
#include "text/katakana_words.h"
#include "text/loanwords.h"

#include <QStringView>

#include <algorithm>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

namespace hz {

namespace {

using Table = std::span<const std::u16string_view>;

bool oneOf(std::u16string_view set, QChar c) { return set.find(c.unicode()) != std::u16string_view::npos; }

bool startsAt(const QString &s, qsizetype k, std::u16string_view w) {
    return k <= s.size() && QStringView(s).mid(k).startsWith(QStringView(w.data(), qsizetype(w.size())));
}

// The length of the longest entry of table that s holds at k; 0 where it holds none.
qsizetype longestAt(Table table, const QString &s, qsizetype k) {
    if (k >= s.size())
        return 0;
    // The first character tells most entries apart, and a long text asks at every place.
    const char16_t first = s.at(k).unicode();
    qsizetype longest = 0;
    for (const std::u16string_view entry : table)
        if (qsizetype(entry.size()) > longest && entry.front() == first && startsAt(s, k, entry))
            longest = qsizetype(entry.size());
    return longest;
}

// The legal forms of Japanese law, longest first, with the short forms filers type; the longest that matches counts
// (医療法人財団 over 医療法人).
// clang-format off
constexpr std::u16string_view legalForms[] = {
    u"弁護士・外国法事務弁護士共同法人",
    u"外国法事務弁護士法人", u"投資事業有限責任組合", u"大学共同利用機関法人",
    u"農業協同組合連合会", u"漁業協同組合連合会", u"水産加工業協同組合", u"特定非営利活動法人", u"土地家屋調査士法人",
    u"社会保険労務士法人",
    u"社会医療法人社団", u"社会医療法人財団", u"消費生活協同組合", u"有限責任事業組合", u"有限責任監査法人",
    u"地方独立行政法人",
    u"事業協同小組合", u"協同組合連合会", u"商店街振興組合",
    u"一般社団法人", u"一般財団法人", u"公益社団法人", u"公益財団法人", u"医療法人社団", u"医療法人財団",
    u"社会医療法人", u"社会福祉法人", u"更生保護法人", u"職業訓練法人", u"農事組合法人", u"管理組合法人",
    u"独立行政法人", u"国立大学法人", u"特定目的会社", u"司法書士法人", u"行政書士法人", u"特許業務法人",
    u"農業協同組合", u"漁業協同組合", u"生活協同組合", u"事業協同組合", u"信用協同組合", u"技術研究組合",
    u"生産森林組合", u"認可地縁団体",
    u"税理士法人", u"弁護士法人", u"弁理士法人", u"ＮＰＯ法人", u"NPO法人",
    u"株式会社", u"有限会社", u"合同会社", u"合資会社", u"合名会社", u"相互会社", u"投資法人", u"監査法人",
    u"医療法人", u"学校法人", u"宗教法人", u"協同組合", u"企業組合", u"協業組合", u"商工組合", u"森林組合",
    u"労働組合", u"信用金庫", u"信用組合", u"労働金庫",
    u"（特非）", u"（一社）", u"（一財）", u"（公社）", u"（公財）",
    u"（株）", u"（有）", u"（同）", u"（資）", u"（名）", u"（医）", u"（福）", u"（学）", u"（宗）", u"（社）", u"（財）",
    u"(株)", u"(有)", u"㈱", u"㈲",
    // As a name's reading spells them, often in half-width katakana.
    u"カブシキガイシャ", u"カブシキカイシャ", u"ユウゲンガイシャ", u"ユウゲンカイシャ", u"ゴウドウガイシャ",
    u"ゴウドウカイシャ", u"ゴウシガイシャ", u"ゴウメイガイシャ", u"イッパンシャダンホウジン",
    u"イッパンザイダンホウジン", u"コウエキシャダンホウジン", u"コウエキザイダンホウジン",
    u"トクテイヒエイリカツドウホウジン", u"シャカイフクシホウジン", u"イリョウホウジンシャダン",
    u"イリョウホウジンザイダン", u"イリョウホウジン", u"ガッコウホウジン", u"シュウキョウホウジン", u"ゼイリシホウジン",
    u"ノウジクミアイホウジン", u"キギョウクミアイ", u"ジギョウキョウドウクミアイ"};
// clang-format on

// What follows a form in the middle of a name as a branch or an office of the company: …株式会社‖東京支社.
constexpr std::u16string_view branches[] = {u"営業所", u"出張所", u"事業所", u"事務所", u"本店", u"支店",
                                            u"本社",   u"支社",   u"工場",   u"支所",   u"本部", u"支部"};

// In the order of their codes, 01 北海道 to 47 沖縄県.
constexpr std::u16string_view prefectures[] = {
    u"北海道", u"青森県", u"岩手県", u"宮城県",   u"秋田県", u"山形県",   u"福島県", u"茨城県", u"栃木県", u"群馬県",
    u"埼玉県", u"千葉県", u"東京都", u"神奈川県", u"新潟県", u"富山県",   u"石川県", u"福井県", u"山梨県", u"長野県",
    u"岐阜県", u"静岡県", u"愛知県", u"三重県",   u"滋賀県", u"京都府",   u"大阪府", u"兵庫県", u"奈良県", u"和歌山県",
    u"鳥取県", u"島根県", u"岡山県", u"広島県",   u"山口県", u"徳島県",   u"香川県", u"愛媛県", u"高知県", u"福岡県",
    u"佐賀県", u"長崎県", u"熊本県", u"大分県",   u"宮崎県", u"鹿児島県", u"沖縄県"};

// The cities an address may begin with, leaving out its prefecture, with the code of the prefecture: every
// prefecture's seat and every designated city. A city that bears its prefecture's name (静岡市, 栃木市) is read from
// the prefectures above.
struct PrefectureCity {
    std::u16string_view city;
    int prefecture;
};
// clang-format off
constexpr PrefectureCity prefectureCities[] = {
    {u"札幌市", 1}, {u"青森市", 2}, {u"盛岡市", 3}, {u"仙台市", 4}, {u"秋田市", 5}, {u"山形市", 6}, {u"福島市", 7},
    {u"水戸市", 8}, {u"宇都宮市", 9}, {u"前橋市", 10}, {u"さいたま市", 11}, {u"千葉市", 12}, {u"新宿区", 13},
    {u"横浜市", 14}, {u"川崎市", 14}, {u"相模原市", 14}, {u"新潟市", 15}, {u"富山市", 16}, {u"金沢市", 17},
    {u"福井市", 18}, {u"甲府市", 19}, {u"長野市", 20}, {u"岐阜市", 21}, {u"静岡市", 22}, {u"浜松市", 22},
    {u"名古屋市", 23}, {u"津市", 24}, {u"大津市", 25}, {u"京都市", 26}, {u"大阪市", 27}, {u"堺市", 27},
    {u"神戸市", 28}, {u"奈良市", 29}, {u"和歌山市", 30}, {u"鳥取市", 31}, {u"松江市", 32}, {u"岡山市", 33},
    {u"広島市", 34}, {u"山口市", 35}, {u"徳島市", 36}, {u"高松市", 37}, {u"松山市", 38}, {u"高知市", 39},
    {u"北九州市", 40}, {u"福岡市", 40}, {u"佐賀市", 41}, {u"長崎市", 42}, {u"熊本市", 43}, {u"大分市", 44},
    {u"宮崎市", 45}, {u"鹿児島市", 46}, {u"那覇市", 47}};
// clang-format on

// 大字 and 字 (and 小字) begin a part with the name after them.
constexpr std::u16string_view oazaMarks[] = {u"大字", u"小字", u"字"};

// The direction of a Kyoto crossing from where the streets cross (烏丸通七条下る: south of 七条 on 烏丸通).
constexpr std::u16string_view directions[] = {u"上がる", u"下がる", u"西入る", u"東入る", u"西入ル", u"東入ル",
                                              u"上る",   u"下る",   u"上ル",   u"下ル",   u"西入",   u"東入"};

// The characters that end a county, city, ward, town or village.
constexpr std::u16string_view unitCharacters = u"市区町村郡";

// The municipalities whose name holds a 市 before another unit character: only in these does a 市 go on into the
// name. After any other city, a 市 or 郡 begins the next place (泉佐野市‖市場東, 鹿児島市‖郡山町).
constexpr std::u16string_view namesHoldingCity[] = {u"四日市市", u"廿日市市", u"野々市市", u"余市郡",
                                                    u"余市町",   u"高市郡",   u"上市町",   u"下市町"};

// The longest place name before its unit character (つくばみらい市, いちき串木野市), and the longest Kyoto street
// with its crossing before the direction (西洞院通四条, 河原町通丸太町).
constexpr qsizetype longestPlaceName = 7;
constexpr qsizetype longestCrossing = 12;

bool isDigit(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９'); }
bool isDash(QChar c) { return oneOf(u"-－‐−", c); }
bool isBlank(QChar c) { return c == u' ' || c == u'　'; }

// A letter or digit, half or full width.
bool isLatinOrDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x80 && c.isLetterOrNumber()) || (u >= 0xFF10 && u <= 0xFF19) || (u >= 0xFF21 && u <= 0xFF3A) ||
           (u >= 0xFF41 && u <= 0xFF5A);
}

qsizetype blanksFrom(const QString &s, qsizetype k) {
    while (k < s.size() && isBlank(s.at(k)))
        ++k;
    return k;
}

// A letter a place name may hold: a kanji (kanji numerals and 々 among them), a kana, ー.
bool isNameLetter(const QString &s, qsizetype k) {
    if (k < 0 || k >= s.size())
        return false;
    char32_t c = s.at(k).unicode();
    if (s.at(k).isHighSurrogate() && k + 1 < s.size())
        c = QChar::surrogateToUcs4(s.at(k), s.at(k + 1));
    else if (s.at(k).isLowSurrogate() && k > 0)
        c = QChar::surrogateToUcs4(s.at(k - 1), s.at(k));
    const QChar::Script script = QChar::script(c);
    return c == U'ー' || script == QChar::Script_Han || script == QChar::Script_Hiragana ||
           script == QChar::Script_Katakana;
}

// The numerals from k, all digits or all kanji: a number in digits ends where a kanji numeral begins a name after it
// (６-１０-１‖六本木).
qsizetype numeralsFrom(const QString &s, qsizetype k) {
    const bool digits = k < s.size() && isDigit(s.at(k));
    while (k < s.size() && isNumeral(s.at(k)) && isDigit(s.at(k)) == digits)
        ++k;
    return k;
}
bool numeralAt(const QString &s, qsizetype k) { return k < s.size() && isNumeral(s.at(k)); }

enum class NumberKind {
    plain,   // numerals alone, with or without 第
    counted, // with a counter that makes no address number: 第３回, 二十一階, 十番 in 麻布十番, 北１条, ＃３０１
    choume,
    lot,
};
struct Number {
    Span span;
    NumberKind kind;
    bool digits; // written in digits, not kanji
};

// The counters of the grid of streets in Hokkaido's towns and of Kyoto's: 北１条, 南２条, 東１線, 七条.
bool isGridCounter(QChar c) { return oneOf(u"条線", c); }
// A direction before such a number, or before the 丁目 after it, reads with it: 北１条|西７丁目, 西２条|南９丁目.
bool isDirection(QChar c) { return oneOf(u"東西南北", c); }

// A letter of the Latin alphabet, half or full width.
bool isLatinLetter(QChar c) { return isLatinOrDigit(c) && !isDigit(c); }

// Where the mark of a room or an item that ends at k begins: ＃, #, №, No., Ｎｏ．, with or without a blank after it;
// k where none does.
qsizetype markEndingAt(const QString &s, qsizetype k) {
    qsizetype m = k;
    while (m > 0 && isBlank(s.at(m - 1)))
        --m;
    if (m > 0 && oneOf(u"#＃№", s.at(m - 1)))
        return m - 1;
    if (m > 0 && oneOf(u".．", s.at(m - 1)))
        --m;
    // No, NO, Ｎｏ standing alone, not the end of a word (Piano 3).
    if (m >= 2 && oneOf(u"oOｏＯ", s.at(m - 1)) && oneOf(u"NＮ", s.at(m - 2)) &&
        (m == 2 || !isLatinOrDigit(s.at(m - 3))))
        return m - 2;
    return k;
}

// Where the mark of a room or an item before the numerals at k begins: ＃３０１, #3, №５, No.301, Ｎｏ．３, with or
// without a blank after it, also where the number begins with a letter (＃Ａ１２０５, #B201). A reader reads the mark
// with its number: a line that ends with the mark says nothing. k where none stands there.
qsizetype roomMarkBefore(const QString &s, qsizetype k) {
    if (const qsizetype mark = markEndingAt(s, k); mark < k)
        return mark;
    qsizetype letters = k;
    while (letters > 0 && isLatinLetter(s.at(letters - 1)))
        --letters;
    if (letters < k)
        if (const qsizetype mark = markEndingAt(s, letters); mark < letters)
            return mark;
    return k;
}

// Every number of s with its 第 and its counter, read from the characters (the dictionary splits kanji numerals
// anywhere: 一一|一番|地), and what it is to an address: a 丁目 number, a lot number (N番M号, N番地のM, N番地M, NのM,
// N-M, N-M-L, N番地, and N番 where a reader reads one), or another. N番 alone is a lot number after a 丁目, or in
// digits where no name goes on after it; elsewhere it belongs to a name (一番町, 麻布十番, ３番館).
std::vector<Number> numbersOf(const QString &s) {
    std::vector<Number> out;
    for (qsizetype a = 0; a < s.size();) {
        if (!isNumeral(s.at(a))) {
            ++a;
            continue;
        }
        const qsizetype b = numeralsFrom(s, a);
        Number n{{a > 0 && s.at(a - 1) == u'第' ? a - 1 : a, b}, NumberKind::plain, isDigit(s.at(a))};
        const bool afterChoume = !out.empty() && out.back().kind == NumberKind::choume && out.back().span.end == a;
        if (startsAt(s, b, u"丁目")) {
            n.kind = NumberKind::choume;
            n.span.end = b + 2;
        } else if (startsAt(s, b, u"番地")) {
            n.kind = NumberKind::lot;
            const qsizetype m = startsAt(s, b + 2, u"の") && numeralAt(s, b + 3) ? b + 3 : b + 2;
            n.span.end = numeralsFrom(s, m);
        } else if (startsAt(s, b, u"番")) {
            // The numerals after 番 are the lot's, unless they are the next 丁目's (麻布十番二丁目).
            const qsizetype m = numeralsFrom(s, b + 1);
            n.kind = NumberKind::counted;
            n.span.end = b + 1;
            if (m > b + 1 && !startsAt(s, m, u"丁目")) {
                n.kind = NumberKind::lot;
                n.span.end = startsAt(s, m, u"号") ? m + 1 : m;
            } else if (afterChoume || (n.digits && m == b + 1 && !isNameLetter(s, b + 1))) {
                n.kind = NumberKind::lot;
            }
        } else if (n.digits && a == n.span.start && startsAt(s, b, u"の") && numeralAt(s, b + 1)) {
            // N の M after a town, as N番地のM: 船津１２３４の５.
            n.kind = NumberKind::lot;
            n.span.end = numeralsFrom(s, b + 1);
        } else if (b < s.size() && isDash(s.at(b)) && numeralAt(s, b + 1)) {
            n.kind = NumberKind::lot;
            for (int dashes = 0;
                 dashes < 2 && n.span.end < s.size() && isDash(s.at(n.span.end)) && numeralAt(s, n.span.end + 1);
                 ++dashes)
                n.span.end = numeralsFrom(s, n.span.end + 1);
        } else if (b < s.size() && (oneOf(u"号階回", s.at(b)) || isGridCounter(s.at(b)))) {
            n.kind = NumberKind::counted;
            n.span.end = b + 1;
        }
        const bool afterGrid = !out.empty() && out.back().span.end == a - 1 && isGridCounter(s.at(a - 2));
        // The number along a grid's line after the line, with or without its direction (東４線|北２７号,
        // 東１線|１０号), ends the town as a lot number does.
        if (n.kind == NumberKind::counted && s.at(n.span.end - 1) == u'号' && n.span.start == a &&
            ((afterGrid && isDirection(s.at(a - 1))) ||
             (!out.empty() && out.back().span.end == a && isGridCounter(s.at(a - 1)))))
            n.kind = NumberKind::lot;
        if (n.span.start == a && a > 0 && isDirection(s.at(a - 1)) &&
            ((n.kind == NumberKind::counted && isGridCounter(s.at(n.span.end - 1))) || afterGrid)) {
            n.span.start = a - 1;
        } else if (const qsizetype mark = roomMarkBefore(s, a); n.span.start == a && mark < a) {
            n.span.start = mark;
            if (n.kind == NumberKind::plain)
                n.kind = NumberKind::counted;
        }
        out.push_back(n);
        a = n.span.end;
    }
    return out;
}

// A number that ends the town before it: a 丁目, a lot number, or plain digits (大字上横場２５０２).
bool endsTown(const QString &s, const Number &n) {
    return n.kind == NumberKind::choume || n.kind == NumberKind::lot ||
           (n.kind == NumberKind::plain && n.digits && s.at(n.span.start) != u'第');
}

// Where a place name that begins at p may end: after each unit character but its first, up to a character no place
// name holds. A 市 belongs to the name only in the municipalities so named (四日市市, 余市郡, 上市町). A 町 or 村 that
// another of glue follows at once belongs to the name, and that other ends it: 十日町市, 羽村市 (glue 市郡); in a
// county, 大町町 (glue 町村).
std::vector<qsizetype> unitEnds(const QString &s, qsizetype p, std::u16string_view glue) {
    std::vector<qsizetype> ends;
    if (!isNameLetter(s, p))
        return ends;
    const qsizetype listedEnd = p + longestAt(namesHoldingCity, s, p);
    for (qsizetype k = p + 1; k - p <= longestPlaceName && isNameLetter(s, k); ++k) {
        const QChar c = s.at(k);
        const bool inside =
            c == u'市' ? k + 1 < listedEnd : oneOf(u"町村", c) && k + 1 < s.size() && oneOf(glue, s.at(k + 1));
        if (oneOf(unitCharacters, c) && !inside)
            ends.push_back(k + 1);
    }
    return ends;
}

// The first end of ends, where it is after one of units.
qsizetype firstEndIn(const QString &s, const std::vector<qsizetype> &ends, std::u16string_view units) {
    return !ends.empty() && oneOf(units, s.at(ends.front() - 1)) ? ends.front() : 0;
}

// The municipalities an address names from p: a county and its town or village, a city and its ward, a ward, or a town
// or village; none where no place name begins at p. Each ends where the unit is read from what follows it: a county
// holds towns and villages (大和郡山市 is a city), no city or county follows a town or village (東村山市, 北村山郡).
std::vector<Span> municipalities(const QString &s, qsizetype p) {
    for (const qsizetype end : unitEnds(s, p, u"市郡")) {
        const qsizetype next = blanksFrom(s, end);
        switch (s.at(end - 1).unicode()) {
        case u'郡':
            if (const qsizetype town = firstEndIn(s, unitEnds(s, next, u"町村"), u"町村"); town > 0)
                return {{p, next}, {next, town}};
            break;
        case u'町':
        case u'村':
            if (firstEndIn(s, unitEnds(s, next, u"市郡"), u"市郡") == 0)
                return {{p, next}};
            break;
        case u'市':
            for (const qsizetype ward : unitEnds(s, next, {}))
                if (s.at(ward - 1) == u'区')
                    return {{p, next}, {next, ward}};
            return {{p, next}};
        default:
            return {{p, next}};
        }
    }
    return {};
}

// A Kyoto crossing from q: the street, where it is named (烏丸通, 四条通り), the street it crosses and the direction
// from there (七条下る, 烏丸西入ル). The end of the street's name (q where it is not named) and of the direction; 0
// where no direction follows.
struct Crossing {
    qsizetype streetEnd;
    qsizetype end;
};
Crossing crossingAt(const QString &s, qsizetype q) {
    for (qsizetype d = q + 1; d - q <= longestCrossing && isNameLetter(s, d); ++d)
        if (const qsizetype direction = longestAt(directions, s, d); direction > 0) {
            const qsizetype street = s.indexOf(u'通', q + 1);
            const qsizetype streetEnd = street < 0 ? d : street + (startsAt(s, street + 1, u"り") ? 2 : 1);
            return {streetEnd < d ? streetEnd : q, d + direction};
        }
    return {q, 0};
}

// An address's parts: the prefecture where a place follows it, its municipalities, then 大字 and 字 with their names,
// a street with its crossing, the town, the 丁目, the lot number and the building. None where s does not read as an
// address: one begins with a prefecture, names two municipalities, or one with 大字, 字 or a Kyoto crossing, or holds
// a 丁目 or a lot number after a place name.
std::vector<Part> addressParts(const QString &s, const std::vector<Number> &numbers) {
    std::vector<Part> parts;
    qsizetype q = 0;
    const auto add = [&](PartKind kind, qsizetype end) {
        end = blanksFrom(s, end);
        parts.push_back({kind, {q, end}});
        q = end;
    };
    // The first number from k that ends a town, or the end.
    const auto townEnd = [&](qsizetype k) {
        for (const Number &n : numbers)
            if (n.span.start >= k && endsTown(s, n))
                return n.span.start;
        return s.size();
    };
    const qsizetype prefecture = longestAt(prefectures, s, 0);
    if (prefecture > 0 && !municipalities(s, blanksFrom(s, prefecture)).empty())
        add(PartKind::prefecture, prefecture);
    for (const Span &m : municipalities(s, q))
        add(PartKind::municipality, m.end);
    const std::size_t places = parts.size();
    bool named = false;    // 大字, 字 or a crossing
    bool numbered = false; // a 丁目 or a lot number
    while (q < s.size()) {
        const auto number = std::find_if(numbers.begin(), numbers.end(),
                                         [&](const Number &n) { return n.span.start == q && endsTown(s, n); });
        if (number != numbers.end()) {
            add(number->kind == NumberKind::choume ? PartKind::choume : PartKind::lot, number->span.end);
            numbered = true;
        } else if (numbered) {
            add(PartKind::building, s.size());
        } else if (const qsizetype mark = longestAt(oazaMarks, s, q); mark > 0 && isNameLetter(s, q + mark)) {
            // The name after 大字 runs to its number or to the next 字: 大字上富, 大字黒川字宮ノ前.
            const qsizetype number = townEnd(q + mark + 1);
            qsizetype end = q + mark + 1;
            while (end < number && longestAt(oazaMarks, s, end) == 0)
                ++end;
            add(PartKind::oaza, end);
            named = true;
        } else if (const Crossing crossing = crossingAt(s, q); crossing.end > 0) {
            if (crossing.streetEnd > q)
                add(PartKind::street, crossing.streetEnd);
            add(PartKind::crossing, crossing.end);
            named = true;
        } else {
            add(PartKind::town, townEnd(q + 1));
        }
    }
    // Without a municipality, the numbers follow a town's name: 丸の内二丁目.
    const qsizetype firstNumber = townEnd(0);
    qsizetype town = 0;
    while (town < firstNumber && town < longestPlaceName && isNameLetter(s, town))
        ++town;
    const bool address = places > 1 || (places == 1 && (named || numbered)) ||
                         (places == 0 && numbered && town > 0 && town == firstNumber);
    return address ? parts : std::vector<Part>{};
}

// The forms whose corporations are named in 会 by custom (医療法人社団高邦会, 社会福祉法人恩賜財団済生会): what follows
// the name is a hospital, a clinic or a home the corporation runs.
constexpr std::u16string_view namedInKai[] = {u"医療法人",     u"医療法人社団",     u"医療法人財団",
                                              u"社会医療法人", u"社会医療法人社団", u"社会医療法人財団",
                                              u"社会福祉法人"};
// The longest such name before its 会 (恩賜財団済生会).
constexpr qsizetype longestNameInKai = 6;

// Where the name from p ends in its 会 and a facility follows; 0 where it does not. The 会 of 社会 (社会福祉協議会) and
// of a word that goes on (会計, 会館) ends no name.
qsizetype nameInKaiEnd(const QString &s, qsizetype p) {
    for (qsizetype k = p + 1; k - p <= longestNameInKai && k + 2 < s.size() && isNameLetter(s, k); ++k)
        if (s.at(k) == u'会' && s.at(k - 1) != u'社' && !oneOf(u"計館社員長議話場", s.at(k + 1)) &&
            isNameLetter(s, k + 1) && isNameLetter(s, k + 2))
            return k + 1;
    return 0;
}

// A company's name with its legal form at the start (株式会社‖みなと商事), at the end (みなと商事‖株式会社), or in the
// middle before a branch (ＡＢＣ株式会社‖北海道支店); none where it holds no form there.
std::vector<Part> nameParts(const QString &s) {
    const qsizetype n = s.size();
    if (const qsizetype form = longestAt(legalForms, s, 0); form > 0 && blanksFrom(s, form) < n) {
        const qsizetype name = blanksFrom(s, form);
        const qsizetype named = longestAt(namedInKai, s, 0) == form ? nameInKaiEnd(s, name) : 0;
        if (named > 0)
            return {
                {PartKind::legalForm, {0, name}}, {PartKind::name, {name, named}}, {PartKind::facility, {named, n}}};
        return {{PartKind::legalForm, {0, name}}, {PartKind::name, {name, n}}};
    }
    // The first place from which a form runs to the end is where the longest one begins.
    for (qsizetype k = 1; k < n; ++k)
        if (longestAt(legalForms, s, k) == n - k)
            return {{PartKind::name, {0, k}}, {PartKind::legalForm, {k, n}}};
    for (qsizetype k = 1; k < n; ++k)
        if (const qsizetype form = longestAt(legalForms, s, k); form > 0) {
            const qsizetype branch = blanksFrom(s, k + form);
            for (qsizetype j = branch; j < n; ++j)
                if (longestAt(branches, s, j) == n - j)
                    return {
                        {PartKind::name, {0, k}}, {PartKind::legalForm, {k, branch}}, {PartKind::branch, {branch, n}}};
        }
    return {};
}

// The listed loanwords by their characters: a lookup at a place costs the same however long the list grows.
struct LoanwordIndex {
    std::unordered_set<std::u16string_view> words;
    qsizetype longest = 0;
};
const LoanwordIndex &loanwordIndex() {
    static const LoanwordIndex index = [] {
        LoanwordIndex built;
        for (const std::u16string_view word : companyLoanwords()) {
            built.words.insert(word);
            built.longest = std::max(built.longest, qsizetype(word.size()));
        }
        return built;
    }();
    return index;
}

std::u16string_view viewOf(const QString &s, qsizetype from, qsizetype to) {
    return {reinterpret_cast<const char16_t *>(s.constData()) + from, std::size_t(to - from)};
}

bool isListed(const QString &s, qsizetype from, qsizetype to) {
    return to - from >= 3 && loanwordIndex().words.contains(viewOf(s, from, to));
}


// The fewest characters of a katakana word: a reader reads a shorter piece (「ズ」 of 「…ションズ」) with the word
// beside it, but for a word of two the dictionary knows (ケア, アイ).
constexpr qsizetype shortestKatakanaWord = 3;

bool isKnownWord(const QString &s, qsizetype from, qsizetype to) {
    const std::vector<qsizetype> ends = knownWordEnds(s, from, to);
    return !ends.empty() && ends.back() == to;
}

// How a piece of a katakana run is read: the characters no listed word reads, and its words.
struct Reading {
    qsizetype unread = std::numeric_limits<qsizetype>::max();
    qsizetype words = 0;
    qsizetype firstEnd = 0; // where its first piece ends
    bool listedFirst = false;

    bool found() const { return unread != std::numeric_limits<qsizetype>::max(); }
    // Fewest characters unread, then fewest words, then the longer first piece: read in shorter pieces, the end of
    // one word and the start of the next make a word of their own too often (コンサルタン|ツイン|ターナショナル).
    bool betterThan(const Reading &o) const {
        if (!o.found())
            return found();
        if (unread != o.unread)
            return unread < o.unread;
        if (words != o.words)
            return words < o.words;
        return firstEnd > o.firstEnd;
    }
};

// The fewest words the dictionary knows that make up s[from, to), each one a line may begin with and of three
// characters or more; none where they do not make it up.
std::vector<Span> knownWordsOf(const QString &s, qsizetype from, qsizetype to) {
    constexpr qsizetype none = std::numeric_limits<qsizetype>::max();
    const auto at = [from](qsizetype k) { return std::size_t(k - from); };
    std::vector<qsizetype> fewest(at(to) + 1, none), next(at(to) + 1, to);
    fewest[at(to)] = 0;
    for (qsizetype k = to - 1; k >= from; --k) {
        if (!mayBeginKatakanaWord(s.at(k)))
            continue;
        for (const qsizetype end : knownWordEnds(s, k, to))
            if (end - k >= shortestKatakanaWord && fewest[at(end)] != none && fewest[at(end)] + 1 <= fewest[at(k)]) {
                fewest[at(k)] = fewest[at(end)] + 1;
                next[at(k)] = end;
            }
    }
    std::vector<Span> out;
    if (fewest[at(from)] != none)
        for (qsizetype k = from; k < to; k = next[at(k)])
            out.push_back({k, next[at(k)]});
    return out;
}

// Beside a stretch of katakana the dictionary does not know (ガスケット between ファスナー and シーリング), the words
// it knows of four characters or more: a shorter one is more often a piece of a longer word it lacks (カナメ of
// カナメル, リング of リテイリング).
constexpr qsizetype shortestKnownWordBesideUnknown = 4;

// The words of s[from, to) where the dictionary knows only some of them, as a reader reads them from its start: at
// each word's start the longest word the dictionary knows there (beginning with a character a line may begin with)
// that ends where the dictionary's iterator ends one too (ホッカイ is no word of ホッカイドウファスナー), else what it
// does not know, three characters or more, up to the next such word or the end; each so that the rest can still be read
// so. None where it cannot be read so.
std::vector<Span> wordsBesideUnknownOf(const QString &s, qsizetype from, qsizetype to) {
    const auto at = [from](qsizetype k) { return std::size_t(k - from); };
    const std::vector<bool> boundaries = iteratorWordBoundaries(s.sliced(from, to - from));
    std::vector<std::vector<qsizetype>> known(at(to) + 1);
    for (qsizetype k = from; k < to; ++k)
        if (mayBeginKatakanaWord(s.at(k)))
            for (const qsizetype end : knownWordEnds(s, k, to))
                if (end - k >= shortestKnownWordBesideUnknown && boundaries[at(end)])
                    known[at(k)].push_back(end);
    // From the end: whether the rest from k can be read as words known and unknown, and the end of the longest known
    // word at k after which it can (0 where there is none).
    // readableFrom[k]: whether the rest can be read from some place at k or after it.
    std::vector<bool> readable(at(to) + 1, false), readableFrom(at(to) + 2, false);
    std::vector<qsizetype> knownEnd(at(to) + 1, 0);
    readable[at(to)] = readableFrom[at(to)] = true;
    for (qsizetype k = to - 1; k >= from; --k) {
        if (mayBeginKatakanaWord(s.at(k))) {
            for (const qsizetype end : known[at(k)])
                if (readable[at(end)])
                    knownEnd[at(k)] = end;
            readable[at(k)] = knownEnd[at(k)] > 0 ||
                              (k + shortestKatakanaWord <= to && readableFrom[at(k + shortestKatakanaWord)]);
        }
        readableFrom[at(k)] = readable[at(k)] || readableFrom[at(k) + 1];
    }
    std::vector<Span> out;
    if (!readable[at(from)])
        return out;
    for (qsizetype k = from; k < to;) {
        qsizetype next = knownEnd[at(k)];
        for (qsizetype end = k + shortestKatakanaWord; next == 0 && end <= to; ++end)
            if (end == to || knownEnd[at(end)] > 0)
                next = end;
        out.push_back({k, next});
        k = next;
    }
    return out;
}

// The pieces of the katakana run s[start, end) where the distribution's dictionary could not be read: the listed
// loanwords mark their boundaries wherever they stand, also beside words no list holds; what they leave is read as the
// words ICU's dictionary knows where it knows them all, else as those it knows and what it leaves between them
// (wordsBesideUnknownOf), else as one word. A listed word never splits a longer word the dictionary knows (ネット is no word of キャビネット),
// unless what that word holds besides is listed too, nor begins inside one where what it holds past that word's end is
// listed (キャビネット|ワークス, not キャビ|ネットワークス). Of the ways to read the run, the one that leaves the
// fewest characters unread, then the one of fewest words.
std::vector<KatakanaPiece> loanwordPiecesOf(const QString &s, qsizetype start, qsizetype end) {
    const auto at = [start](qsizetype k) { return std::size_t(k - start); };
    const std::size_t n = at(end);

    // The words the dictionary knows that begin at each place, and the listed words that may stand there.
    std::vector<std::vector<qsizetype>> known(n);
    for (qsizetype k = start; k < end; ++k)
        known[at(k)] = knownWordEnds(s, k, end);
    // Whether s[c] is inside a listed word: a word the dictionary knows that begins there (オンエア of ユニオンエア…)
    // is no reading of the run.
    const auto insideAListedWord = [&](qsizetype c) {
        for (qsizetype x = std::max(start, c - loanwordIndex().longest + 1); x < c; ++x)
            for (qsizetype y = c + 1; y <= std::min(end, x + loanwordIndex().longest); ++y)
                if (isListed(s, x, y))
                    return true;
        return false;
    };
    const auto splitsAKnownWord = [&](qsizetype a, qsizetype b) {
        for (qsizetype c = start; c <= a; ++c)
            for (const qsizetype d : known[at(c)]) {
                if (d >= b && d - c > b - a && !((c == a || isListed(s, c, a)) && (d == b || isListed(s, b, d))))
                    return true;
                if (c < a && a < d && d < b && d - c >= shortestKatakanaWord && mayBeginKatakanaWord(s.at(c)) &&
                    !isListed(s, c, a) && isListed(s, d, b) && !insideAListedWord(c))
                    return true;
            }
        return false;
    };
    std::vector<std::vector<qsizetype>> listed(n);
    const LoanwordIndex &index = loanwordIndex();
    for (qsizetype k = start; k < end; ++k)
        for (qsizetype to = k + shortestKatakanaWord; to <= std::min(end, k + index.longest); ++to)
            if (isListed(s, k, to) && !splitsAKnownWord(k, to))
                listed[at(k)].push_back(to);

    // From each place to the run's end: the best reading that begins with a listed word there, and the best that
    // begins with either. A stretch no listed word reads runs up to the next listed word or the end.
    std::vector<Reading> fromListed(n + 1), fromAny(n + 1);
    fromListed[n] = fromAny[n] = Reading{0, 0, end, true};
    // The places after k from which a reading begins with a listed word, the last first: a long run of no listed word
    // then costs a step per place, not per pair of places.
    std::vector<qsizetype> listedFrom{end};
    for (qsizetype k = end - 1; k >= start; --k) {
        Reading &l = fromListed[at(k)];
        for (const qsizetype to : listed[at(k)])
            if (const Reading &rest = fromAny[at(to)]; rest.found()) {
                const Reading r{rest.unread, rest.words + 1, to, true};
                if (r.betterThan(l))
                    l = r;
            }
        Reading best = l;
        if (k == start || mayBeginKatakanaWord(s.at(k)))
            for (auto it = listedFrom.rbegin(); it != listedFrom.rend(); ++it) {
                const qsizetype to = *it;
                // What is left unread grows with to from here on past the best.
                if (best.found() && to - k > best.unread)
                    break;
                const Reading &rest = fromListed[at(to)];
                const Reading r{rest.unread + (to - k), rest.words + 1, to, false};
                if (r.betterThan(best))
                    best = r;
            }
        fromAny[at(k)] = best;
        if (l.found())
            listedFrom.push_back(k);
    }

    std::vector<KatakanaPiece> pieces;
    for (qsizetype k = start; k < end;) {
        const Reading &r = k == start ? fromAny[at(k)] : (pieces.back().known ? fromAny : fromListed)[at(k)];
        pieces.push_back({{k, r.firstEnd}, r.listedFirst});
        k = r.firstEnd;
    }
    return pieces;
}

// The words of the katakana run s[start, end), in order, covering it: the dictionary's reading of it
// (katakana_words.h), or without its file, the listed loanwords' (loanwordPiecesOf), in which a piece no word covers is
// read as the words ICU's dictionary knows in it; a short piece no word covers joins the piece before it (or after it,
// at the run's start).
std::vector<Span> katakanaWordsOf(const QString &s, qsizetype start, qsizetype end) {
    // A run cut short with … (a name shortened in a message) ends inside a word: what is left of that word is one
    // fragment in which no word is read (インターナシ… of インターナショナル, never インター|ナシ), and the run before
    // it reads as it would whole.
    if (end < s.size() && s.at(end) == u'…') {
        const qsizetype cut = katakanaCutWordStart(s, start, end);
        if (cut < end) {
            std::vector<Span> words = cut > start ? katakanaWordsOf(s, start, cut) : std::vector<Span>{};
            words.push_back({cut, end});
            return words;
        }
    }
    std::vector<KatakanaPiece> pieces = katakanaDictionaryReading(s, start, end);
    // What the dictionary leaves unread is a name it lacks: no words of ICU's, which knows fewer, are read in it.
    const bool byDictionary = !pieces.empty();
    if (!byDictionary)
        pieces = loanwordPiecesOf(s, start, end);
    const auto isShort = [&](const KatakanaPiece &p) {
        const qsizetype length = p.span.end - p.span.start;
        return !p.known && length < shortestKatakanaWord && !(length == 2 && isKnownWord(s, p.span.start, p.span.end));
    };
    std::vector<KatakanaPiece> joined;
    for (const KatakanaPiece &p : pieces) {
        if (!joined.empty() && (isShort(p) || isShort(joined.back())))
            joined.back() = {{joined.back().span.start, p.span.end}, false};
        else
            joined.push_back(p);
    }
    std::vector<Span> out;
    for (const KatakanaPiece &p : joined) {
        std::vector<Span> words;
        if (!p.known && !byDictionary)
            words = knownWordsOf(s, p.span.start, p.span.end);
        if (!p.known && !byDictionary && words.empty())
            words = wordsBesideUnknownOf(s, p.span.start, p.span.end);
        if (words.size() > 1)
            out.insert(out.end(), words.begin(), words.end());
        else
            out.push_back(p.span);
    }
    return out;
}

// Whether a noun begins at s[k]: a kanji, or a katakana a word may begin with.
bool beginsANoun(const QString &s, qsizetype k) {
    if (k >= s.size() || isNumeral(s.at(k)))
        return false;
    if (isKatakana(s.at(k)))
        return mayBeginKatakanaWord(s.at(k));
    return isNameLetter(s, k) && QChar::script(s.at(k).unicode()) != QChar::Script_Hiragana;
}

// A capital letter standing alone, no letter, digit or joining mark beside it: Ａ of Ａウィング, not of ＡＢＣ or
// １８Ｆ.
bool isLoneLetter(const QString &s, qsizetype k) {
    const char16_t u = s.at(k).unicode();
    if (!((u >= u'A' && u <= u'Z') || (u >= u'Ａ' && u <= u'Ｚ')))
        return false;
    const auto joins = [&](qsizetype i) {
        return i >= 0 && i < s.size() && (isLatinOrDigit(s.at(i)) || oneOf(u"-'.&－＆．", s.at(i)));
    };
    return !joins(k - 1) && !joins(k + 1);
}

// An ordinal that names the noun after it: 第２ of 第２ビル, ２号 of ２号館, ３番 of ３番館. Not a number with another
// counter (第３回 counts, as 二十一階 does), one of an address's, nor 一番 in kanji, as often the word for "most"
// (一番多い).
bool namesTheNounAfter(const QString &s, const Number &n) {
    const QChar counter = s.at(n.span.end - 1);
    const bool ordinal = (n.kind == NumberKind::plain && s.at(n.span.start) == u'第') ||
                         (n.kind == NumberKind::counted && (counter == u'号' || (counter == u'番' && n.digits)));
    return ordinal && beginsANoun(s, n.span.end);
}

// Where the name of a form that begins at k ends: 別表 with its number, the number's brackets and the number after its
// の (別表七, 別表五（一）, 別表五（二）の２, 別表四の四), or 様式 with its number (第六号様式, 第九号の二様式); k
// where none begins there. A line that ends 「…別表」 or 「…第九号の」 names no form.
qsizetype formNameEnd(const QString &s, qsizetype k) {
    const auto afterNo = [&](qsizetype end) {
        return startsAt(s, end, u"の") && numeralAt(s, end + 1) ? numeralsFrom(s, end + 1) : end;
    };
    if (startsAt(s, k, u"別表") && numeralAt(s, k + 2)) {
        qsizetype end = numeralsFrom(s, k + 2);
        while (end + 1 < s.size() && oneOf(u"（(", s.at(end)) && numeralAt(s, end + 1)) {
            const qsizetype close = numeralsFrom(s, end + 1);
            if (close >= s.size() || !oneOf(u"）)", s.at(close)))
                break;
            end = close + 1;
        }
        return afterNo(end);
    }
    if (s.at(k) == u'第' && numeralAt(s, k + 1)) {
        const qsizetype number = numeralsFrom(s, k + 1);
        if (startsAt(s, number, u"号"))
            if (const qsizetype end = afterNo(number + 1); startsAt(s, end, u"様式"))
                return end + 2;
    }
    return k;
}

// A branch or an office as a name's reading spells it, at the end of a katakana run: ｼﾝﾖｺﾊﾏ|ｼﾃﾝ, as 新横浜|支店.
constexpr std::u16string_view katakanaBranches[] = {
    u"シテン",       u"ホンテン",         u"シシャ",           u"ホンシャ",   u"エイギョウショ", u"ジムショ",
    u"ジギョウショ", u"シュッチョウジョ", u"シュッチョウショ", u"コウジョウ", u"ホンブ"};

// Where a branch of katakanaBranches ends the katakana run s[start, end) after a name of two characters or more; end
// where none does.
qsizetype katakanaBranchAt(const QString &s, qsizetype start, qsizetype end) {
    for (const std::u16string_view branch : katakanaBranches) {
        const qsizetype at = end - qsizetype(branch.size());
        if (at - start >= 2 && viewOf(s, at, end) == branch)
            return at;
    }
    return end;
}

} // namespace

bool isKatakana(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x30A1 && u <= 0x30FA) || u == 0x30FC || (u >= 0xFF66 && u <= 0xFF9F);
}

bool isNumeral(QChar c) { return oneOf(u"〇一二三四五六七八九十百千万", c) || isDigit(c); }

int prefectureCode(const QString &address) {
    const qsizetype start = blanksFrom(address, 0);
    for (std::size_t k = 0; k < std::size(prefectures); ++k) {
        const std::u16string_view name = prefectures[k];
        if (startsAt(address, start, name))
            return int(k) + 1;
        // The city of the prefecture's name: 静岡市 of 静岡県, 京都市 of 京都府 (北海道 has none).
        if (oneOf(u"都府県", QChar(name.back())) &&
            startsAt(address, start, std::u16string(name.substr(0, name.size() - 1)) + u"市"))
            return int(k) + 1;
    }
    for (const PrefectureCity &c : prefectureCities)
        if (startsAt(address, start, c.city))
            return c.prefecture;
    return 0;
}

QString prefectureName(int code) {
    if (code < 1 || code > int(std::size(prefectures)))
        return QString();
    const std::u16string_view name = prefectures[std::size_t(code) - 1];
    return QString::fromUtf16(name.data(), qsizetype(name.size()));
}

TextParts readParts(const QString &s) {
    TextParts read;
    const std::vector<Number> numbers = numbersOf(s);
    for (const Number &n : numbers) {
        read.numbers.push_back(n.span);
        if (n.kind == NumberKind::lot)
            for (qsizetype k = n.span.start + 1; k < n.span.end; ++k)
                if (isNumeral(s.at(k)) && (oneOf(u"番地号の", s.at(k - 1)) || isDash(s.at(k - 1))))
                    read.lotUnitEnds.push_back(k);
        if (namesTheNounAfter(s, n))
            read.ordinals.push_back(n.span);
    }
    for (qsizetype k = 0; k < s.size(); ++k)
        if (isLoneLetter(s, k) && k + 1 < s.size() && beginsANoun(s, k + 1))
            read.ordinals.push_back({k, k + 1});
    for (qsizetype k = 0; k < s.size(); ++k)
        if (const qsizetype end = formNameEnd(s, k); end > k) {
            read.formNames.push_back({k, end});
            k = end - 1;
        }
    for (qsizetype k = 0; k < s.size();)
        if (const qsizetype kind = longestAt(facilityKinds(), s, k); kind > 0) {
            read.facilities.push_back({k, k + kind});
            k += kind;
        } else {
            ++k;
        }

    read.parts = nameParts(s);
    if (read.parts.empty())
        read.parts = addressParts(s, numbers);
    // A katakana run ends where a part does: a form in katakana (カブシキガイシャ) is no word of the name after it.
    std::vector<bool> partStarts(std::size_t(s.size()) + 1, false);
    for (const Part &p : read.parts)
        partStarts[std::size_t(p.span.start)] = true;
    for (qsizetype start = 0; start < s.size(); ++start) {
        if (!isKatakana(s.at(start)))
            continue;
        qsizetype end = start + 1;
        while (end < s.size() && isKatakana(s.at(end)) && !partStarts[std::size_t(end)])
            ++end;
        const qsizetype branch = katakanaBranchAt(s, start, end);
        const std::vector<Span> words = katakanaWordsOf(s, start, branch);
        read.katakanaWords.insert(read.katakanaWords.end(), words.begin(), words.end());
        if (branch < end)
            read.katakanaWords.push_back({branch, end});
        start = end - 1;
    }
    // A kind of facility in katakana that ends or begins inside a katakana word is no kind: グループホーム of
    // グループ|ホームズ.
    std::erase_if(read.facilities, [&](const Span &f) {
        return std::any_of(read.katakanaWords.begin(), read.katakanaWords.end(), [&](const Span &w) {
            return (w.start < f.start && f.start < w.end) || (w.start < f.end && f.end < w.end);
        });
    });
    for (const Span &f : read.facilities)
        for (const qsizetype joint : facilityJoints(viewOf(s, f.start, f.end)))
            read.facilityJoints.push_back(f.start + joint);
    return read;
}

} // namespace hz
