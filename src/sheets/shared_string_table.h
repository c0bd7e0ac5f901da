#pragma once

#include <QHash>
#include <QString>
#include <string>

namespace bexil::sheets {

class ZipWriter;

// The shared strings of a workbook being written: each distinct text once, in the order
// first used. It holds at most kMaxTexts texts of kMaxBytes in all, so that a sheet of
// ever new texts does not fill the memory; past that new texts are written inline.
class SharedStringTable {
public:
    static constexpr qsizetype kMaxTexts = 100'000;
    static constexpr qsizetype kMaxBytes = 8 << 20;

    // The index of `text` (added if new), or -1 when a new text no longer fits.
    qsizetype indexOf(const QString& text);
    // Adds the table as the entry xl/sharedStrings.xml.
    void writeTo(ZipWriter& zip) const;

private:
    QHash<QString, qsizetype> index_;
    std::string items_;  // the <si> elements
    quint64 uses_ = 0;
};

// Appends <t>text</t> for a shared or inline text, keeping leading and trailing spaces.
void appendTextElement(std::string& out, const QString& text);

}  // namespace bexil::sheets
