#include "text/dictionary.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/ucharstrie.h>
#include <unicode/udata.h>

#include <cstdint>
#include <memory>

namespace hz {

namespace {

// The dictionary file of ICU's Chinese and Japanese break engine: a header of eight numbers, the first the offset of
// a trie of UTF-16 words, the fifth its type, the sixth how the words are transformed. Anything else than an
// untransformed UTF-16 trie is not read, and the text breaks by the iterator and the lists alone. The file stays open
// for the program's life.
class Dictionary {
public:
    Dictionary() {
        UErrorCode status = U_ZERO_ERROR;
        file_ = udata_open(U_ICUDATA_NAME U_TREE_SEPARATOR_STRING "brkitr", "dict", "cjdict", &status);
        if (U_FAILURE(status) || file_ == nullptr)
            return;
        const auto *data = static_cast<const std::uint8_t *>(udata_getMemory(file_));
        const auto *header = reinterpret_cast<const std::int32_t *>(data);
        constexpr std::int32_t trieOffset = 0, trieType = 4, transform = 5;
        constexpr std::int32_t typeMask = 7, utf16Trie = 1;
        if ((header[trieType] & typeMask) == utf16Trie && header[transform] == 0)
            trie_ = reinterpret_cast<const char16_t *>(data + header[trieOffset]);
    }
    ~Dictionary() {
        if (file_ != nullptr)
            udata_close(file_);
    }
    Dictionary(const Dictionary &) = delete;
    Dictionary &operator=(const Dictionary &) = delete;

    // The trie of its words; nullptr where it cannot be read.
    const char16_t *trie() const { return trie_; }

private:
    UDataMemory *file_ = nullptr;
    const char16_t *trie_ = nullptr;
};

const char16_t *dictionaryTrie() {
    static const Dictionary dictionary;
    return dictionary.trie();
}

} // namespace

std::vector<qsizetype> knownWordEnds(const QString &s, qsizetype k, qsizetype end) {
    std::vector<qsizetype> ends;
    const char16_t *trie = dictionaryTrie();
    if (trie == nullptr)
        return ends;
    icu::UCharsTrie words(trie);
    UStringTrieResult found = USTRINGTRIE_NO_MATCH;
    for (qsizetype j = k; j < end; ++j) {
        found = j == k ? words.first(s.at(j).unicode()) : words.next(s.at(j).unicode());
        if (USTRINGTRIE_HAS_VALUE(found))
            ends.push_back(j + 1);
        if (!USTRINGTRIE_HAS_NEXT(found))
            break;
    }
    return ends;
}

std::vector<bool> icuBoundaries(const QString &s, bool lines) {
    std::vector<bool> at(std::size_t(s.size()) + 1, false);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> it(
        lines ? icu::BreakIterator::createLineInstance(icu::Locale("ja", "", "", "lb=strict"), status)
              : icu::BreakIterator::createWordInstance(icu::Locale::getJapanese(), status));
    if (U_FAILURE(status) || !it)
        return at;
    const icu::UnicodeString text(false, reinterpret_cast<const UChar *>(s.utf16()), int32_t(s.size()));
    it->setText(text);
    for (int32_t k = it->first(); k != icu::BreakIterator::DONE; k = it->next())
        if (k >= 0 && k <= s.size())
            at[std::size_t(k)] = true;
    return at;
}

std::vector<qsizetype> graphemeStarts(const QString &s) {
    // One iterator for the thread: creating one costs more than reading a line with it.
    thread_local const std::unique_ptr<icu::BreakIterator> it = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_FAILURE(status) ? nullptr : std::move(made);
    }();
    std::vector<qsizetype> starts;
    if (!it) {
        for (qsizetype k = 0; k < s.size(); ++k)
            if (k == 0 || !s.at(k).isLowSurrogate() || !s.at(k - 1).isHighSurrogate())
                starts.push_back(k);
        starts.push_back(s.size());
        return starts;
    }
    const icu::UnicodeString text(false, reinterpret_cast<const UChar *>(s.utf16()), int32_t(s.size()));
    it->setText(text);
    for (int32_t k = it->first(); k != icu::BreakIterator::DONE; k = it->next())
        starts.push_back(k);
    if (starts.empty() || starts.back() != s.size())
        starts.push_back(s.size());
    return starts;
}

std::vector<bool> iteratorWordBoundaries(const QString &s) {
    std::vector<bool> at = icuBoundaries(s, false);
    at.front() = at.back() = true;
    return at;
}

} // namespace hz
