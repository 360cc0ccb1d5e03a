#include "text/katakana_index.h"

#include "core/descriptors.h"

#include "text/katakana_words.h"
#include "text/loanwords.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hz {

namespace {

// What says which file an index was made from: a file changed in place changes its size or its time, a file put in
// its place (as the package's upgrade does) its inode.
struct Stamp {
    std::uint64_t size;
    std::int64_t seconds;
    std::int64_t nanoseconds;
    std::uint64_t inode;

    bool operator==(const Stamp &) const = default;
};

Stamp stampOf(const struct stat &st) {
    return {std::uint64_t(st.st_size), std::int64_t(st.st_mtim.tv_sec), std::int64_t(st.st_mtim.tv_nsec),
            std::uint64_t(st.st_ino)};
}

// Opens a regular file for reading. Without blocking: a FIFO opened for reading waits for a writer, and a device may
// never end; either is told by its stat and closed unread.
int openRegularFile(const QString &path, struct stat &st) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads up to size bytes into out; how many it read, fewer at the file's end, -1 on a failure.
qsizetype readSome(int fd, void *out, std::size_t size) {
    std::size_t have = 0;
    while (have < size) {
        const ssize_t n = ::read(fd, static_cast<char *>(out) + have, size - have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        have += std::size_t(n);
    }
    return qsizetype(have);
}

// A checksum of bytes, eight at a time: it tells a damaged index from a good one, not a forged one.
std::uint64_t checksum(const void *data, std::size_t size, std::uint64_t h) {
    const auto *p = static_cast<const unsigned char *>(data);
    for (; size >= 8; p += 8, size -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0x100000001b3ULL;
        h ^= h >> 29;
    }
    for (; size > 0; ++p, --size)
        h = (h ^ *p) * 0x100000001b3ULL;
    return h;
}
constexpr std::uint64_t checksumStart = 0xcbf29ce484222325ULL;

// The program's loanwords in the index: a program with another list reads the file again.
std::uint64_t loanwordsChecksum() {
    std::uint64_t h = checksumStart;
    for (const std::u16string_view w : companyLoanwords()) {
        h = checksum(w.data(), w.size() * sizeof(char16_t), h);
        h = checksum("\n", 1, h);
    }
    return h;
}

// The index file: this header, then the words' characters (UTF-16, one after another) and a byte for each word, its
// length with 0x80 where it is listed. Its numbers are in the machine's own order: the cache is the machine's own.
// The version changes with the file's layout and with the rules that decide which headwords are words.
constexpr char magic[8] = {'h', 'z', 'k', 'a', 'n', 'a', 'i', 'x'};
constexpr std::uint32_t version = 1;
constexpr std::uint8_t listedBit = 0x80;
static_assert(longestKatakanaWord < listedBit);

struct Header {
    char magic[8];
    std::uint32_t version;
    std::uint32_t words;
    std::uint64_t chars;
    std::uint64_t sourceSize;
    std::int64_t sourceSeconds;
    std::int64_t sourceNanoseconds;
    std::uint64_t sourceInode;
    std::uint64_t loanwords;
    std::uint64_t payload; // the checksum of what follows the header
};

// The most an index may hold: ten times the package's, so that a damaged header never asks for more.
constexpr std::uint64_t largestIndex = 16 * 1024 * 1024;

bool isWordKatakana(char16_t c) { return (c >= u'ァ' && c <= u'ヶ') || c == u'ー'; }

// The table of where each first character's words lie, and whether the entries are words in strictly rising order,
// each of katakana alone: what the lookup relies on not to read past a word.
bool completeIndex(KatakanaIndex &index) {
    index.byFirst.fill({0, 0});
    const std::u16string_view chars(index.chars);
    std::u16string_view previous;
    for (std::uint32_t k = 0; k < index.entries.size(); ++k) {
        const KatakanaIndex::Entry &e = index.entries[k];
        const std::u16string_view word = chars.substr(e.offset, e.length);
        if (word.size() < 2 || word.size() > longestKatakanaWord || (k > 0 && !(previous < word)) ||
            !std::all_of(word.begin(), word.end(), isWordKatakana))
            return false;
        auto &[lo, hi] = index.byFirst[std::size_t(word.front() - firstKatakana)];
        if (lo == hi)
            lo = k;
        hi = k + 1;
        previous = word;
    }
    return !index.entries.empty();
}

// The index kept at cachePath for the file stamped so, when it is whole and matches; none otherwise.
std::optional<KatakanaIndex> readCache(const QString &cachePath, const Stamp &stamp) {
    struct stat st;
    const Descriptor file{openRegularFile(cachePath, st)};
    if (file.fd < 0 || std::uint64_t(st.st_size) < sizeof(Header) || std::uint64_t(st.st_size) > largestIndex)
        return std::nullopt;
    Header h;
    if (readSome(file.fd, &h, sizeof h) != qsizetype(sizeof h))
        return std::nullopt;
    if (std::memcmp(h.magic, magic, sizeof magic) != 0 || h.version != version ||
        Stamp{h.sourceSize, h.sourceSeconds, h.sourceNanoseconds, h.sourceInode} != stamp ||
        h.loanwords != loanwordsChecksum())
        return std::nullopt;
    // The lengths in the header against the file's: each word two characters or more, and nothing after the last.
    if (h.words == 0 || h.chars < 2 * std::uint64_t(h.words) || h.chars > longestKatakanaWord * h.words ||
        sizeof(Header) + h.chars * sizeof(char16_t) + h.words != std::uint64_t(st.st_size))
        return std::nullopt;
    KatakanaIndex index;
    index.chars.resize(std::size_t(h.chars));
    std::vector<std::uint8_t> lengths(h.words);
    const std::size_t charBytes = index.chars.size() * sizeof(char16_t);
    if (readSome(file.fd, index.chars.data(), charBytes) != qsizetype(charBytes) ||
        readSome(file.fd, lengths.data(), lengths.size()) != qsizetype(lengths.size()))
        return std::nullopt;
    if (checksum(lengths.data(), lengths.size(), checksum(index.chars.data(), charBytes, checksumStart)) != h.payload)
        return std::nullopt;
    index.entries.reserve(lengths.size());
    std::uint64_t offset = 0;
    for (const std::uint8_t b : lengths) {
        const std::uint16_t length = b & ~listedBit;
        if (offset + length > index.chars.size())
            return std::nullopt;
        index.entries.push_back({std::uint32_t(offset), length, (b & listedBit) != 0});
        offset += length;
    }
    if (offset != index.chars.size() || !completeIndex(index))
        return std::nullopt;
    return index;
}

// Writes the index beside cachePath and renames it into place, so that another process never reads one half written;
// a failure leaves whatever stood there, and the next process tries again. Not synced: an index a power cut leaves
// empty or in part fails its checks and is made again.
void writeCache(const QString &cachePath, const Stamp &stamp, const KatakanaIndex &index) {
    const QString folder = QFileInfo(cachePath).absolutePath();
    if (!QDir().mkpath(folder))
        return;
    // A process killed while it wrote leaves its temporary behind; one an hour old is nobody's any more.
    const QDateTime anHourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    for (const QFileInfo &left :
         QDir(folder).entryInfoList({QFileInfo(cachePath).fileName() + QStringLiteral(".??????")}, QDir::Files))
        if (left.lastModified().toUTC() < anHourAgo)
            QFile::remove(left.absoluteFilePath());
    QByteArray temp = QFile::encodeName(cachePath + QStringLiteral(".XXXXXX"));
    const Descriptor file{::mkstemp(temp.data())};
    if (file.fd < 0)
        return;
    std::vector<std::uint8_t> lengths;
    lengths.reserve(index.entries.size());
    for (const KatakanaIndex::Entry &e : index.entries)
        lengths.push_back(std::uint8_t(e.length | (e.listed ? listedBit : 0)));
    const std::size_t charBytes = index.chars.size() * sizeof(char16_t);
    Header h{};
    std::memcpy(h.magic, magic, sizeof magic);
    h.version = version;
    h.words = std::uint32_t(index.entries.size());
    h.chars = index.chars.size();
    h.sourceSize = stamp.size;
    h.sourceSeconds = stamp.seconds;
    h.sourceNanoseconds = stamp.nanoseconds;
    h.sourceInode = stamp.inode;
    h.loanwords = loanwordsChecksum();
    h.payload = checksum(lengths.data(), lengths.size(), checksum(index.chars.data(), charBytes, checksumStart));
    const bool written = writeAll(file.fd, &h, sizeof h) && writeAll(file.fd, index.chars.data(), charBytes) &&
                         writeAll(file.fd, lengths.data(), lengths.size());
    if (!written || ::rename(temp.constData(), QFile::encodeName(cachePath).constData()) != 0)
        ::unlink(temp.constData());
}

// Reads the katakana headwords of the open file a piece at a time, never more than a buffer of it: each line is
// looked at up to the end of its headword and skipped from there to its end, however long it is.
class HeadwordReader {
public:
    explicit HeadwordReader(KatakanaIndex &index) : index_(index) {}

    void read(const char *p, const char *end) {
        while (p < end) {
            if (skipping_) {
                const auto *newline = static_cast<const char *>(std::memchr(p, '\n', std::size_t(end - p)));
                if (newline == nullptr)
                    return;
                p = newline + 1;
                skipping_ = false;
                length_ = 0;
                lead_ = 0;
                continue;
            }
            const auto b = std::uint8_t(*p++);
            if (b == '\n') {
                length_ = 0;
                lead_ = 0;
            } else if (lead_ == 0) {
                if (b == 0xA5 || b == 0xA1) {
                    lead_ = b;
                } else {
                    if (b == ' ')
                        keep();
                    skipping_ = true;
                }
            } else {
                // EUC-JP's katakana are 0xA5 0xA1 (ァ) to 0xA5 0xF6 (ヶ) in Unicode's order, and ー is 0xA1 0xBC.
                char16_t c = 0;
                if (lead_ == 0xA5 && b >= 0xA1 && b <= 0xF6)
                    c = char16_t(u'ァ' + (b - 0xA1));
                else if (lead_ == 0xA1 && b == 0xBC)
                    c = u'ー';
                lead_ = 0;
                if (c == 0 || length_ == word_.size())
                    skipping_ = true;
                else
                    word_[length_++] = c;
            }
        }
    }

private:
    // No word ends in ッ, which doubles the sound after it: ホッ and the like are cries, never a word of a name
    // (ホッ|カイドウ).
    void keep() {
        if (length_ < 2 || !mayBeginKatakanaWord(QChar(word_[0])) || word_[length_ - 1] == u'ッ')
            return;
        index_.entries.push_back({std::uint32_t(index_.chars.size()), std::uint16_t(length_), false});
        index_.chars.append(word_.data(), length_);
    }

    KatakanaIndex &index_;
    std::array<char16_t, longestKatakanaWord> word_{};
    std::size_t length_ = 0;
    std::uint8_t lead_ = 0; // the first byte of a character whose second is to come
    bool skipping_ = false; // to the line's end
};

// The index of the open file's headwords and the program's loanwords; none where it holds no katakana word.
std::optional<KatakanaIndex> readFile(int fd) {
    KatakanaIndex read;
    {
        HeadwordReader reader(read);
        std::vector<char> buffer(64 * 1024);
        for (;;) {
            const qsizetype n = readSome(fd, buffer.data(), buffer.size());
            if (n < 0)
                return std::nullopt;
            if (n == 0)
                break;
            reader.read(buffer.data(), buffer.data() + n);
        }
    }
    if (read.entries.empty())
        return std::nullopt;
    for (const std::u16string_view w : companyLoanwords()) {
        read.entries.push_back({std::uint32_t(read.chars.size()), std::uint16_t(w.size()), true});
        read.chars.append(w);
    }
    // Sorted with the listed one after the same word of the file, which it stands for.
    const std::u16string_view chars(read.chars);
    const auto word = [&](const KatakanaIndex::Entry &e) { return chars.substr(e.offset, e.length); };
    std::sort(read.entries.begin(), read.entries.end(),
              [&](const KatakanaIndex::Entry &a, const KatakanaIndex::Entry &b) {
                  const int order = word(a).compare(word(b));
                  return order < 0 || (order == 0 && a.listed < b.listed);
              });
    KatakanaIndex index;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < read.entries.size(); ++k)
        if (k + 1 == read.entries.size() || word(read.entries[k + 1]) != word(read.entries[k]))
            kept += read.entries[k].length;
    index.chars.reserve(kept);
    for (std::size_t k = 0; k < read.entries.size(); ++k) {
        const KatakanaIndex::Entry &e = read.entries[k];
        if (k + 1 < read.entries.size() && word(read.entries[k + 1]) == word(e))
            continue;
        index.entries.push_back({std::uint32_t(index.chars.size()), e.length, e.listed});
        index.chars += word(e);
    }
    index.entries.shrink_to_fit();
    if (!completeIndex(index))
        return std::nullopt;
    return index;
}

} // namespace

QString katakanaIndexCachePath(const QString &path) {
    // The cache folder as the desktop's convention names it: $XDG_CACHE_HOME where it is an absolute path.
    QString folder = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(folder)) {
        const QString home = qEnvironmentVariable("HOME");
        if (!QDir::isAbsolutePath(home))
            return QString();
        folder = home + QStringLiteral("/.cache");
    }
    // One index a file, named after its absolute path.
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    const std::uint64_t h = checksum(name.constData(), std::size_t(name.size()), checksumStart);
    return folder + QStringLiteral("/hojinzei/katakana-%1.index").arg(h, 16, 16, QLatin1Char('0'));
}

KatakanaIndexLoad loadKatakanaIndex(const QString &path) {
    struct stat st;
    const Descriptor file{openRegularFile(path, st)};
    if (file.fd < 0)
        return {};
    const Stamp stamp = stampOf(st);
    const QString cachePath = katakanaIndexCachePath(path);
    if (!cachePath.isEmpty())
        if (std::optional<KatakanaIndex> cached = readCache(cachePath, stamp))
            return {std::move(cached), true};
    std::optional<KatakanaIndex> index = readFile(file.fd);
    // A file that changed while it was read is read again by the next process.
    struct stat after;
    if (index && !cachePath.isEmpty() && ::fstat(file.fd, &after) == 0 && stampOf(after) == stamp)
        writeCache(cachePath, stamp, *index);
    return {std::move(index), false};
}

} // namespace hz
