#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The katakana words of the distribution's Japanese–English dictionary as the reading of a katakana run walks them
// (katakana_words.h), and how they get into memory. The package's file is 19 MB of which a thirtieth are katakana
// headwords, so they are read once from it into a compact index kept in the user's cache folder
// ($XDG_CACHE_HOME/hojinzei, or ~/.cache/hojinzei), stamped with the file's size, time and inode; every later process
// reads that index alone. The index on disk is only a cache: one that is missing, stale, damaged or cut short is read
// from the file again, and one that cannot be written is done without.
namespace hz {

// The package's file.
constexpr auto katakanaPackageFile = "/usr/share/edict/edict";

// The katakana a word may begin with, ァ to ー: the table of where each one's words lie has an entry for each.
constexpr char16_t firstKatakana = u'ァ', lastKatakana = u'ー';

// A headword longer than this is no word a name is made of (the longest katakana headword of the package has 33
// characters, a disease's name) and is not read: it would only cost every run read against it.
constexpr std::size_t longestKatakanaWord = 64;

// The words, each once, sorted by their UTF-16 code units, so that the words that begin with the same characters stand
// together and a word stands before every longer word it begins.
struct KatakanaIndex {
    struct Entry {
        std::uint32_t offset; // in chars
        std::uint16_t length;
        bool listed; // a loanword of the program's list (loanwords.h), which counts whatever its length
    };
    std::u16string chars; // the words one after another, in their order
    std::vector<Entry> entries;
    // For each first character, ァ to ー, the entries [first, second) that begin with it.
    std::array<std::pair<std::uint32_t, std::uint32_t>, std::size_t(lastKatakana - firstKatakana + 1)> byFirst{};
};

// The katakana headwords of the dictionary file at path ("見出し [よみ] /english/" a line, in EUC-JP: a headword all of
// katakana and ー up to the first blank, of two characters or more, not beginning where a word may not begin nor ending
// in ッ), with the program's loanwords; a word both list is listed. From the cached index of path where one matches
// the file, otherwise from the file, read a piece at a time, writing the index for the next process. None where path
// is not a regular file that can be read or holds no katakana word; a FIFO or a device is not even opened for reading.
struct KatakanaIndexLoad {
    std::optional<KatakanaIndex> index;
    bool fromCache = false;
};
KatakanaIndexLoad loadKatakanaIndex(const QString &path);

// Where the index of the file at path is kept: a file of the cache folder, empty when there is none (no $HOME).
QString katakanaIndexCachePath(const QString &path);

} // namespace hz
