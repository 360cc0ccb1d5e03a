#pragma once

#include <QString>

#include <vector>

// The words of the Japanese dictionary that ICU's word break iterator reads a text with, looked up directly: where the
// iterator meets a name it does not know, it guesses words of its own (コンサルタン|ツイン|ターナショナル), and only
// the dictionary tells a word it knows from a guess.
namespace hz {

// The ends of the words the dictionary knows that begin at s[k] and end by end, shortest first; none where the
// dictionary cannot be read.
std::vector<qsizetype> knownWordEnds(const QString &s, qsizetype k, qsizetype end);

// Where the iterator, reading s with the dictionary, finds a boundary between two words: entry k for the place before
// s[k], k = 0 .. s.size(), the two ends among them; none inside where it cannot be created.
std::vector<bool> iteratorWordBoundaries(const QString &s);

// The places where an ICU break iterator for Japanese finds a boundary in s: the words of its dictionary, or, with
// lines, where its strict line rules allow a line to break. Entry k for the place before s[k]; none where it cannot be
// created.
std::vector<bool> icuBoundaries(const QString &s, bool lines);

// Where the grapheme clusters of s begin (a character with its marks, an emoji with its joiners), and its end: 0, ...,
// s.size(). Where ICU's character iterator cannot be created, each character is one.
std::vector<qsizetype> graphemeStarts(const QString &s);

} // namespace hz
