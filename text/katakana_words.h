#pragma once

#include "text/text_parts.h"

#include <QString>

#include <vector>

// The katakana words of the distribution's Japanese–English dictionary (the `edict` package), with the loanwords of
// company names it lacks (loanwords.h), and a katakana run read as the fewest of them. The dictionary is read once, the
// first time a text needs it; without the package the program reads katakana by ICU's dictionary and the loanwords
// alone.
namespace hz {

// Whether a katakana word may begin with c: not with ー or a small kana, as no line may, nor with ン.
bool mayBeginKatakanaWord(QChar c);

// A piece of a katakana run: a word the dictionary or the loanwords know, or a stretch no word of theirs covers.
struct KatakanaPiece {
    Span span;
    bool known;
};

// The katakana run s[start, end) as the fewest known words that cover it, a word with a plural ス or ズ after it
// counting as one, each beginning where a word may begin and none ending in ッ. A word of two or three characters (but
// a listed loanword) counts only where no reading of longer words covers the run, and only where ICU's word iterator
// ends a word at both its edges; of readings alike, the one with the fewest plurals the dictionary does not list, then
// the longer first word. Where no reading covers it, the reading of longer words that leaves the fewest characters
// unread, each stretch left unread beginning and ending where the iterator ends a word, so that a word inside a name
// no list holds does not tear it. Only words a reader sees in the run are read: a short word, or a stretch of two left
// unread, that does not begin the run before a longer word is a piece of a name and joins the piece before it
// (ゴールドマン, not ゴールド|マン), or at the run's start the piece after it (ハンコック), as one stretch left unread.
// None where the dictionary could not be read.
std::vector<KatakanaPiece> katakanaDictionaryReading(const QString &s, qsizetype start, qsizetype end);

// Where the word that the katakana run s[start, end), cut short at end, was cut inside begins: the first place from
// which what is left is the beginning of a longer word of the dictionary (インターナシ of インターナショナル), the run
// before it read whole as longer words; end where there is none, or no dictionary.
qsizetype katakanaCutWordStart(const QString &s, qsizetype start, qsizetype end);

// Where a word w of s that the dictionary reads whole is itself made of two longer known words or more
// (インテリア|デザイン of インテリアデザイン, ビジネス|センター): the places between them, by the same rules as a run,
// where ICU's iterator also ends a word (not インター|ナショナル); none where it is not.
std::vector<qsizetype> katakanaCompoundJoints(const QString &s, Span w);

// Whether the dictionary's file could be read.
bool katakanaDictionaryRead();

// The words the dictionary holds and the memory they keep, in bytes.
struct KatakanaDictionarySize {
    qsizetype words;
    qsizetype bytes;
};
KatakanaDictionarySize katakanaDictionarySize();

// For tests: reads the dictionary from path at once, and from then on (a file that cannot be read leaves none); an
// empty path goes back to the package's file.
void useKatakanaDictionaryFile(const QString &path);

} // namespace hz
