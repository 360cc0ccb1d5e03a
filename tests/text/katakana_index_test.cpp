#include "text/katakana_index.h"
#include "text/katakana_words.h"
#include "text/loanwords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hz::test {
namespace {

using Words = std::map<std::u16string, bool>; // word → listed

Words wordsOf(const KatakanaIndex &index) {
    Words words;
    for (const KatakanaIndex::Entry &e : index.entries)
        words.emplace(index.chars.substr(e.offset, e.length), e.listed);
    return words;
}

// The words a dictionary file of the given headwords gives: those and the program's loanwords, a word of both listed.
Words expectedWords(std::initializer_list<const char16_t *> headwords) {
    Words words;
    for (const char16_t *w : headwords)
        words[w] = false;
    for (const std::u16string_view w : companyLoanwords())
        words[std::u16string(w)] = true;
    return words;
}

// Loads the index of the file at path: whether it came from the cache, and the words it holds.
void expectLoaded(const QString &path, bool fromCache, const Words &words) {
    const KatakanaIndexLoad load = loadKatakanaIndex(path);
    ASSERT_TRUE(load.index);
    EXPECT_EQ(load.fromCache, fromCache);
    EXPECT_TRUE(wordsOf(*load.index) == words);
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray eucJp(const QStringList &lines) {
    QStringEncoder encode("EUC-JP");
    return encode(lines.join(u'\n') + u'\n');
}

void setModified(const QString &path, std::int64_t seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Points the cache folder at a temporary folder of the test's own, and back after it.
class KatakanaIndexCache : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previous_ = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("cache"))));
    }
    void TearDown() override { qputenv("XDG_CACHE_HOME", previous_); }

    QString path(const char *name) const { return dir_.filePath(QString::fromLatin1(name)); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

// The package's words, read here by the plainest reading of its lines: a headword of katakana and ー up to the line's
// first blank, of two characters or more, beginning where a word may and not ending in ッ; with the loanwords, a word
// of both listed. The index read from the file and the one read back from the cache hold exactly these, and so does
// the dictionary the texts are read by.
TEST_F(KatakanaIndexCache, TheWordsAreThePackagesWords) {
    const QString package = QString::fromLatin1(katakanaPackageFile);
    if (!QFile::exists(package))
        GTEST_SKIP() << "the edict package is not installed (tools/deps.sh)";
    QFile file(package);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    Words expected = expectedWords({});
    for (QByteArray line; !(line = file.readLine()).isEmpty();) {
        const qsizetype blank = line.indexOf(' ');
        if (blank < 0)
            continue;
        QStringDecoder decode("EUC-JP");
        const QString headword = decode(line.left(blank));
        const bool katakana = std::all_of(headword.begin(), headword.end(),
                                          [](QChar c) { return (c >= u'\u30A1' && c <= u'\u30FA') || c == u'\u30FC'; });
        if (!decode.hasError() && katakana && headword.size() >= 2 && mayBeginKatakanaWord(headword.front()) &&
            headword.back() != u'ッ')
            expected.try_emplace(headword.toStdU16String(), false);
    }
    ASSERT_GT(expected.size(), 40000u);

    expectLoaded(package, false, expected);
    expectLoaded(package, true, expected);

    useKatakanaDictionaryFile(QString());
    EXPECT_EQ(katakanaDictionarySize().words, qsizetype(expected.size()));
}

// Whatever stands where the index is kept, the words are the file's: an index that is missing, made from the file
// before it changed (in its size alone, or its time alone), damaged, cut short, or not a file at all is read from the
// file again and written anew; a cache folder that cannot be made is done without.
TEST_F(KatakanaIndexCache, AnIndexThatDoesNotMatchIsReadFromTheFileAgain) {
    const QStringList lines = {
        QStringLiteral("ジャパン /(n) Japan/"), QStringLiteral("マーケット /(n) market/"),
        QStringLiteral("タワー /(n) tower/"),   QStringLiteral("ホッ /(int) phew/"),
        QStringLiteral("ーム /(n) a piece/"),   QStringLiteral("漢字 [かんじ] /(n) kanji/"),
        QStringLiteral("スーパー /(n) super/"),
    };
    const Words words = expectedWords({u"ジャパン", u"マーケット", u"スーパー", u"タワー"});
    // The same file with ジャパン changed for ジャパニ: the same size.
    QStringList sameSize = lines;
    sameSize[0] = QStringLiteral("ジャパニ /(n) Japan/");
    const Words sameSizeWords = expectedWords({u"ジャパニ", u"マーケット", u"スーパー", u"タワー"});
    const Words longerWords = expectedWords({u"ジャパン", u"マーケット", u"スーパー", u"タワー", u"ガーデン"});

    const auto resize = [](const QString &p, qint64 size) { ASSERT_TRUE(QFile::resize(p, size)); };
    const auto flip = [](const QString &p, qint64 at) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        ASSERT_LT(at, bytes.size());
        bytes[at] = char(bytes[at] ^ 0x01);
        ASSERT_TRUE(f.seek(0));
        f.write(bytes);
    };
    // A change to the index alone, given its size: the file's words stay.
    const auto toIndex = [&](std::function<void(const QString &cache, qint64 size)> change) {
        return [&words, change](const QString &, const QString &cache) {
            change(cache, QFileInfo(cache).size());
            return words;
        };
    };
    const struct {
        const char *fault;
        // Done to the dictionary file at source and the index at cache; returns the words the file now holds.
        std::function<Words(const QString &source, const QString &cache)> make;
        bool cacheWritable;
    } cases[] = {
        {"missing", toIndex([](const QString &cache, qint64) { QFile::remove(cache); }), true},
        {"the file changed with its size alone (its time put back)",
         [&](const QString &source, const QString &) {
             writeBytes(source, eucJp(lines) + eucJp({QStringLiteral("ガーデン /(n) garden/")}));
             setModified(source, 1000000000);
             return longerWords;
         },
         true},
        {"the file changed with its time alone",
         [&](const QString &source, const QString &) {
             writeBytes(source, eucJp(sameSize));
             setModified(source, 1000000500);
             return sameSizeWords;
         },
         true},
        {"the file replaced by another of the same size and time, as a package's upgrade may",
         [&](const QString &source, const QString &) {
             const QString next = source + QStringLiteral(".new");
             writeBytes(next, eucJp(sameSize));
             setModified(next, 1000000000);
             EXPECT_EQ(::rename(QFile::encodeName(next).constData(), QFile::encodeName(source).constData()), 0);
             return sameSizeWords;
         },
         true},
        {"a word's character damaged into another katakana (the last word's last character)",
         toIndex([&](const QString &cache, qint64 size) { flip(cache, size - 2 - qint64(words.size())); }), true},
        {"a word's character damaged into no katakana",
         toIndex([&](const QString &cache, qint64 size) { flip(cache, size - 1 - qint64(words.size())); }), true},
        {"a word's length damaged", toIndex([&](const QString &cache, qint64 size) { flip(cache, size - 1); }), true},
        {"the header's count of words damaged", toIndex([&](const QString &cache, qint64) { flip(cache, 12); }), true},
        {"cut short, as a write that never ended",
         toIndex([&](const QString &cache, qint64 size) { resize(cache, size / 2); }), true},
        {"empty", toIndex([&](const QString &cache, qint64) { resize(cache, 0); }), true},
        {"a FIFO in its place", toIndex([](const QString &cache, qint64) {
             QFile::remove(cache);
             EXPECT_EQ(::mkfifo(QFile::encodeName(cache).constData(), 0600), 0);
         }),
         true},
        {"a folder that cannot be made (a file stands where it would)",
         [&](const QString &, const QString &cache) {
             const QString hojinzei = QFileInfo(cache).absolutePath();
             QDir(hojinzei).removeRecursively();
             writeBytes(hojinzei, "a file");
             return words;
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fault);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString source = dir.filePath(QStringLiteral("edict"));
        writeBytes(source, eucJp(lines));
        setModified(source, 1000000000);
        const QString cache = katakanaIndexCachePath(source);
        ASSERT_FALSE(cache.isEmpty());

        expectLoaded(source, false, words);
        expectLoaded(source, true, words);
        const Words now = c.make(source, cache);
        expectLoaded(source, false, now);
        expectLoaded(source, c.cacheWritable, now);
        QDir(QFileInfo(cache).absolutePath()).removeRecursively();
        QFile::remove(QFileInfo(cache).absolutePath());
    }
}

// Only a regular file is read: a FIFO, which would wait for a writer that never comes, a device and a folder are
// not, and no dictionary is read from them.
TEST_F(KatakanaIndexCache, OnlyARegularFileIsRead) {
    const QString fifo = path("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &p : {fifo, QStringLiteral("/dev/zero"), path("")}) {
        SCOPED_TRACE(p.toStdString());
        // On a thread of its own, left behind where it never ends.
        std::promise<bool> read;
        std::future<bool> result = read.get_future();
        std::thread([p, read = std::move(read)]() mutable {
            read.set_value(loadKatakanaIndex(p).index.has_value());
        }).detach();
        if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the read waited";
            continue;
        }
        EXPECT_FALSE(result.get());
    }
}

// The peak of the process's resident memory since reset, in bytes; -1 where it cannot be reset.
qint64 residentPeakSinceReset(bool reset) {
    if (reset) {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
        clear.close();
        if (!clear)
            return -1;
    }
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line; !(line = status.readLine()).isEmpty();)
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong() * 1024;
    return -1;
}

// A damaged file costs no more than the real one: a line of 20 MB is read a piece at a time and skipped after its
// headword, and a headword longer than any word is no word, whatever its length. A line that is not EUC-JP costs
// only itself. The words on the other lines are read.
TEST_F(KatakanaIndexCache, ADamagedFileCostsNoMoreThanAGoodOne) {
    const QByteArray good = eucJp({QStringLiteral("ジャパン /(n) Japan/"), QStringLiteral("マーケット /(n) market/")});
    const QString longest = QString(qsizetype(longestKatakanaWord), u'ア');
    const auto katakana = [](qsizetype n) { return QString(n, u'カ').toStdU16String(); };
    const struct {
        const char *file;
        QByteArray lines;
        Words words;
    } cases[] = {
        {"a headword as long as the longest word", eucJp({longest + QStringLiteral(" /(n) long/")}) + good,
         expectedWords({u"ジャパン", u"マーケット", longest.toStdU16String().c_str()})},
        {"a headword one character longer", eucJp({longest + QStringLiteral("ア /(n) long/")}) + good,
         expectedWords({u"ジャパン", u"マーケット"})},
        {"a headword of 100,000 characters, and another of 100,000 bytes after a word",
         eucJp({QString::fromStdU16String(katakana(100000)) + QStringLiteral(" /(n) long/"),
                QStringLiteral("ガーデン") + QString::fromStdU16String(katakana(50000)) + QStringLiteral(" /x/")}) +
             good,
         expectedWords({u"ジャパン", u"マーケット"})},
        {"a katakana lead byte with no katakana after it, between words",
         good + QByteArray("\xA5\x20 /x/\n\xA5\n") + eucJp({QStringLiteral("ガーデン /x/")}),
         expectedWords({u"ジャパン", u"マーケット", u"ガーデン"})},
        {"no line end at the end", good + eucJp({QStringLiteral("ガーデン /x/")}).chopped(1),
         expectedWords({u"ジャパン", u"マーケット", u"ガーデン"})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString p = dir.filePath(QStringLiteral("edict"));
        writeBytes(p, c.lines);
        expectLoaded(p, false, c.words);
    }

    // One line of 20 MB, written a piece at a time, before the words.
    const QString p = path("edict-long-line");
    {
        QFile file(p);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray piece(1024 * 1024, 'x');
        for (int k = 0; k < 20; ++k)
            ASSERT_EQ(file.write(piece), piece.size());
        file.write("\n" + good);
    }
    const qint64 before = residentPeakSinceReset(true);
    const KatakanaIndexLoad load = loadKatakanaIndex(p);
    const qint64 peak = residentPeakSinceReset(false);
    ASSERT_TRUE(load.index);
    EXPECT_TRUE(wordsOf(*load.index) == expectedWords({u"ジャパン", u"マーケット"}));
    if (before >= 0 && peak >= 0) {
        EXPECT_LT(peak - before, 8 * 1024 * 1024);
    }
}

// A temporary that a killed write left beside the index goes when the index is next written, once it is old enough to
// be nobody's; one being written now by another process stays.
TEST_F(KatakanaIndexCache, AWriteKilledHalfWayLeavesNothingBehindForLong) {
    const QString source = path("edict");
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(eucJp({QStringLiteral("ジャパン /(n) Japan/"), QStringLiteral("マーケット /(n) market/")}));
    }
    const QString cache = katakanaIndexCachePath(source);
    ASSERT_FALSE(cache.isEmpty());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(cache).absolutePath()));
    const QString killed = cache + QStringLiteral(".a1b2c3"), writing = cache + QStringLiteral(".d4e5f6");
    for (const QString &t : {killed, writing}) {
        QFile f(t);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half");
    }
    setModified(killed, 1000000000);
    expectLoaded(source, false, expectedWords({u"ジャパン", u"マーケット"}));
    EXPECT_FALSE(QFile::exists(killed));
    EXPECT_TRUE(QFile::exists(writing));
    EXPECT_TRUE(QFile::exists(cache));
}

} // namespace

} // namespace hz::test
