#include "text/katakana_words.h"

#include "text/dictionary.h"
#include "text/katakana_index.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace hz {

namespace {

// A word found at a place: where it ends, whether it is a word of two or three characters no list holds, whether it is
// a word with a plural ス or ズ the dictionary does not list, whether it is a listed loanword.
struct FoundWord {
    qsizetype end;
    bool isShort;
    bool plural;
    bool listed;
};

// The words, sorted, so that the words that begin with the same characters stand together: each character more of the
// text narrows the range to the words that go on with it, and the word equal to those characters, if any, stands
// first in it.
class KatakanaDictionary {
public:
    explicit KatakanaDictionary(KatakanaIndex &&index)
        : chars_(std::move(index.chars)), entries_(std::move(index.entries)), byFirst_(index.byFirst) {}

    // Appends the words at s[k] that end by end, shortest first, each also with a plural ス or ズ after it where one
    // follows.
    void wordsAt(const QString &s, qsizetype k, qsizetype end, std::vector<FoundWord> &out) const {
        const char16_t first = s.at(k).unicode();
        if (first < firstKatakana || first > lastKatakana)
            return;
        auto [lo, hi] = byFirst_[std::size_t(first - firstKatakana)];
        for (qsizetype d = 1; lo < hi; ++d) {
            // [lo, hi): the words that begin with s[k, k + d).
            if (entries_[lo].length == d) {
                const bool listed = entries_[lo].listed, isShort = d <= 3 && !listed;
                out.push_back({k + d, isShort, false, listed});
                if (k + d < end && (s.at(k + d) == u'ス' || s.at(k + d) == u'ズ'))
                    out.push_back({k + d + 1, isShort, true, false});
                ++lo;
            }
            if (k + d >= end)
                break;
            narrow(lo, hi, std::size_t(d), s.at(k + d).unicode());
        }
    }

    // Whether a word longer than s[k, end) begins with it.
    bool longerWordBegins(const QString &s, qsizetype k, qsizetype end) const {
        const char16_t first = s.at(k).unicode();
        if (first < firstKatakana || first > lastKatakana)
            return false;
        auto [lo, hi] = byFirst_[std::size_t(first - firstKatakana)];
        for (qsizetype d = 1; lo < hi && k + d < end; ++d) {
            // A word of d characters at most sorts first and goes on with no character.
            if (entries_[lo].length <= d)
                ++lo;
            narrow(lo, hi, std::size_t(d), s.at(k + d).unicode());
        }
        // [lo, hi): the words that begin with s[k, end), the one equal to it first.
        return lo < hi && entries_[hi - 1].length > end - k;
    }

    KatakanaDictionarySize size() const {
        return {qsizetype(entries_.size()),
                qsizetype(sizeof(*this) + chars_.capacity() * sizeof(char16_t) + entries_.capacity() * sizeof(Entry))};
    }

private:
    // Narrows [lo, hi), words longer than d characters that begin alike, to those whose character at d is c.
    void narrow(std::uint32_t &lo, std::uint32_t &hi, std::size_t d, char16_t c) const {
        const auto charAt = [&](std::uint32_t i) { return chars_[entries_[i].offset + d]; };
        // The first word of [from, to) whose character at d is more than c, or c or more where equal.
        const auto firstAbove = [&](std::uint32_t from, std::uint32_t to, bool equal) {
            while (from < to) {
                const std::uint32_t m = from + (to - from) / 2;
                if (charAt(m) < c || (!equal && charAt(m) == c))
                    from = m + 1;
                else
                    to = m;
            }
            return from;
        };
        lo = firstAbove(lo, hi, true);
        hi = firstAbove(lo, hi, false);
    }

    using Entry = KatakanaIndex::Entry;
    std::u16string chars_;
    std::vector<Entry> entries_;
    decltype(KatakanaIndex::byFirst) byFirst_;
};

// The dictionary of the process, read the first time it is asked for; tests may read another file in its place.
struct Loaded {
    bool read = false;
    std::unique_ptr<KatakanaDictionary> dictionary;
};
Loaded &loaded() {
    static Loaded once;
    return once;
}
std::unique_ptr<KatakanaDictionary> readDictionary(const QString &path) {
    KatakanaIndexLoad load = loadKatakanaIndex(path);
    return load.index ? std::make_unique<KatakanaDictionary>(std::move(*load.index)) : nullptr;
}
const KatakanaDictionary *dictionary() {
    Loaded &l = loaded();
    if (!l.read) {
        l.dictionary = readDictionary(QString::fromLatin1(katakanaPackageFile));
        l.read = true;
    }
    return l.dictionary.get();
}

// How good a reading of a piece of a run is: fewest characters unread, then fewest words of two or three characters,
// then fewest words, then fewest plurals the dictionary does not list (インターネット|ワークス of one word's joints
// rather than インター|ネットワークス), then the longer first word.
struct Reading {
    qsizetype unread = std::numeric_limits<qsizetype>::max();
    qsizetype shortWords = 0;
    qsizetype plurals = 0;
    qsizetype words = 0;
    qsizetype firstEnd = 0;
    bool knownFirst = false;

    bool found() const { return unread != std::numeric_limits<qsizetype>::max(); }
    bool betterThan(const Reading &o) const {
        if (!o.found() || !found())
            return found();
        if (unread != o.unread)
            return unread < o.unread;
        if (shortWords != o.shortWords)
            return shortWords < o.shortWords;
        if (words != o.words)
            return words < o.words;
        if (plurals != o.plurals)
            return plurals < o.plurals;
        return firstEnd > o.firstEnd;
    }
    // This reading with a word of its own before it, ending where this one begins.
    Reading after(const FoundWord &w) const {
        return {unread, shortWords + w.isShort, plurals + w.plural, words + 1, w.end, true};
    }
};

// The words at each place of s[start, end), found once: those at k are words[first[k - start] .. first[k - start + 1]).
struct WordsOfRun {
    std::vector<FoundWord> words;
    std::vector<std::size_t> first;

    WordsOfRun(const KatakanaDictionary &d, const QString &s, qsizetype start, qsizetype end) {
        first.reserve(std::size_t(end - start) + 1);
        for (qsizetype k = start; k < end; ++k) {
            first.push_back(words.size());
            d.wordsAt(s, k, end, words);
        }
        first.push_back(words.size());
    }
    std::span<const FoundWord> at(std::size_t i) const { return {words.data() + first[i], first[i + 1] - first[i]}; }

    // Leaves out the words of two or three characters that begin or end where boundaries (entry k for the place
    // before s[start + k]) has none.
    void dropShortWordsAcross(const std::vector<bool> &boundaries, qsizetype start) {
        std::vector<FoundWord> kept;
        std::vector<std::size_t> keptFirst;
        for (std::size_t i = 0; i + 1 < first.size(); ++i) {
            keptFirst.push_back(kept.size());
            for (const FoundWord &w : at(i))
                if (!w.isShort || (boundaries[i] && boundaries[std::size_t(w.end - start)]))
                    kept.push_back(w);
        }
        keptFirst.push_back(kept.size());
        words = std::move(kept);
        first = std::move(keptFirst);
    }
};

// The best reading of s[start, end) all of whose pieces are known words, the whole run as one word left out where
// whole is false, words of two or three characters where shortWords is true; none where there is none.
std::vector<KatakanaPiece> fullReading(const WordsOfRun &found, qsizetype start, qsizetype end, bool whole,
                                       bool shortWords) {
    const auto n = std::size_t(end - start);
    std::vector<Reading> best(n + 1);
    best[n] = Reading{0, 0, 0, 0, end, true};
    for (std::size_t i = n; i-- > 0;)
        for (const FoundWord &w : found.at(i))
            if (const Reading &rest = best[std::size_t(w.end - start)]; rest.found() && (shortWords || !w.isShort) &&
                                                                        (whole || i > 0 || w.end < end) &&
                                                                        rest.after(w).betterThan(best[i]))
                best[i] = rest.after(w);
    std::vector<KatakanaPiece> pieces;
    if (best[0].found())
        for (qsizetype k = start; k < end; k = best[std::size_t(k - start)].firstEnd)
            pieces.push_back({{k, best[std::size_t(k - start)].firstEnd}, true});
    return pieces;
}

// The fewest characters of a stretch no word covers, but a whole run or beside a listed loanword (サン|タワーズ): a
// shorter one (ホッ of ホッカイドウ) is a piece of a word the dictionary lacks.
constexpr std::size_t shortestUnread = 3;

// The best reading of s[start, end) of longer words that may leave stretches unread, each beginning where a word may
// begin; each edge of such a stretch inside the run is where ICU's iterator, given as boundaries, ends a word. A word
// of two or three characters beside what no word covers is more often a piece of a name (ライ, ニシ, サン of a
// company's reading) than a word.
std::vector<KatakanaPiece> partialReading(const WordsOfRun &found, const QString &s, qsizetype start, qsizetype end,
                                          const std::vector<bool> &boundaries, const std::vector<bool> &listedEdges) {
    const auto n = std::size_t(end - start);
    // From each place to the end: the best reading that begins with a word there, and the best that begins with either.
    std::vector<Reading> fromWord(n + 1), fromAny(n + 1);
    fromWord[n] = fromAny[n] = Reading{0, 0, 0, 0, end, true};
    // The places after the one asked about where a reading begins with a word, the nearest last: a long run of no word
    // then costs a step per place, not per pair of places.
    std::vector<std::size_t> wordStarts{n};
    for (std::size_t i = n; i-- > 0;) {
        Reading &word = fromWord[i];
        for (const FoundWord &w : found.at(i))
            if (const Reading &rest = fromAny[std::size_t(w.end - start)];
                !w.isShort && rest.found() && rest.after(w).betterThan(word))
                word = rest.after(w);
        Reading best = word;
        if (i == 0 || (mayBeginKatakanaWord(s.at(start + qsizetype(i))) && boundaries[i]))
            for (auto t = wordStarts.rbegin(); t != wordStarts.rend(); ++t) {
                // What is left unread grows with t from here on past the best.
                if (best.found() && qsizetype(*t - i) > best.unread)
                    break;
                const bool shortAllowed = (i == 0 && *t == n) || listedEdges[i] || listedEdges[*t];
                if (!boundaries[*t] || (*t - i < shortestUnread && !shortAllowed))
                    continue;
                const Reading &rest = fromWord[*t];
                const Reading r{rest.unread + qsizetype(*t - i),
                                rest.shortWords,
                                rest.plurals,
                                rest.words + 1,
                                start + qsizetype(*t),
                                false};
                if (r.betterThan(best))
                    best = r;
            }
        fromAny[i] = best;
        if (word.found())
            wordStarts.push_back(i);
    }
    std::vector<KatakanaPiece> pieces;
    for (qsizetype k = start; k < end;) {
        const auto i = std::size_t(k - start);
        const Reading &r = k == start || pieces.back().known ? fromAny[i] : fromWord[i];
        pieces.push_back({{k, r.firstEnd}, r.knownFirst});
        k = r.firstEnd;
    }
    return pieces;
}

// The fragments of a reading that are no words a reader sees: a word of two or three characters no list holds or a
// stretch of two that no word covers reads as a word only where it begins the run before a longer word the dictionary
// or the list knows (ケア|プランニング, サン|タワーズ). Two short words (ハン|コック, ユニ|テリア) or a word with a
// fragment after it (ゴールド|マン, ソフィア|リス; ブラック|ウッド: a stretch of three no word covers after the one
// word of a run) are the syllables of a name the dictionary lacks, not its words.
std::vector<bool> strayFragments(const WordsOfRun &found, qsizetype start, const std::vector<KatakanaPiece> &pieces) {
    const auto isLong = [&](std::size_t k) {
        const KatakanaPiece &p = pieces[k];
        const std::span<const FoundWord> words = found.at(std::size_t(p.span.start - start));
        return p.known && std::any_of(words.begin(), words.end(),
                                      [&](const FoundWord &w) { return w.end == p.span.end && !w.isShort; });
    };
    const auto isFragment = [&](std::size_t k) {
        const qsizetype length = pieces[k].span.end - pieces[k].span.start;
        if (pieces[k].known)
            return length <= 3 && !isLong(k);
        return length < 3 || (length == 3 && pieces.size() == 2 && k == 1);
    };
    std::vector<bool> stray(pieces.size(), false);
    for (std::size_t k = 0; k < pieces.size() && pieces.size() > 1; ++k)
        stray[k] = isFragment(k) && !(k == 0 && isLong(1));
    return stray;
}

bool anyStray(const std::vector<bool> &stray) { return std::find(stray.begin(), stray.end(), true) != stray.end(); }

// The reading with each stray fragment joined to the piece before it, the name it ends (ゴールドマン|ビジネスセンター),
// or at the run's start to the piece after it: one stretch no word is read in.
std::vector<KatakanaPiece> withFragmentsJoined(const std::vector<KatakanaPiece> &pieces,
                                               const std::vector<bool> &stray) {
    std::vector<KatakanaPiece> joined;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (k > 0 && (stray[k] || (k == 1 && stray[0])))
            joined.back() = {{joined.back().span.start, pieces[k].span.end}, false};
        else
            joined.push_back(pieces[k]);
    }
    return joined;
}

} // namespace

bool mayBeginKatakanaWord(QChar c) { return !QStringView(u"ーｰァィゥェォッャュョヮヵヶｧｨｩｪｫｯｬｭｮンﾝ").contains(c); }

std::vector<KatakanaPiece> katakanaDictionaryReading(const QString &s, qsizetype start, qsizetype end) {
    const KatakanaDictionary *d = dictionary();
    if (d == nullptr || start >= end)
        return {};
    WordsOfRun found(*d, s, start, end);
    // Of longer words alone first: most runs read so, and then ICU's iterator is not asked.
    std::vector<KatakanaPiece> pieces = fullReading(found, start, end, true, false);
    if (!pieces.empty())
        return pieces;
    // The dictionary holds pieces of longer words as words of their own (ホッ of ホッカイドウ, トウキ, ファース): a
    // word of two or three characters counts where ICU's iterator ends a word at both its edges.
    std::vector<bool> boundaries = iteratorWordBoundaries(s.sliced(start, end - start));
    found.dropShortWordsAcross(boundaries, start);
    // A listed loanword marks its edges wherever it stands, also beside what no word covers (アクト|タワー).
    std::vector<bool> listedEdges(boundaries.size(), false);
    for (std::size_t i = 0; i + 1 < found.first.size(); ++i)
        for (const FoundWord &w : found.at(i))
            if (w.listed)
                listedEdges[i] = listedEdges[std::size_t(w.end - start)] = true;
    for (std::size_t i = 0; i < boundaries.size(); ++i)
        boundaries[i] = boundaries[i] || listedEdges[i];
    pieces = fullReading(found, start, end, true, true);
    std::vector<bool> stray = strayFragments(found, start, pieces);
    if (pieces.empty() || anyStray(stray)) {
        std::vector<KatakanaPiece> partial = partialReading(found, s, start, end, boundaries, listedEdges);
        std::vector<bool> partialStray = strayFragments(found, start, partial);
        if (pieces.empty() || !anyStray(partialStray)) {
            pieces = std::move(partial);
            stray = std::move(partialStray);
        }
    }
    return withFragmentsJoined(pieces, stray);
}

std::vector<qsizetype> katakanaCompoundJoints(const QString &s, Span w) {
    const KatakanaDictionary *d = dictionary();
    if (d == nullptr || w.end - w.start < 4)
        return {};
    const WordsOfRun found(*d, s, w.start, w.end);
    const std::span<const FoundWord> atStart = found.at(0);
    if (std::none_of(atStart.begin(), atStart.end(), [&](const FoundWord &f) { return f.end == w.end; }))
        return {};
    // Only longer words make its halves (サー|ビス and ガー|デン are no compounds), and only where ICU's iterator,
    // which knows one word from two, ends a word too: インター|ナショナル and ネット|ワーク are one word each.
    const std::vector<KatakanaPiece> pieces = fullReading(found, w.start, w.end, false, false);
    if (pieces.empty())
        return {};
    // The iterator knows no plural: it reads ネットワークス as ネット|ワークス, so it reads the word without it.
    const bool plural =
        std::none_of(atStart.begin(), atStart.end(), [&](const FoundWord &f) { return f.end == w.end && !f.plural; });
    const std::vector<bool> boundaries = iteratorWordBoundaries(s.sliced(w.start, w.end - w.start - plural));
    std::vector<qsizetype> joints;
    for (const KatakanaPiece &p : pieces)
        if (p.span.start > w.start && p.span.start < w.end - plural && boundaries[std::size_t(p.span.start - w.start)])
            joints.push_back(p.span.start);
    return joints;
}

qsizetype katakanaCutWordStart(const QString &s, qsizetype start, qsizetype end) {
    const KatakanaDictionary *d = dictionary();
    if (d == nullptr)
        return end;
    for (qsizetype j = start; j < end; ++j)
        if (mayBeginKatakanaWord(s.at(j)) && d->longerWordBegins(s, j, end) &&
            (j == start || !fullReading(WordsOfRun(*d, s, start, j), start, j, true, false).empty()))
            return j;
    return end;
}

bool katakanaDictionaryRead() { return dictionary() != nullptr; }

KatakanaDictionarySize katakanaDictionarySize() {
    const KatakanaDictionary *d = dictionary();
    return d != nullptr ? d->size() : KatakanaDictionarySize{0, 0};
}

void useKatakanaDictionaryFile(const QString &path) {
    Loaded &l = loaded();
    l.dictionary = readDictionary(path.isEmpty() ? QString::fromLatin1(katakanaPackageFile) : path);
    l.read = true;
}

} // namespace hz
