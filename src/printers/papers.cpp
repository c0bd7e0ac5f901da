/*
 * Builds the paper list of a print queue from the sizes the queue offers and from named presets,
 * and finds papers in it by media, size or name. A preset is a CUPS instance of the queue whose
 * media option holds the size. Sizes arrive from CUPS in hundredths of a millimetre and are kept
 * in tenths, while new presets are given in millimetres. Adding or deleting a preset reads all
 * destinations, changes one and writes the whole set back, returning 0 or a nonzero error code.
 */
#include "printers/papers.h"

#include <QPageSize>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cups/cups.h>

#include "data/numbers.h"
#include "printers/queue_media.h"
#include "printers/spooler_connection.h"

namespace bexil::printers {
namespace {

constexpr int kFirstCustomCode = 257;  // after DMPAPER_USER, as drivers number their own papers
constexpr int kNoSuchForm = 1902;      // ERROR_INVALID_FORM_NAME
constexpr int kInvalidParameter = 87;  // ERROR_INVALID_PARAMETER

// Rounds halves up, for sizes that are not negative: 6204 gives 620 and 6205 gives 621.
int tenths(int hundredths) { return (hundredths + 5) / 10; }

// Standard sizes get their familiar code; the others are numbered in list order.
void assignCodes(QList<Paper>& papers)
{
    int next = kFirstCustomCode;
    for (Paper& p : papers) {
        const QPageSize size(p.sizeMillimetres(), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
        // Only custom papers use up a number: custom, A4, custom become 257, 9, 258. A custom code
        // therefore holds only for the list it was made with.
        p.code = size.id() == QPageSize::Custom ? next++ : size.windowsId();
    }
}

// The name a paper is shown and chosen by: the PPD name of a standard size ("A4"), the
// size of a custom one ("2x1in", "62x29mm").
QString mediaName(const QString& keyword)
{
    static const QRegularExpression custom(R"(^custom_([^_]+)_)");
    // "custom_62x29mm_62x29mm" gives "62x29mm", the part between the first two underscores.
    if (const auto m = custom.match(keyword); m.hasMatch())
        return m.captured(1);
    pwg_media_t* pwg = pwgMediaForPWG(keyword.toUtf8().constData());
    if (pwg && pwg->ppd && *pwg->ppd)
        return QString::fromUtf8(pwg->ppd);
    return keyword;
}

// Each size the queue lists once, by its keyword, whatever margin variants it has.
QList<Paper> ownPapers(const QString& printer)
{
    QList<Paper> papers;
    // paperForMedia() also matches by size, so a keyword within the size tolerance of a paper
    // already taken is dropped too; the first one listed stays. Codes remain 0 until
    // assignCodes().
    for (const QueueMedia& m : queueMedia(printer).listed)
        if (m.usual && !paperForMedia(papers, m.keyword).isValid())
            papers << Paper{mediaName(m.keyword), m.keyword, 0, tenths(m.width), tenths(m.length), false};
    return papers;
}

// "Custom.62x29mm" or a media keyword: the size in tenths of a millimetre.
bool mediaSize(const QString& media, int& width, int& length)
{
    static const QRegularExpression custom(R"(^Custom\.([0-9.]+)x([0-9.]+)(mm|cm|in|pt)?$)");
    const auto m = custom.match(media);
    if (m.hasMatch()) {
        const QString unit = m.captured(3);
        // Tenths of a millimetre per unit: "Custom.2x1in" gives 508 x 254.
        const double perUnit = unit == "cm" ? 100 : unit == "in" ? 254 : unit == "pt" ? 254.0 / 72 : 10;
        width = int(std::lround(m.captured(1).toDouble() * perUnit));
        length = int(std::lround(m.captured(2).toDouble() * perUnit));
        // Digits and points that form no number, such as "1.2.3", convert to 0 and are refused
        // here like a real zero.
        return width > 0 && length > 0;
    }
    // Tries the standard's own keyword first, then a PPD name such as "A4".
    pwg_media_t* pwg = pwgMediaForPWG(media.toUtf8().constData());
    if (!pwg)
        pwg = pwgMediaForPPD(media.toUtf8().constData());
    if (!pwg)
        return false;
    width = tenths(pwg->width);
    length = tenths(pwg->length);
    return true;
}

QList<Paper> presets(const QString& printer)
{
    QList<Paper> papers;
    http_t* http = spooler();
    if (!http)
        return papers;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(http, &dests);
    const QByteArray name = printer.toUtf8();
    for (int i = 0; i < count; ++i) {
        const cups_dest_t& d = dests[i];
        // An entry without an instance is the queue itself, not a preset.
        if (!d.instance || name != d.name)
            continue;
        const char* media = cupsGetOption("media", d.num_options, d.options);
        Paper p{QString::fromUtf8(d.instance), QString::fromUtf8(media ? media : ""), 0, 0, 0, true};
        // A preset with no media option, or one whose size cannot be read, is left out of the
        // list.
        if (media && mediaSize(p.media, p.width, p.length))
            papers << p;
    }
    cupsFreeDests(count, dests);
    return papers;
}

// VB's Str$: a leading space for a number that is not negative, no zero in front of the point.
QString basicNumber(double value)
{
    QString text = data::formatNumber(value);
    // "0.5" becomes " .5" and "-0.5" becomes "-.5".
    if (text.startsWith("0."))
        text.remove(0, 1);
    else if (text.startsWith("-0."))
        text.remove(1, 1);
    return value < 0 ? text : " " + text;
}

}  // namespace

QList<Paper> printerPapers(const QString& printer)
{
    QList<Paper> papers = ownPapers(printer);
    // Presets follow the queue's own papers, so where both fit equally well the lookups return the
    // queue's.
    papers += presets(printer);
    assignCodes(papers);
    return papers;
}

Paper paperForMedia(const QList<Paper>& papers, const QString& media)
{
    // An exact media match anywhere in the list wins before sizes are compared.
    for (const Paper& p : papers)
        if (p.media == media)
            return p;
    int width = 0;
    int length = 0;
    return mediaSize(media, width, length) ? paperOfSize(papers, width, length) : Paper();
}

Paper paperOfSize(const QList<Paper>& papers, int width, int length)
{
    const Paper* closest = nullptr;
    // The tolerance is turned into tenths, and the 1 added lets a paper exactly at the limit pass
    // the strict comparison. The larger of the two deviations counts, and on a tie the earlier
    // paper stays. Width and length are not swapped, so 62 x 29 does not match 29 x 62.
    int best = kSameSizeTolerance / 10 + 1;
    for (const Paper& p : papers) {
        const int d = std::max(std::abs(p.width - width), std::abs(p.length - length));
        if (d < best) {
            best = d;
            closest = &p;
        }
    }
    return closest ? *closest : Paper();
}

Paper paperNamed(const QList<Paper>& papers, const QString& name)
{
    for (const Paper& p : papers)
        if (p.name == name)
            return p;
    return {};
}

int addPaperPreset(const QString& printer, const QString& name, double widthMm, double lengthMm)
{
    // The options file separates names by spaces and instances by "/".
    static const QRegularExpression unusable(R"([\s/])");
    if (printer.isEmpty() || name.isEmpty() || name.contains(unusable) || widthMm <= 0 || lengthMm <= 0)
        return kInvalidParameter;
    http_t* http = spooler();
    // At least 1, since 0 tells the caller it succeeded.
    if (!http)
        return std::max(1, int(cupsLastError()));
    cups_dest_t* dests = nullptr;
    int count = cupsGetDests2(http, &dests);
    const QByteArray base = printer.toUtf8();
    const QByteArray instance = name.toUtf8();
    int result = kInvalidParameter;
    // The queue itself must exist; otherwise nothing is added and the invalid-parameter code is
    // returned.
    if (cupsGetDest(base.constData(), nullptr, count, dests)) {
        count = cupsAddDest(base.constData(), instance.constData(), count, &dests);
        // Adding may move the array, so the entry is looked up afterwards. An existing preset of
        // this name is found again and its media option replaced.
        cups_dest_t* dest = cupsGetDest(base.constData(), instance.constData(), count, dests);
        const QByteArray media =
            "Custom." + data::formatNumber(widthMm).toUtf8() + "x" + data::formatNumber(lengthMm).toUtf8() + "mm";
        dest->num_options = cupsAddOption("media", media.constData(), dest->num_options, &dest->options);
        result = cupsSetDests2(http, count, dests) == 0 ? 0 : std::max(1, int(cupsLastError()));
    }
    cupsFreeDests(count, dests);
    return result;
}

int deletePaperPreset(const QString& printer, const QString& name)
{
    http_t* http = spooler();
    if (!http)
        return std::max(1, int(cupsLastError()));
    cups_dest_t* dests = nullptr;
    int count = cupsGetDests2(http, &dests);
    const QByteArray base = printer.toUtf8();
    const QByteArray instance = name.toUtf8();
    int result = kNoSuchForm;
    // An empty name, or one the queue has no preset for, gives kNoSuchForm and writes nothing.
    if (!name.isEmpty() && cupsGetDest(base.constData(), instance.constData(), count, dests)) {
        count = cupsRemoveDest(base.constData(), instance.constData(), count, &dests);
        result = cupsSetDests2(http, count, dests) == 0 ? 0 : std::max(1, int(cupsLastError()));
    }
    cupsFreeDests(count, dests);
    return result;
}

// The space basicNumber() puts before a number adds to those here: 620 x 290 tenths named
// "62x29mm" reads "62x29mm -   62毫米 X  29毫米".
QString paperListText(const Paper& paper)
{
    return paper.name + " -  " + basicNumber(paper.width / 10.0) + "毫米 X " + basicNumber(paper.length / 10.0)
        + "毫米";
}

}  // namespace bexil::printers
