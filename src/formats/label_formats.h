#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace bexil::formats {

// The label formats: every list, table and count of formats derives from kLabelFormats.
// Widget-free and header-only, so that the main window fills its format list from it.

// Controls Label1 to Label13 of a template's detail.
inline constexpr int kTemplateControlCount = 13;

// A control as designed (twips).
struct ControlDesign {
    int left, top, width, height;
    double fontSize;  // 0: the report font (Label12)
};

// A template as designed: report width and detail height (twips), Label1 to Label13,
// and where its barcode of 货号 goes once it is turned on (hidden as designed): a box
// that holds a 10-character Code 128 with its quiet zones at 203 dpi, clear of the fields
// where a new deployment puts them (kSeededMoves).
struct TemplateDesign {
    const char* name;
    int width;
    int detailHeight;
    std::array<ControlDesign, kTemplateControlCount> controls;
    ControlDesign barcode;
};

// A format: its text in the format list (also the key of its layout settings), its label's
// size in millimetres and its template.
struct LabelFormat {
    const char* name;
    double widthMm;
    double heightMm;
    TemplateDesign design;
};

// bq1 and bq2 share their controls.
inline constexpr std::array<ControlDesign, kTemplateControlCount> kTallControls = {{
    {570, 195, 1875, 390, 9},
    {570, 765, 1875, 390, 9},
    {570, 1305, 1875, 585, 9},
    {585, 1875, 1875, 390, 9},
    {570, 2460, 1875, 390, 9},
    {570, 3015, 1875, 390, 9},
    {0, 3600, 1290, 495, 24},
    {150, 4170, 1875, 390, 9},
    {75, 5235, 495, 390, 9},
    {855, 5250, 525, 390, 9},
    {1710, 5265, 525, 390, 9},
    {1290, 3600, 555, 225, 0},
    {1335, 3615, 600, 480, 24},
}};

// The formats at their list positions; format i uses template i.
inline constexpr auto kLabelFormats = std::to_array<LabelFormat>({
    {"标签1-45*109", 45, 109, {"bq1", 2550, 6135, kTallControls, {75, 4560, 2400, 660, 0}}},
    {"标签2-47*110", 47, 110, {"bq2", 2625, 6135, kTallControls, {75, 4560, 2400, 660, 0}}},
    {"标签3-79*59",
     79,
     59,
     {"bq3",
      4515,
      3345,
      {{{795, 180, 1875, 390, 9},
        {105, 810, 1875, 390, 9},
        {2220, 780, 1875, 600, 9},
        {285, 1620, 1080, 390, 9},
        {1590, 1635, 990, 390, 9},
        {3015, 1650, 1005, 390, 9},
        {960, 2235, 1290, 495, 24},
        {45, 2265, 795, 390, 9},
        {780, 2820, 495, 390, 9},
        {1560, 2835, 525, 390, 9},
        {2415, 2850, 525, 390, 9},
        {2250, 2235, 555, 225, 0},
        {2295, 2250, 600, 480, 24}}},
      {2040, 120, 2400, 630, 0}}},
    {"标签4-60*45",
     60,
     45,
     {"bq4",
      3390,
      2565,
      {{{60, 60, 1875, 390, 9},
        {60, 540, 1215, 390, 9},
        {1350, 540, 1815, 405, 9},
        {45, 990, 1080, 390, 9},
        {1185, 990, 990, 390, 9},
        {2250, 1005, 1005, 390, 9},
        {1065, 1440, 1290, 495, 24},
        {105, 1500, 795, 390, 9},
        {840, 2055, 495, 390, 9},
        {1620, 2070, 525, 390, 9},
        {2475, 2085, 525, 390, 9},
        {2310, 1470, 555, 225, 0},
        {2400, 1455, 600, 480, 24}}},
      {495, 285, 2400, 500, 0}}},
    {"标签5-80*55",
     80,
     55,
     {"bq5",
      4515,
      3120,
      {{{795, 105, 1875, 390, 9},
        {120, 660, 1875, 390, 9},
        {2250, 660, 1875, 600, 9},
        {285, 1335, 1080, 390, 9},
        {1590, 1350, 990, 390, 9},
        {3015, 1365, 1005, 390, 9},
        {1005, 1860, 1290, 495, 24},
        {90, 1890, 795, 390, 9},
        {825, 2445, 495, 390, 9},
        {1605, 2460, 525, 390, 9},
        {2460, 2475, 525, 390, 9},
        {2295, 1860, 555, 225, 0},
        {2340, 1875, 600, 480, 24}}},
      {2040, 105, 2400, 540, 0}}},
});

inline constexpr int kLabelFormatCount = int(kLabelFormats.size());

// The format whose template serves when none is chosen (-1) or an index is past the list.
inline constexpr int kDefaultFormat = 4;
static_assert(kDefaultFormat >= 0 && kDefaultFormat < kLabelFormatCount);

// Where a new deployment puts a field other than its template does, to leave the barcode
// box clear: in formats 3 and 5 货号 moves left, under the fields' left edge; format 4
// stacks 货号, the barcode, then the next two rows, moved down to the price.
struct SeededMove {
    int listIndex;
    int control;  // Label1 to Label6
    int left, top;
};
inline constexpr SeededMove kSeededMoves[] = {
    {2, 1, 105, 180},   {3, 2, 60, 800},    {3, 3, 1350, 800}, {3, 4, 45, 1185},
    {3, 5, 1185, 1185}, {3, 6, 2250, 1185}, {4, 1, 120, 105},
};

// The template for a list index: every format its own; kDefaultFormat's for any value
// outside the list (none chosen: -1).
constexpr int templateIndexFor(int listIndex)
{
    return listIndex >= 0 && listIndex < kLabelFormatCount ? listIndex : kDefaultFormat;
}

// The format names at their list positions.
inline const QStringList& formatNames()
{
    static const QStringList names = [] {
        QStringList out;
        for (const LabelFormat& f : kLabelFormats)
            out << QString::fromUtf8(f.name);
        return out;
    }();
    return names;
}

}  // namespace bexil::formats
