/*
 * Reads records for the windows and says each failure in a box, and keeps in a RecordHold what a
 * failed read forbids a window to save. Every read goes through readOrSay, which runs the caller's
 * read, asks the disk only on failure, and sorts the outcome into read, missing or unreadable.
 * RecordHold::load and readTaxRatesOrSay first start the guarded boxes afresh, then read, then
 * hold or release by the result. maySave later weighs that hold, the boxes' user text and
 * refusedRecord before any save.
 */
#include "common/read_or_say.h"

#include "core/errors.h"
#include "core/paths.h"
#include "core/records.h"
#include "platform/controls.h"
#include "platform/services.h"

namespace hz {

namespace {

// A box about the record at windowsPath, unless one about it was shown in the same action already.
void say(const QString &windowsPath, const QString &prompt, const QString &title) {
    actionErrorBox(Error(prompt).aboutRecord(windowsPath), title);
}

// With required false, an absent record gives missing and no box; with it true, the absence is
// said as fileNotFound and counts as unreadable. When failure is given, it receives the error that
// was said, so a hold can repeat its description later.
RecordRead readOrSay(const QString &windowsPath, const QString &title, const std::function<void()> &read, bool required,
                     Error *failure) {
    // The record is read straight away, and the disk asked whether it is there only when the read fails: a
    // chain reads a hundred records, nearly all of them there.
    try {
        read();
        return RecordRead::read;
    } catch (const Error &e) {
        if (!recordExists(windowsPath)) {
            if (!required)
                return RecordRead::missing;
            const Error missing = Error::fileNotFound();
            sayUnreadable(windowsPath, missing, title);
            if (failure)
                *failure = missing;
            return RecordRead::unreadable;
        }
        sayUnreadable(windowsPath, e, title);
        if (failure)
            *failure = e;
        return RecordRead::unreadable;
    }
}

} // namespace

QString unreadableText(const QString &windowsPath, const Error &e) {
    return QStringLiteral("%1 を読み込めません。\n%2").arg(windowsPath, e.description());
}

void sayUnreadable(const QString &windowsPath, const Error &e, const QString &title) {
    // noteUnreadable runs before the box, so the failure is noted even when say shows no second
    // box for the same record in the action.
    noteUnreadable(windowsPath, e);
    say(windowsPath, unreadableText(windowsPath, e), title);
}

RecordRead readRecordOrSay(const QString &windowsPath, const QString &title, const std::function<void()> &read) {
    return readOrSay(windowsPath, title, read, false, nullptr);
}

RecordRead readRequiredRecordOrSay(const QString &windowsPath, const QString &title,
                                   const std::function<void()> &read) {
    return readOrSay(windowsPath, title, read, true, nullptr);
}

const QString RecordHold::everySave = QStringLiteral("*");

RecordHold::RecordHold(std::vector<TextBox *> boxes, Afresh rule) : boxes_(std::move(boxes)), rule_(rule) {}

RecordHold::RecordHold(const Form *window, const TextBox &codeBox, const Frame *panel)
    : window_(window), codeBox_(&codeBox), panel_(panel) {}

// A default-constructed hold has neither window nor boxes, so guarded() is empty and nothing is
// forgotten.
void RecordHold::startAfresh() {
    for (TextBox *box : guarded())
        box->forgetUserText();
}

RecordRead RecordHold::load(const QString &windowsPath, const QString &title, const std::function<void()> &read,
                            bool required) {
    startAfresh();
    Error failure{QString()};
    const RecordRead result = readOrSay(windowsPath, title, read, required, &failure);
    // Only an unreadable result holds, with savedPath_ set to windowsPath. Read and missing both
    // release, since a missing record replaces nothing the user has.
    if (result == RecordRead::unreadable) {
        hold(windowsPath, failure);
    } else {
        release();
    }
    return result;
}

void RecordHold::hold(const QString &windowsPath, const Error &e, const QString &savedPath) {
    path_ = windowsPath;
    description_ = e.description();
    savedPath_ = savedPath.isEmpty() ? windowsPath : savedPath;
}

void RecordHold::release() {
    path_.clear();
    description_.clear();
    savedPath_.clear();
}

void RecordHold::written(const QString &savedPath) {
    if (holds(savedPath))
        release();
}

bool RecordHold::holds(const QString &savedPath) const {
    // Example: after hold("a", e, everySave), holds("b") is true; after hold("a", e), holds("b")
    // is false and holds("a") is true. An empty savedPath matches any hold, so written({})
    // releases whatever is held.
    return !path_.isEmpty() && (savedPath.isEmpty() || savedPath_ == everySave || savedPath == savedPath_);
}

std::vector<TextBox *> RecordHold::guarded() const {
    if (!window_)
        return boxes_;
    // The window's boxes: a panel's are those built inside it.
    std::vector<TextBox *> boxes;
    // The controls are searched on each call, so boxes built after the hold count too. The code
    // box is left out, and with a panel only boxes whose widget lies inside it are kept.
    for (Control *c : window_->controls())
        if (auto *box = dynamic_cast<TextBox *>(c); box && box != codeBox_)
            if (!panel_ || panel_->widget()->isAncestorOf(box->widget()))
                boxes.push_back(box);
    return boxes;
}

// A hold kept with another savedPath, or with everySave, is never released by typing.
bool RecordHold::givenAfresh() const { return savedPath_ == path_ && boxesGiven(); }

bool RecordHold::boxesGiven() const {
    const std::vector<TextBox *> boxes = guarded();
    if (boxes.empty())
        return false;
    int given = 0;
    for (const TextBox *box : boxes)
        if (box->holdsUserText() && !box->text().trimmed().isEmpty())
            ++given;
    // Example: if two of three boxes hold non-blank user text, everyBox gives false and anyBox
    // true. No boxes at all gives false above.
    return rule_ == Afresh::everyBox ? given == int(boxes.size()) : given > 0;
}

namespace {
void sayNotSaved(const QString &windowsPath, const QString &description, const QString &title) {
    say(windowsPath,
        QStringLiteral("%1 を読み込めなかったため、この画面からは保存しません。\n%2").arg(windowsPath, description),
        title);
}
} // namespace

bool RecordHold::maySave(const QString &title, const QString &savedPath) const {
    if (holds(savedPath)) {
        if (givenAfresh())
            return true;
        sayNotSaved(path_, description_, title);
        return false;
    }
    // Another reader could not read the record, which this window read as sound: the window holds nothing of it
    // that the record gave, only what the user gives here.
    const QString saved = savedPath.isEmpty() ? savedPath_ : savedPath;
    if (saved.isEmpty() || saved == everySave)
        return true;
    // With no hold, a record that another reader noted as unreadable still blocks the save until
    // the boxes are given afresh.
    if (const Error *refused = refusedRecord(saved); refused && !boxesGiven()) {
        sayNotSaved(saved, refused->description(), title);
        return false;
    }
    return true;
}

RecordRead readTaxRatesOrSay(TaxRateTable &rates, RecordHold *hold) {
    const QString title = QStringLiteral("税率設定");
    const auto read = [&rates] { rates = readTaxRates(); };
    if (hold)
        hold->startAfresh();
    Error failure{QString()};
    // The table counts as required, so a missing table is said and held like an unreadable one.
    const RecordRead result = readOrSay(dataroot::taxRateFile, title, read, true, &failure);
    // A window that computes from the table saves nothing without it, whatever its boxes hold.
    if (hold && result == RecordRead::unreadable)
        hold->hold(dataroot::taxRateFile, failure, RecordHold::everySave);
    else if (hold)
        hold->release();
    return result;
}

} // namespace hz
