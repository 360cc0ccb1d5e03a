/*
 * Names the record files of a company code, maps them onto the floppy, checks that they read, and
 * stages their copies and removals for the data window. scheduleFiles, coreFiles, otherRecordFiles
 * and statementFiles give the disk paths, and onFloppy turns each into its drive a: counterpart.
 * requireSoundRecords reads every file present through the table of readings before the caller
 * stages anything, so a bad file stops the action as an Error tied to that record. stageSameFiles
 * then puts the copies and removals into the caller's FileBatch.
 */
#include "maintenance/company_files.h"

#include "common/profile.h"
#include "common/read_or_say.h"
#include "core/errors.h"
#include "core/paths.h"
#include "core/records.h"
#include "maintenance/file_batch.h"
#include "schedules/core/capital.h"
#include "schedules/core/interim.h"
#include "schedules/core/schedule1.h"
#include "schedules/core/schedule2.h"
#include "schedules/core/schedule4.h"
#include "schedules/core/schedule5_1.h"
#include "schedules/more/bad_debt.h"
#include "schedules/more/schedule15.h"
#include "schedules/more/schedule5_2.h"
#include "schedules/more/schedule6.h"
#include "schedules/more/schedule7.h"


namespace hz::company_files {

// The nine schedules in a fixed order. Form10's copy pairs the source and target lists by index,
// so both codes' lists line up entry for entry.
QStringList scheduleFiles(std::int32_t code) {
    return {schedule1Path(code),   schedule2Path(code),   schedule4Path(code),
            schedule5_1Path(code), schedule5_2Path(code), schedule5_2Part2Path(code),
            schedule6Path(code),   schedule7Path(code),   schedule15Path(code)};
}

// The profile comes first, then the nine schedules, ten files in all. Form10's backup progress
// counts in steps of 10, and profileLast moves entry 0 to the end, so both depend on this order.
QStringList coreFiles(std::int32_t code) { return QStringList{profilePath(code)} + scheduleFiles(code); }

// Records a company may lack. Callers pass them as the optional list, so a missing one is skipped
// rather than refused.
QStringList otherRecordFiles(std::int32_t code) {
    return {specialFieldPath(code), schedule5_1CapitalPath(code), interimAmountPath(code), schedule11Path(code),
            schedule11DetailPath(code)};
}

// Thirty-six paths, in the table's order. Source and target lists come from the same table, so
// index i names the same statement for both codes.
QStringList statementFiles(std::int32_t code) {
    // Each statement in its plain form, then the form with "A" in front; two of them also keep a subtotal.
    static const char *const prefixes[] = {"①",    "A①",   "②",  "A②",  "③",    "A③",       "④仮", "A④仮", "④貸",
                                           "A④貸", "⑤",    "A⑤", "⑦",   "A⑦",   "⑧",        "A⑧",  "⑨買",  "A⑨買",
                                           "⑨未",  "A⑨未", "⑩",  "A⑩",  "⑪一",  "A⑪一",     "⑪二", "A⑪二", "⑭",
                                           "A⑭",   "⑮",    "A⑮", "⑯益", "A⑯益", "A⑯益小計", "⑯損", "A⑯損", "A⑯損小計"};
    QStringList files;
    for (const char *prefix : prefixes)
        files << companyPath(dataroot::root + QStringLiteral("\\附属明細\\") + QString::fromUtf8(prefix), code);
    return files;
}

// Keeps everything after the first two characters, the drive prefix, and puts a: in front, so
// "c:\data\x.txt" becomes "a:\data\x.txt". The input must start with a two-character drive prefix.
QString onFloppy(const QString &dataRootPath) { return QStringLiteral("a:") + dataRootPath.mid(2); }

QStringList allOnFloppy(const QStringList &dataRootPaths) {
    QStringList files;
    for (const QString &file : dataRootPaths)
        files << onFloppy(file);
    return files;
}

QStringList floppyFolders() {
    return {onFloppy(dataroot::root), onFloppy(dataroot::profiles), onFloppy(dataroot::schedules)};
}

// Runs read and returns true. An Error whose description matches the past-end-of-file one gives
// false, since the data only stopped early; any other Error is rethrown unchanged.
bool readIfPresent(const std::function<void()> &read) {
    try {
        read();
        return true;
    } catch (const Error &e) {
        if (e.description() != Error::pastEndOfFile().description())
            throw;
        return false;
    }
}

// After the prefix, the representative name is read only if the file still holds data. A file that
// ends after the prefix leaves that field at its default.
CompanyProfileRecord readFullProfile(const QString &windowsPath) {
    CompanyProfileRecord rec;
    RecordReader in(windowsPath);
    readProfilePrefix(in, rec, 19);
    readIfPresent([&] { rec.representativeName = in.string(); });
    return rec;
}

namespace {

// The reading of each record file of a company, as its window reads it. The records the windows read through the
// action's parsed records go through them here too: a restore or a copy puts the same bytes in place, and the
// windows it reloads then find them parsed.
using ReadAt = void (*)(const QString &windowsPath);
// Pairs the path a code gives for one record with the reading that must succeed on that file.
struct RecordReading {
    QString (*path)(std::int32_t code);
    ReadAt read;
};

// Fifteen entries: the profile, the nine schedules and the five other records. That matches the
// files coreFiles and otherRecordFiles list, so each of them has a reading. The readers only prove
// that the file parses, and their results are dropped.
const RecordReading kReadings[] = {
    {[](std::int32_t c) { return profilePath(c); }, [](const QString &at) { readFullProfile(at); }},
    {schedule1Path,
     [](const QString &at) {
         Schedule1Record rec;
         readParsed(at, rec, readSchedule1At);
     }},
    {schedule2Path, [](const QString &at) { readSchedule2At(at); }},
    {[](std::int32_t c) { return schedule4Path(c); }, [](const QString &at) { readSchedule4At(at); }},
    {schedule5_1Path, [](const QString &at) { readSchedule5_1At(at); }},
    {schedule5_2Path, [](const QString &at) { readParsed(at, readSchedule5_2FileAt); }},
    {schedule5_2Part2Path, [](const QString &at) { readParsed(at, readSchedule5_2Part2FileAt); }},
    {schedule6Path, [](const QString &at) { readSchedule6At(at); }},
    {schedule7Path,
     [](const QString &at) {
         Schedule7Items items{};
         readSchedule7At(at, items);
     }},
    {schedule15Path, [](const QString &at) { readSchedule15At(at); }},
    {[](std::int32_t c) { return specialFieldPath(c); },
     [](const QString &at) {
         SpecialFieldRecord rec;
         readSpecialFieldsAnyFormAt(at, rec);
     }},
    {schedule5_1CapitalPath, [](const QString &at) { readSchedule5_1CapitalAt(at); }},
    {interimAmountPath, [](const QString &at) { readParsed(at, readInterimAmountsAt); }},
    {[](std::int32_t c) { return schedule11Path(c); }, [](const QString &at) { readSchedule11At(at); }},
    {[](std::int32_t c) { return schedule11DetailPath(c); }, [](const QString &at) { readSchedule11DetailAt(at); }},
};

} // namespace

// Finds the entry whose path for this code equals file, then reads windowsPath, which may be the
// floppy copy of that file. The first match wins.
void readRecordAt(std::int32_t code, const QString &file, const QString &windowsPath) {
    for (const RecordReading &r : kReadings) {
        if (r.path(code) == file) {
            r.read(windowsPath);
            return;
        }
    }
    // Every file the data window copies has its reading above; one without would be copied unread.
    throw Error::badPath();
}

// Any Error from read is noted and replaced by one whose text names the file and whose record is
// windowsPath. Form10's titleFor uses that record to tell an unreadable file from a missing one.
void readNamingRecord(const QString &windowsPath, const std::function<void()> &read) {
    try {
        read();
    } catch (const Error &e) {
        noteUnreadable(windowsPath, e);
        throw Error(unreadableText(windowsPath, e)).aboutRecord(windowsPath);
    }
}

// The error says why the file is absent. For "a:\x\y", a folder at that path gives badPath, a
// present "a:\x" gives fileNotFound, and otherwise pathNotFound.
void requireFile(const QString &windowsPath) {
    if (fileExists(windowsPath))
        return;
    const QString folder = windowsPath.left(windowsPath.lastIndexOf(u'\\'));
    const Error why = folderExists(windowsPath) ? Error::badPath()
                      : folderExists(folder)    ? Error::fileNotFound()
                                                : Error::pathNotFound();
    throw Error(unreadableText(windowsPath, why)).aboutRecord(windowsPath);
}

// Required files go first, then optional ones. A missing optional file is skipped, while a missing
// required one throws through requireFile. Each present file is read where place puts it, so the
// first unreadable one throws before any staging.
void requireSoundRecords(std::int32_t code, const QStringList &required, const QStringList &optional, Place place) {
    for (const QString &file : required + optional) {
        const QString at = place(file);
        if (!recordExists(at)) {
            if (!optional.contains(file))
                requireFile(at);
            continue;
        }
        readNamingRecord(at, [&] { readRecordAt(code, file, at); });
    }
}

// Pairs from[i] with to[i]. A present source is copied; a missing source stages removal of an
// existing target, unless keptWhereMissing lists it. If both are missing, nothing is staged.
void stageSameFiles(FileBatch &batch, const QStringList &from, const QStringList &to,
                    const QStringList &keptWhereMissing) {
    for (qsizetype i = 0; i < from.size(); ++i) {
        if (fileExists(from[i]))
            batch.stageCopy(from[i], to[i]);
        else if (fileExists(to[i]) && !keptWhereMissing.contains(to[i]))
            batch.stageRemoval(to[i]);
    }
}

// Only the prefix is read, with 10, to get the name. Any Error gives an empty name, so the
// caller's question is still asked for a damaged profile.
QString companyNameIn(const QString &profileWindowsPath) {
    try {
        CompanyProfileRecord rec;
        RecordReader in(profileWindowsPath);
        readProfilePrefix(in, rec, 10);
        return rec.companyName;
    } catch (const Error &) {
        return {};
    }
}

} // namespace hz::company_files
