#pragma once

#include <QString>

#include <vector>

// Where a Japanese text may break into two lines, as a Japanese reader reads it. The parts of what the text names
// come first (text_parts.h: a company's legal form and the rest of its name, an address's units), read from its
// characters and from lists; ICU's dictionary finds the words inside what they leave and its strict line rules say
// where a line may not end or begin; rules of our own keep whole what the dictionary splits (a number with its 第 and
// counter (北１条 with its direction, ＃３０１ and ＃Ａ１２０５ with their mark), a form's name (別表七, 第六号様式),
// an ordinal or a letter with its noun, a word of one character, a prefix with the word after it, two titles joined by
// 兼, a run of hiragana in a name and the kind after it, a kind of facility, a stretch of kana it does not know; in
// prose a phrase: a word with its particles, a verb with its endings and its compound partner, a noun with its する, a
// prefix with its noun), and a list of the loanwords company names are made of marks the words of a katakana run,
// whose words the dictionary guesses. Half-width katakana reads as its full-width form.
namespace hz {

// How good a place between s[k - 1] and s[k] is to break a text into two lines, worst first.
enum class BreakPlace {
    Never,    // no line may begin or end here: before ー, a small kana, 々 ゝ ゞ, a closing bracket, a point or a
              // blank, after an opening bracket; or inside a character
    Anywhere, // inside what a reader reads as one: a run of letters or digits, a number, a katakana word, a run of
              // hiragana in a name or an address, a kind of facility, a part of what the text names but the rest
              // of a name and a building (a place name, a lot number, a legal form), before a word of one
              // character that joins the word before it, after a prefix, an ordinal or a letter before the word
              // it joins (新|都心, 第２|ビル, Ａ|ウィング), before a form in the middle of a name
    LotUnit, // inside a lot number, after one of its units: １１番|２３号, ２８番地|５, ４－|２－１２; a reader
             // reads on across it, so a whole text takes it before any other place inside a number
    InsideWord, // where a line may break, inside a word; inside a kind of facility between its joints, between two
                // words of the dictionary (幼保|連携型, where 幼保連|携型 is Anywhere)
    Katakana,   // between two words of a katakana run: the listed loanwords where they stand, and in what they
                // leave between the words the dictionary knows and what it does not know between them
              // (マグネット/ファスナー/ガスケット/シーリング); at a joint of a kind of facility, where it breaks
              // first when it must (幼保連携型/認定こども園)
    Words, // between two words, a kind of facility and the words beside it among them; between a town and its
           // 丁目, a Kyoto street and its crossing
    Parts, // between the parts of what the text names: after a legal form that begins a company's name or
           // before one that ends it, after one in the middle before a branch; between an address's
           // prefecture, county, city, ward, town or village, 大字 or 字 with its name, town or street with its
           // crossing, 丁目, lot number and building
};

// What a text is to its reader: a name or an address, whose runs of hiragana are names (みなとみらい), or prose (a
// caption, a row's name), whose runs of hiragana are particles and endings (等が|あった).
enum class TextKind { name, prose };

// What each place of s is: entry k for the place before s[k], k = 0 .. s.size(); the two ends are Never.
std::vector<BreakPlace> breakPlaces(const QString &s, TextKind kind = TextKind::name);

// The last place at or before k whose class is at least least; 0 where there is none.
qsizetype lastPlaceAtLeast(const std::vector<BreakPlace> &places, qsizetype k, BreakPlace least);

// Where a text cut short at k ends, its last line having begun at from: at the last place after from where a reader
// may stop, between two words, else inside a word where a line may break (a number, a number and its counter, a lot
// number and what the rules keep whole have no such place inside); where the line has neither, at the last place where
// a line may break, else at k. The text's end, k = s.size(), is k.
qsizetype readersEnd(const std::vector<BreakPlace> &places, qsizetype from, qsizetype k);

} // namespace hz
