/*
 * Reads what paper a CUPS queue takes into a QueueMediaSet and matches paper sizes against that
 * snapshot. queueMedia does the talking to the server; matchMedia, mediaForPaper and the text
 * functions then work on the set without further requests. Sizes from CUPS are in hundredths of a
 * millimetre, while Paper holds tenths, so mediaForPaper converts before matching. Listed sizes
 * are tried first and the custom range only afterwards.
 */
#include "printers/queue_media.h"

#include <QStringList>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cups/cups.h>
#include <memory>

#include "data/numbers.h"
#include "printers/spooler_connection.h"

namespace bexil::printers {
namespace {

struct DestDeleter {
    // cupsGetNamedDest returns a single allocated destination, which is freed as a list of one.
    void operator()(cups_dest_t* d) const { cupsFreeDests(1, d); }
};
struct InfoDeleter {
    void operator()(cups_dinfo_t* i) const { cupsFreeDestInfo(i); }
};

// How far apart two sizes are: the larger of the two differences.
int sizeDistance(int width, int length, const QueueMedia& m)
{
    // Taking the larger difference means both sides must be close: 6200x2900 against 6195x2910
    // gives 10.
    return std::max(std::abs(m.width - width), std::abs(m.length - length));
}

// The keyword a job names a listed variant by: libcups names variants "<keyword>_borderless"
// (and adds source or type); the queue's own list knows the keyword.
QString keywordOf(const char* variant, int width, int length, const QStringList& supported)
{
    QString name = QString::fromUtf8(variant);
    if (supported.contains(name))
        return name;
    name.remove(QStringLiteral("_borderless"));
    if (supported.contains(name))
        return name;
    // Neither name is known to the queue, so the keyword is found by size. Starting at 51 rules
    // out anything more than 50 off, and the strict comparison keeps the first of equally close
    // keywords.
    QString closest;
    int best = kSameSizeTolerance + 1;
    for (const QString& k : supported) {
        const pwg_media_t* pwg = pwgMediaForPWG(k.toUtf8().constData());
        if (!pwg)
            continue;
        const int d = std::max(std::abs(pwg->width - width), std::abs(pwg->length - length));
        if (d < best) {
            best = d;
            closest = k;
        }
    }
    // With no keyword near enough, the name without "_borderless" is used.
    return closest.isEmpty() ? name : closest;
}

QStringList supportedKeywords(cups_dest_t* dest, cups_dinfo_t* info)
{
    QStringList out;
    // The attribute belongs to info and is not freed here. If it is missing the list stays empty,
    // and keywordOf falls back to the variant's own name.
    if (ipp_attribute_t* media = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, "media"))
        for (int i = 0; i < ippGetCount(media); ++i)
            out << QString::fromUtf8(ippGetString(media, i, nullptr));
    return out;
}

// Each size once per set of margins; the first variant of a keyword (in the queue's
// default order) is its usual one.
void addListed(QueueMediaSet& set, cups_dest_t* dest, cups_dinfo_t* info, unsigned flags, const QStringList& supported)
{
    const int count = cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, dest, info, flags);
    for (int i = 0; i < count; ++i) {
        cups_size_t size;
        if (!cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, dest, info, i, flags, &size))
            continue;
        // The margins are given in the member order of PaperMargins: left, bottom, right, top.
        QueueMedia m{keywordOf(size.media, size.width, size.length, supported),
                     size.width,
                     size.length,
                     {size.left, size.bottom, size.right, size.top}};
        // A keyword first seen with margins of 300 is the usual variant; the same keyword with
        // margins of 0 is added as not usual, and a second entry with 300 is dropped.
        bool known = false;
        for (const QueueMedia& other : set.listed) {
            if (other.keyword == m.keyword) {
                m.usual = false;
                known = known || other.margins == m.margins;
            }
        }
        if (!known)
            set.listed << m;
    }
}

int smallestSupported(cups_dest_t* dest, cups_dinfo_t* info, const char* option)
{
    ipp_attribute_t* values = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, option);
    if (!values)
        return 0;
    int least = INT_MAX;
    for (int i = 0; i < ippGetCount(values); ++i)
        least = std::min(least, ippGetInteger(values, i));
    // INT_MAX is still there when the attribute held no values; that counts as margin 0, like a
    // missing attribute.
    return least == INT_MAX ? 0 : least;
}

// A range entry of media-size-supported ({x-dimension=1270-20320 y-dimension=1270-127000}).
void addCustomRange(QueueMediaSet& set, cups_dest_t* dest, cups_dinfo_t* info)
{
    ipp_attribute_t* sizes = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, "media-size");
    for (int i = 0; sizes && i < ippGetCount(sizes); ++i) {
        ipp_t* size = ippGetCollection(sizes, i);
        // Fixed sizes hold plain integers here, so the search for a range finds nothing and they
        // are skipped. Both dimensions must be ranges.
        ipp_attribute_t* x = ippFindAttribute(size, "x-dimension", IPP_TAG_RANGE);
        ipp_attribute_t* y = ippFindAttribute(size, "y-dimension", IPP_TAG_RANGE);
        if (!x || !y)
            continue;
        set.customSizes = true;
        // ippGetRange returns the lower bound and stores the upper one: 1270-20320 gives widths
        // from 12.7 to 203.2 mm.
        set.minWidth = ippGetRange(x, 0, &set.maxWidth);
        set.minLength = ippGetRange(y, 0, &set.maxLength);
        set.customMargins = {
            smallestSupported(dest, info, "media-left-margin"), smallestSupported(dest, info, "media-bottom-margin"),
            smallestSupported(dest, info, "media-right-margin"), smallestSupported(dest, info, "media-top-margin")};
        // Only the first range entry is used, as the set has room for one.
        return;
    }
}

// How far the margins reach into the blank edges, summed over the sides.
int overlap(const PaperMargins& m, const PaperMargins& blank)
{
    // Each side is cut off at 0, so spare room on one side cannot make up for a lack on another.
    // Margins of 300 all round against 100 blank give 4 x 200 = 800.
    return std::max(0, m.left - blank.left) + std::max(0, m.bottom - blank.bottom) + std::max(0, m.right - blank.right)
        + std::max(0, m.top - blank.top);
}

// variants must not be empty, since first() is taken when none is marked usual; matchMedia calls
// this only after finding a size within the tolerance.
QueueMedia chooseVariant(const QList<QueueMedia>& variants, const BlankEdges& blank)
{
    const auto usual = std::find_if(variants.begin(), variants.end(), [](const QueueMedia& m) { return m.usual; });
    const QueueMedia& first = usual != variants.end() ? *usual : variants.first();
    const bool differ = std::any_of(variants.begin(), variants.end(),
                                    [&](const QueueMedia& m) { return !(m.margins == first.margins); });
    // blank is called only past this point, so callers pay for measuring the pages only when the
    // answer can change the choice.
    if (!differ || !blank)
        return first;
    const PaperMargins room = blank();
    if (overlap(first.margins, room) == 0)
        return first;
    // The least overlap wins, and the earlier variant on a tie. If the usual one overlaps by 800
    // and a borderless one by 0, the borderless one is taken.
    return *std::min_element(variants.begin(), variants.end(), [&](const QueueMedia& a, const QueueMedia& b) {
        return overlap(a.margins, room) < overlap(b.margins, room);
    });
}

QString millimetres(int hundredths) { return data::formatNumber(hundredths / 100.0); }

}  // namespace

QueueMediaSet queueMedia(const QString& printer)
{
    QueueMediaSet set;
    http_t* http = spooler();
    if (!http)
        return set;
    const std::unique_ptr<cups_dest_t, DestDeleter> dest(cupsGetNamedDest(http, printer.toUtf8().constData(), nullptr));
    if (!dest)
        return set;
    const std::unique_ptr<cups_dinfo_t, InfoDeleter> info(cupsCopyDestInfo(http, dest.get()));
    if (!info)
        return set;
    // Set only once the queue's details are there, so any earlier return leaves found false and
    // the list empty.
    set.found = true;
    const QStringList supported = supportedKeywords(dest.get(), info.get());
    // The default list must come before the borderless one: addListed marks the first variant of a
    // keyword as usual.
    addListed(set, dest.get(), info.get(), CUPS_MEDIA_FLAGS_DEFAULT, supported);
    addListed(set, dest.get(), info.get(), CUPS_MEDIA_FLAGS_BORDERLESS, supported);
    addCustomRange(set, dest.get(), info.get());
    return set;
}

std::optional<QueueMedia> matchMedia(const QueueMediaSet& set, int width, int length, const BlankEdges& blank)
{
    // One past the tolerance stands for "nothing near", which is also the result for an empty
    // list.
    int best = kSameSizeTolerance + 1;
    for (const QueueMedia& m : set.listed)
        best = std::min(best, sizeDistance(width, length, m));
    if (best <= kSameSizeTolerance) {
        QList<QueueMedia> variants;
        // Two keywords may be equally close; the first one found decides, so that variants of
        // different keywords are not mixed.
        for (const QueueMedia& m : set.listed)
            if (sizeDistance(width, length, m) == best && (variants.isEmpty() || m.keyword == variants[0].keyword))
                variants << m;
        return chooseVariant(variants, blank);
    }
    if (set.customSizes && width >= set.minWidth && width <= set.maxWidth && length >= set.minLength
        && length <= set.maxLength) {
        char name[IPP_MAX_NAME];
        // With no name given, the size itself serves as the name: 4500x10900 becomes
        // "custom_45x109mm_45x109mm".
        pwgFormatSizeName(name, sizeof name, "custom", nullptr, width, length, nullptr);
        return QueueMedia{QString::fromUtf8(name), width, length, set.customMargins, true, true};
    }
    return std::nullopt;
}

std::optional<QueueMedia> mediaForPaper(const QueueMediaSet& set, const Paper& paper, const BlankEdges& blank)
{
    if (!paper.isValid())
        return std::nullopt;
    // Tenths to hundredths of a millimetre: 450 becomes 4500.
    return matchMedia(set, paper.width * 10, paper.length * 10, blank);
}

std::optional<PaperMargins> paperMargins(const QString& printer, const Paper& paper, const BlankEdges& blank)
{
    // Asks the server afresh on each call. A queue that cannot be read gives an empty set and so
    // nullopt as well.
    const std::optional<QueueMedia> media = mediaForPaper(queueMedia(printer), paper, blank);
    if (!media)
        return std::nullopt;
    return media->margins;
}

QString queueSizesText(const QueueMediaSet& set)
{
    QStringList sizes;
    for (const QueueMedia& m : set.listed) {
        const QString size = millimetres(m.width) + "x" + millimetres(m.length);
        // Margin variants of one size give the same text and are named once.
        if (!sizes.contains(size))
            sizes << size;
    }
    QString text = sizes.isEmpty() ? QString() : sizes.join(QStringLiteral("、")) + QStringLiteral("毫米");
    // The joining "，或" is put in only when listed sizes precede the range.
    if (set.customSizes)
        text += QStringLiteral("%1宽%2-%3、高%4-%5毫米的任意尺寸")
                    .arg(text.isEmpty() ? QString() : QStringLiteral("，或"), millimetres(set.minWidth),
                         millimetres(set.maxWidth), millimetres(set.minLength), millimetres(set.maxLength));
    return text.isEmpty() ? QStringLiteral("无") : text;
}

QString paperSizeText(const Paper& paper)
{
    // Paper sizes are tenths, so millimetres(), which divides by 100, does not fit here.
    return data::formatNumber(paper.width / 10.0) + "x" + data::formatNumber(paper.length / 10.0)
        + QStringLiteral("毫米");
}

}  // namespace bexil::printers
