#include "sheets/xlsx_reader.h"

#include "sheets/sheet_cells.h"
#include "sheets/sheet_xml.h"
#include "sheets/zip_archive.h"

#include <QHash>
#include <QXmlStreamReader>

namespace bexil::sheets {
namespace {

// No part of a workbook we read may inflate to more than this.
constexpr qsizetype kMaxPartBytes = qsizetype(256) << 20;

struct Relationship {
    QString type;
    QString target;
};

// A part name relative to the folder of `base` ("xl/workbook.xml"), "/"-rooted names as they are.
QString resolvePart(const QString& base, const QString& target)
{
    QStringList parts;
    if (!target.startsWith('/'))
        parts = base.section('/', 0, -2, QString::SectionSkipEmpty).split('/', Qt::SkipEmptyParts);
    for (const QString& segment : target.split('/', Qt::SkipEmptyParts)) {
        if (segment == "..") {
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
    const QString folder = part.section('/', 0, -2);
    const QString name = part.section('/', -1);
    return (folder.isEmpty() ? QString() : folder + "/") + "_rels/" + name + ".rels";
}

// The value of an attribute in any namespace, by local name ("id" for r:id).
QStringView attribute(const QXmlStreamAttributes& attributes, QStringView localName)
{
    for (const QXmlStreamAttribute& a : attributes) {
        if (a.name() == localName)
            return a.value();
    }
    return {};
}

class XlsxReader : public WorkbookReader {
public:
    explicit XlsxReader(const QString& path) : path_(path), zip_(path)
    {
        const QString workbookPart = officeDocumentPart();
        const QHash<QString, Relationship> rels = relationships(workbookPart);
        const QStringList sheetIds = readWorkbook(workbookPart);
        if (sheetIds.isEmpty())
            fail(QStringLiteral("工作簿没有工作表"));
        if (active_ < 0 || active_ >= sheetIds.size())
            fail(QStringLiteral("活动工作表不存在"));
        for (const Relationship& r : rels) {
            if (r.type.endsWith(QLatin1String("/sharedStrings")))
                readSharedStrings(resolvePart(workbookPart, r.target));
        }
        const auto sheet = rels.constFind(sheetIds[active_]);
        if (sheet == rels.constEnd())
            fail(QStringLiteral("活动工作表不存在"));
        readSheet(resolvePart(workbookPart, sheet->target));
    }

    QStringList sheetNames() const override { return names_; }
    int activeSheet() const override { return active_; }
    int lastRow() const override { return lastRow_; }

    void readRows(const RowHandler& onRow) const override { cells_.forEachRow(onRow); }

private:
    [[noreturn]] void fail(const QString& problem) const { throw WorkbookError::format(path_, problem); }

    QByteArray part(const QString& name) const { return zip_.read(name, kMaxPartBytes); }

    void checkXml(const QXmlStreamReader& xml, const QString& name) const
    {
        if (xml.hasError())
            fail(QStringLiteral("%1 无效: %2").arg(name, xml.errorString()));
    }

    QHash<QString, Relationship> relationships(const QString& ofPart) const
    {
        QHash<QString, Relationship> rels;
        const QString name = relsPartOf(ofPart);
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
                names_.append(xml.attributes().value("name").toString());
                ids.append(attribute(xml.attributes(), u"id").toString());
            } else if (xml.name() == u"workbookView" && !viewSeen) {
                viewSeen = true;
                const QStringView tab = xml.attributes().value("activeTab");
                bool ok = true;
                active_ = tab.isEmpty() ? 0 : tab.toInt(&ok);
                if (!ok)
                    active_ = -1;
            }
        }
        checkXml(xml, name);
        return ids;
    }

    // The text of the <t> elements inside the current element (a rich text's runs
    // joined), leaving out phonetic hints.
    static QString textRuns(QXmlStreamReader& xml)
    {
        QString text;
        int depth = 1;
        bool phonetic = false;
        while (depth > 0 && !xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                if (xml.name() == u"rPh")
                    phonetic = true;
                else if (xml.name() == u"t" && !phonetic) {
                    text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    --depth;
                }
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                if (xml.name() == u"rPh")
                    phonetic = false;
                break;
            default:
                break;
            }
        }
        return text;
    }

    void readSharedStrings(const QString& name)
    {
        QXmlStreamReader xml(part(name));
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
                sharedStrings_.append(textRuns(xml));
        }
        checkXml(xml, name);
    }

    CellValue cellValue(QByteArrayView type, const QString& v, const QString& inlineText) const
    {
        if (type == "s") {
            bool ok = false;
            const int index = v.toInt(&ok);
            if (!ok || index < 0 || index >= sharedStrings_.size())
                fail(QStringLiteral("共享字符串索引无效: %1").arg(v));
            return CellValue(sharedStrings_[index]);
        }
        if (type == "inlineStr")
            return CellValue(inlineText.isNull() ? v : inlineText);
        if (type == "b")
            return CellValue(v.trimmed() == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        if (type == "str" || type == "e" || type == "d")
            return CellValue(v);
        if (v.isEmpty())
            return {};
        bool ok = false;
        const double number = v.toDouble(&ok);
        return ok ? CellValue(number) : CellValue(v);
    }

    void readSheet(const QString& name)
    {
        lastRow_ = scanSheetXml(part(name), path_, [this](SheetXmlCell& c) {
            cells_.add(c.row, c.column, cellValue(c.type, c.value, c.inlineText));
        });
        cells_.finish();
    }

    QString path_;
    ZipArchive zip_;
    QStringList names_;
    int active_ = 0;
    QStringList sharedStrings_;
    SheetCells cells_;
    int lastRow_ = 0;
};

}  // namespace

std::unique_ptr<WorkbookReader> openXlsxWorkbook(const QString& path) { return std::make_unique<XlsxReader>(path); }

}  // namespace bexil::sheets
