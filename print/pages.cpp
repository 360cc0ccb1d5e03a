/*
 * Holds the fixed table of printed pages in the print window's order, lookups over it by caption
 * and by picture number, and printPage, which runs one page as one print job. An entry with
 * picture 0 is drawn entirely by its draw function; any other has its form image scaled into
 * pictureWidth × pictureHeight millimetres first. printPage opens the job, sets millimetre scale,
 * paints the image, draws, sets every offset back to 0 and ends the document, then notes any
 * shortened texts and blanks. On hz::Error it aborts any opened job, resets the offsets and
 * rethrows.
 */
#include "print/pages.h"

#include "core/errors.h"
#include "print/page_images.h"
#include "print/print_failures.h"

#include <iterator>

namespace hz {

namespace {

constexpr double formWidth = 200;
constexpr double formHeight = 288;

// Picture numbers 1-8 each appear exactly once here, so pageSpecForPicture has one answer for each
// of them; entries with picture 0 keep width and height at 0, which printPage never reads for
// them.
constexpr PageSpec specs[] = {
    {u"別表一", 1, 7, formWidth, formHeight, Schedule1Page},
    {u"別表二", 2, 0, 0, 0, Schedule2Page},
    {u"別表四", 3, 0, 0, 0, Schedule4Page},
    {u"別五（一）", 4, 0, 0, 0, Schedule5_1Page},
    {u"別五（二）", 5, 0, 0, 0, Schedule5_2Page},
    {u"別表六", 6, 0, 0, 0, Schedule6Page},
    {u"別表七", 7, 0, 0, 0, Schedule7Page},
    {u"別表十五", 8, 0, 0, 0, Schedule15Page},
    {u"法人県民税", 9, 2, formWidth, formHeight, PrefecturalReturnPage},
    {u"県税の欠損金", 10, 3, formWidth, formHeight, PrefecturalLossPage},
    {u"利子割控除", 11, 4, formWidth, formHeight, InterestLevyCreditPage},
    {u"利子の都道府県", 12, 1, formWidth, formHeight, InterestLevyByPrefecturePage, interestLevyByPrefectureName},
    {u"法人市民税", 13, 6, formWidth, formHeight, MunicipalReturnPage},
    {u"市民税入力用", 14, 5, formWidth, formHeight, MunicipalInputCopyPage},
    {u"税務署用紙・別表一", 0, 0, 0, 0, Schedule1OfficeSheetPage},
    // The authority form is laid out on the whole sheet.
    {u"税務代理権限書", 0, 8, 210, 297, TaxAgencyAuthorityPage},
    {u"別表十一", 0, 0, 0, 0, Schedule11BlankPage},
};

} // namespace

std::span<const PageSpec> pageSpecs() { return specs; }

// Captions are all distinct, so the first match is the only one; the pointer is into the static
// table and stays valid for the whole run.
const PageSpec *pageSpec(QStringView caption) {
    for (const PageSpec &s : specs)
        if (QStringView(s.caption) == caption)
            return &s;
    return nullptr;
}

QString pageName(const PageSpec &entry, const PrintData &data) {
    // Only the interest-levy-by-prefecture entry supplies a name function, so every other page is
    // named by its caption.
    return entry.name ? entry.name(data) : QString::fromUtf16(entry.caption);
}

const PageSpec *pageSpecForPicture(int picture) {
    for (const PageSpec &s : specs)
        if (s.picture == picture)
            return &s;
    return nullptr;
}

void printPage(const PageSpec &entry, PrintData &data, PageState &state) {
    const QString name = pageName(entry, data);
    std::unique_ptr<Printer> job;
    try {
        // Opened inside the try so that a job that fails to open still gets its offsets reset; job
        // is then null and nothing is aborted.
        job = openPrintJob(name);
        Page page(*job, data, state);
        job->setScaleModeMm();
        if (entry.picture != 0)
            page.paintPicture(pageImage(entry.picture), entry.pictureWidth, entry.pictureHeight);
        entry.draw(page);
        state.resetOffsets();
        job->endDoc();
        // Noted only after endDoc, so a page that threw is reported as failed, not as shortened.
        for (const QString &text : page.shortenedTexts())
            noteShortenedText(name, text);
        for (const QString &what : page.leftBlank())
            noteLeftBlank(name, what);
    } catch (const Error &) {
        if (job)
            job->abort();
        state.resetOffsets();
        throw;
    }
}

} // namespace hz
