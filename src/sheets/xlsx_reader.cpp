/*
 * Finds the active sheet by following the package's relationships, from the root to the workbook
 * part and from there to the sheet and the shared strings. The constructor does this and loads the
 * strings, but leaves the rows unread. Each pass over the rows opens the sheet part again and
 * streams it through scanSheetXml, so damage among the rows shows while reading, not on opening. A
 * finished pass leaves its row count for lastRow(), which otherwise makes a pass of its own.
 */
#include "sheets/xlsx_reader.h"

#include "sheets/shared_strings.h"
#include "sheets/sheet_xml.h"
#include "sheets/xlsx_escapes.h"
#include "sheets/zip_archive.h"

#include <QHash>
#include <QXmlStreamReader>
#include <charconv>
#include <system_error>
#include <vector>

namespace bexil::sheets {
namespace {

// All that is inflated from one workbook, the sheet counted for each of its two passes.
constexpr qint64 kMaxWorkbookBytes = qint64(4) << 30;
// The sheet and the shared strings are read as they inflate (the strings kept compact,
// mostly on disk); neither may be larger than this.
constexpr qint64 kMaxStreamedPartBytes = qint64(2) << 30;
// The workbook part and the relationships, read whole: a few kilobytes in any real workbook.
constexpr qsizetype kMaxSmallPartBytes = qsizetype(4) << 20;

// The target is kept as written in the file, to be resolved against the part that owns the
// relationship.
struct Relationship {
    QString type;
    QString target;
};

// A part name relative to the folder of `base` ("xl/workbook.xml"), "/"-rooted names as they are.
QString resolvePart(const QString& base, const QString& target)
{
    // With base "xl/workbook.xml", "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml" and
    // "../a.xml" gives "a.xml". The result has no leading slash, even for a rooted target.
    QStringList parts;
    if (!target.startsWith('/'))
        parts = base.section('/', 0, -2, QString::SectionSkipEmpty).split('/', Qt::SkipEmptyParts);
    for (const QString& segment : target.split('/', Qt::SkipEmptyParts)) {
        if (segment == "..") {
            // A ".." above the root is dropped.
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (segment != ".") {
            parts.append(segment);
        }
    }
    return parts.join('/');
}

QString relsPartOf(const QString& part)
{
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; an empty name gives "_rels/.rels", the
    // relationships of the package itself.
    const QString folder = part.section('/', 0, -2);
    const QString name = part.section('/', -1);
    return (folder.isEmpty() ? QString() : folder + "/") + "_rels/" + name + ".rels";
}

// The value of an attribute in any namespace, by local name ("id" for r:id).
QStringView attribute(const QXmlStreamAttributes& attributes, QStringView localName)
{
    // The prefix is the file's own choice, so only the local name is compared. The view returned
    // points into the attributes and must be copied before they go.
    for (const QXmlStreamAttribute& a : attributes) {
        if (a.name() == localName)
            return a.value();
    }
    return {};
}

class XlsxReader : public WorkbookReader {
public:
    XlsxReader(const QString& path, const ReadPause& pause) : path_(path), zip_(path, kMaxWorkbookBytes, pause)
    {
        const QString workbookPart = officeDocumentPart();
        const QHash<QString, Relationship> rels = relationships(workbookPart);
        // Also fills names_ and active_, which the checks below rely on.
        const QStringList sheetIds = readWorkbook(workbookPart);
        if (sheetIds.isEmpty())
            fail(QStringLiteral("工作簿没有工作表"));
        if (active_ < 0 || active_ >= sheetIds.size())
            fail(QStringLiteral("活动工作表不存在"));
        // One table of shared strings, read once, however many relationships name one.
        for (const Relationship& r : rels) {
            // The start of a type URI differs between the transitional and strict forms of the
            // format, so only its end is compared.
            if (r.type.endsWith(QLatin1String("/sharedStrings"))) {
                const QString part = resolvePart(workbookPart, r.target);
                sharedStrings_ = readSharedStrings(zip_.open(part, kMaxStreamedPartBytes), path_);
                break;
            }
        }
        // Only the active sheet's id is looked up; a dangling id of another sheet does not stop
        // the opening.
        const auto sheet = rels.constFind(sheetIds[active_]);
        if (sheet == rels.constEnd())
            fail(QStringLiteral("活动工作表不存在"));
        sheetPart_ = resolvePart(workbookPart, sheet->target);
    }

    QStringList sheetNames() const override { return names_; }
    int activeSheet() const override { return active_; }
    int expectedLastRow() const override
    {
        // The claim is not checked against the rows; without a usable one the rows are counted.
        const int claimed = sheetDimensionLastRow(sheetSource(), path_);
        return claimed > 0 ? claimed : lastRow();
    }

    // Known once the rows were read; otherwise a pass over the sheet of its own, counting only.
    int lastRow() const override
    {
        if (!lastRow_)
            lastRow_ = scanSheetXml(sheetSource(), path_, [](SheetXmlCell&) {});
        return *lastRow_;
    }

    void readRows(const RowHandler& onRow, int lastColumn) const override
    {
        SheetRow row;
        // Where each column's cell is in the row: a cell given twice replaces the first.
        std::vector<int> place(size_t(std::min(lastColumn, kMaxXlsxColumns)) + 1, -1);
        const int last = scanSheetXml(sheetSource(), path_, [&](SheetXmlCell& c) {
            // A new row number is the only sign that the row before is complete, so that one is
            // handed on here.
            if (c.row != row.number) {
                // Rows are handed on as they stream by, so an earlier one can no longer be slotted
                // in: row 5 after row 7 is refused.
                if (c.row < row.number)
                    fail(QStringLiteral("工作表 XML 无效: 行的顺序不对 (第 %1 行在第 %2 行之后)")
                             .arg(c.row)
                             .arg(row.number));
                if (!row.cells.empty())
                    onRow(row);
                // Resets only the slots this row used, sparing a sweep over up to 16,384 columns
                // for each row.
                for (const SheetRow::Cell& kept : row.cells)
                    place[size_t(kept.column)] = -1;
                row.cells.clear();
                row.number = c.row;
            }
            // Leaves before the value is built, so cells out of range cost no shared string
            // lookup.
            if (c.column > lastColumn)
                return;
            CellValue value = cellValue(c);
            int& at = place[size_t(c.column)];
            // An empty value replaces too: a cell given as 1 and then as empty ends up empty.
            if (at >= 0)
                row.cells[size_t(at)].value = std::move(value);
            else if (!value.isEmpty()) {
                at = int(row.cells.size());
                row.cells.push_back({c.column, std::move(value)});
            }
        });
        // No further row follows to push out the last one.
        if (!row.cells.empty())
            onRow(row);
        // Set only after a whole pass; if the scan or onRow throws, the earlier value stays.
        lastRow_ = last;
    }

private:
    [[noreturn]] void fail(const QString& problem) const { throw WorkbookError::format(path_, problem); }

    QByteArray part(const QString& name) const { return zip_.read(name, kMaxSmallPartBytes); }

    // Each call gives a source that starts again at the beginning of the sheet.
    XmlSource sheetSource() const { return zip_.open(sheetPart_, kMaxStreamedPartBytes); }

    void checkXml(const QXmlStreamReader& xml, const QString& name) const
    {
        // The reader also reports its end on an error, so the loops stop quietly and have to be
        // followed by this check.
        if (xml.hasError())
            fail(QStringLiteral("%1 无效: %2").arg(name, xml.errorString()));
    }

    QHash<QString, Relationship> relationships(const QString& ofPart) const
    {
        QHash<QString, Relationship> rels;
        const QString name = relsPartOf(ofPart);
        // A part without a relationships file simply has none; that is not an error.
        if (!zip_.contains(name))
            return rels;
        QXmlStreamReader xml(part(name));
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship") {
                const QXmlStreamAttributes a = xml.attributes();
                rels.insert(a.value("Id").toString(), {a.value("Type").toString(), a.value("Target").toString()});
            }
        }
        checkXml(xml, name);
        return rels;
    }

    QString officeDocumentPart() const
    {
        for (const Relationship& r : relationships(QString()))
            if (r.type.endsWith(QLatin1String("/officeDocument")))
                return resolvePart(QString(), r.target);
        // The usual name, tried when the package names no workbook part.
        return QStringLiteral("xl/workbook.xml");
    }

    // Sheet names in tab order and the active tab; returns the sheets' relationship ids.
    QStringList readWorkbook(const QString& name)
    {
        QStringList ids;
        bool viewSeen = false;
        QXmlStreamReader xml(part(name));
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"sheet") {
                // Names and ids are appended together, so one index serves both lists.
                names_.append(xml.attributes().value("name").toString());
                ids.append(attribute(xml.attributes(), u"id").toString());
            } else if (xml.name() == u"workbookView" && !viewSeen) {
                viewSeen = true;
                const QStringView tab = xml.attributes().value("activeTab");
                bool ok = true;
                // A missing activeTab means the first sheet. An unreadable one becomes -1, which
                // the constructor refuses.
                active_ = tab.isEmpty() ? 0 : tab.toInt(&ok);
                if (!ok)
                    active_ = -1;
            }
        }
        checkXml(xml, name);
        return ids;
    }

    static double number(QByteArrayView v, bool& ok)
    {
        v = v.trimmed();
        double n = 0;
        // from_chars ignores the locale, and the whole text must be used up: "1e3" is 1000,
        // "12abc" is no number.
        const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), n);
        ok = error == std::errc() && end == v.data() + v.size() && !v.isEmpty();
        return n;
    }

    CellValue cellValue(const SheetXmlCell& c) const
    {
        const QByteArrayView type = c.type;
        if (type == "s") {
            bool ok = false;
            const double index = number(c.value, ok);
            // The range is checked before the index is converted to an integer. With three
            // strings, "2" passes while "3" and "1.5" fail.
            if (!ok || index < 0 || index >= sharedStrings_.size() || index != qsizetype(index))
                fail(QStringLiteral("共享字符串索引无效: %1").arg(QString::fromUtf8(c.value)));
            // The strings may lie on disk, so fetching one can fail; callers expect a
            // WorkbookError.
            try {
                return CellValue(sharedStrings_.at(qsizetype(index)));
            } catch (const std::system_error& e) {
                throw WorkbookError::system(e.code().value(), QStringLiteral("无法读取"), path_);
            }
        }
        if (type == "inlineStr")
            return text(c, decodeXlsxEscapes(c.inlineText.isNull() ? QString::fromUtf8(c.value) : c.inlineText));
        if (type == "b")
            return CellValue(c.value.trimmed() == "1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        if (type == "str")
            return text(c, decodeXlsxEscapes(QString::fromUtf8(c.value)));
        // Error values and ISO dates stay the text they are in the file.
        if (type == "e" || type == "d")
            return text(c, QString::fromUtf8(c.value));
        // A cell that has only a format carries no value.
        if (c.value.isEmpty())
            return {};
        bool ok = false;
        const double n = number(c.value, ok);
        // What does not parse as a number is kept as text instead of being lost.
        return ok ? CellValue(n) : text(c, QString::fromUtf8(c.value));
    }

    CellValue text(const SheetXmlCell& c, const QString& value) const
    {
        // Measures the text after decoding, where "_x000D_" is a single character.
        if (cellTextTooLong(value))
            fail(cellTooLong(c.row, c.column));
        return CellValue(value);
    }

    QString path_;
    // Mutable because the const methods open parts from it for each pass.
    mutable ZipArchive zip_;
    QStringList names_;
    int active_ = 0;
    SharedStringStore sharedStrings_;
    QString sheetPart_;
    // Optional because 0 is a valid count; unset means that no pass has finished yet.
    mutable std::optional<int> lastRow_;
};

}  // namespace

std::unique_ptr<WorkbookReader> openXlsxWorkbook(const QString& path, const ReadPause& pause)
{
    return std::make_unique<XlsxReader>(path, pause);
}

}  // namespace bexil::sheets
