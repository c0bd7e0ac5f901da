#include <gtest/gtest.h>

#include "printers/queue_media.h"

using namespace bexil::printers;

namespace {

QueueMedia listed(const char* keyword, int width, int length, PaperMargins margins, bool usual = true)
{
    return QueueMedia{keyword, width, length, margins, false, usual};
}

// An office queue's A4 with and without its border, and a custom range of 10-100 mm.
QueueMediaSet officeSet()
{
    QueueMediaSet set;
    set.found = true;
    set.listed = {listed("na_letter_8.5x11in", 21590, 27940, {423, 423, 423, 423}),
                  listed("iso_a4_210x297mm", 20990, 29704, {423, 423, 423, 423}),
                  listed("iso_a4_210x297mm", 20990, 29704, {}, false)};
    set.customSizes = true;
    set.minWidth = set.minLength = 1000;
    set.maxWidth = set.maxLength = 10000;
    set.customMargins = {100, 100, 100, 100};
    return set;
}

}  // namespace

// Sizes within half a millimetre are the same paper; of its variants the usual one,
// unless the pages need smaller margins; sizes the queue does not list come from its
// custom range, and a size outside everything has no media.
TEST(QueueMediaMatch, BySizeVariantAndCustomRange)
{
    const QueueMediaSet set = officeSet();
    struct Case {
        const char* name;
        int width, length;                  // hundredths of a millimetre
        std::optional<PaperMargins> blank;  // none: not asked
        QString keyword;                    // "" when no media
        PaperMargins margins;
        bool custom;
    };
    const QList<Case> cases = {
        {"A4 from millimetres", 21000, 29700, std::nullopt, "iso_a4_210x297mm", {423, 423, 423, 423}, false},
        {"A4, pages blank 5 mm round",
         21000,
         29700,
         PaperMargins{500, 500, 500, 500},
         "iso_a4_210x297mm",
         {423, 423, 423, 423},
         false},
        {"A4, ink at the left edge", 21000, 29700, PaperMargins{0, 500, 500, 500}, "iso_a4_210x297mm", {}, false},
        {"0.5 mm off", 21040, 29660, std::nullopt, "iso_a4_210x297mm", {423, 423, 423, 423}, false},
        {"0.6 mm off: a custom size",
         6060,
         4500,
         std::nullopt,
         "custom_60.6x45mm_60.6x45mm",
         {100, 100, 100, 100},
         true},
        {"a preset label", 4500, 10900, std::nullopt, "", {}, false},
        {"below the range", 900, 2000, std::nullopt, "", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int asked = 0;
        const BlankEdges blank = [&] {
            ++asked;
            return c.blank.value_or(PaperMargins{});
        };
        const std::optional<QueueMedia> m = matchMedia(set, c.width, c.length, c.blank ? blank : BlankEdges());
        ASSERT_EQ(m.has_value(), !c.keyword.isEmpty());
        if (!m)
            continue;
        EXPECT_EQ(m->keyword, c.keyword);
        EXPECT_EQ(m->margins, c.margins);
        EXPECT_EQ(m->custom, c.custom);
        EXPECT_LE(asked, 1);
    }
    // Letter has one variant: the pages are never measured for it.
    int asked = 0;
    matchMedia(set, 21590, 27940, [&] {
        ++asked;
        return PaperMargins{};
    });
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(queueSizesText(set), "215.9x279.4、209.9x297.04毫米，或宽10-100、高10-100毫米的任意尺寸");
}
