/*
 * Reads workbooks with foreign libraries, so that the tests do not check the program's writer with
 * its own reader. FreeXL is called directly, while the other readers are Perl and Python scripts
 * run as child processes. The embedded scripts print one JSON object, which runJson parses;
 * runReader runs a script from the source tree and returns its plain output. A failed embedded
 * script comes back as an "error" entry, whereas runReader records a test failure.
 */
#include "support/independent_readers.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <freexl.h>
#include <gtest/gtest.h>

namespace bexil::test::readback {
namespace {

// Takes the headings from row 0 and adds an entry for a column even when its cell or format is
// missing, so headings and widths stay in step. A workbook that cannot be parsed ends in die,
// whose non-zero exit status runJson turns into an error.
const char* const kParseExcel = R"PERL(
use strict; use warnings; use JSON::PP; use Spreadsheet::ParseExcel;
my $book = Spreadsheet::ParseExcel->new->parse($ARGV[0]) or die "parse failed";
my @sheets;
for my $ws ($book->worksheets()) {
    my ($r0, $r1) = $ws->row_range(); my ($c0, $c1) = $ws->col_range();
    my (@heading, @widths);
    for my $c ($c0 .. $c1) {
        my $cell = $ws->get_cell(0, $c);
        my $f = $cell ? $cell->get_format() : undef;
        push @heading, { bold => ($f && $f->{Font}{Bold}) ? JSON::PP::true : JSON::PP::false,
                         fill => $f ? $f->{Fill} : [], border => $f ? $f->{BdrStyle} : [] };
        push @widths, $ws->{ColWidth}[$c] // 0;
    }
    push @sheets, { name => $ws->get_name(), heading => \@heading, widths => \@widths };
}
print JSON::PP->new->utf8->encode({ sheets => \@sheets });
)PERL";

// rows, types and formats have the same shape, so one row and column index finds a cell's value,
// type and number format. default=str turns dates and times into text, which JSON could not hold
// otherwise.
const char* const kOpenpyxl = R"PY(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for ws in book.worksheets:
    rows = [[c.value for c in row] for row in ws.iter_rows()]
    heading = [{"bold": bool(c.font.b), "fill": [c.fill.fill_type, c.fill.fgColor.rgb],
                "border": [c.border.left.style, c.border.right.style, c.border.top.style, c.border.bottom.style]}
               for c in ws[1]]
    widths = [ws.column_dimensions[openpyxl.utils.get_column_letter(i + 1)].width for i in range(ws.max_column)]
    types = [[c.data_type for c in row] for row in ws.iter_rows()]
    formats = [[c.number_format for c in row] for row in ws.iter_rows()]
    sheets.append({"name": ws.title, "rows": rows, "types": types, "formats": formats, "heading": heading,
                   "widths": widths})
print(json.dumps({"sheets": sheets}, default=str))
)PY";

const char* const kActiveSheet = R"PY(
import json, sys
path = sys.argv[1]
cells = []
if path.endswith('.xlsx'):
    import openpyxl
    book = openpyxl.load_workbook(path, data_only=True)
    sheet = book.active
    for row in sheet.iter_rows():
        for c in row:
            v = c.value
            if v is None and c.data_type == 'str':
                v = ''  # a formula's empty text result
            if v is None:
                continue
            if isinstance(v, bool):
                v = 'TRUE' if v else 'FALSE'
            cells.append([c.row, c.column, v])
    out = {'names': book.sheetnames, 'active': book.index(sheet), 'lastRow': sheet.max_row}
else:
    import xlrd
    try:
        book = xlrd.open_workbook(path, formatting_info=True)
    except Exception as e:
        print(json.dumps({'error': str(e)}))
        sys.exit(0)
    shown = [i for i, s in enumerate(book.sheets()) if s.sheet_visible]
    active = shown[0] if shown else 0
    sheet = book.sheet_by_index(active)
    for r in range(sheet.nrows):
        for c, cell in enumerate(sheet.row(r)):
            if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                continue
            v = cell.value
            if cell.ctype == xlrd.XL_CELL_BOOLEAN:
                v = 'TRUE' if v else 'FALSE'
            elif cell.ctype == xlrd.XL_CELL_ERROR:
                v = xlrd.error_text_from_code[v]
            cells.append([r + 1, c + 1, v])
    out = {'names': book.sheet_names(), 'active': active, 'lastRow': sheet.nrows}
out['cells'] = cells
print(json.dumps(out))
)PY";

// A timeout, a program that does not start and a non-zero exit status all give an object with
// "error". Its text may be empty, so callers should look for the key and not the text. Output that
// is not a JSON object gives an empty object.
QJsonObject runJson(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QJsonObject{{"error", QString::fromUtf8(p.readAllStandardError())}};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

}  // namespace

QJsonObject readWithParseExcel(const QString& path) { return runJson("perl", {"-e", kParseExcel, path}); }

QJsonObject readWithOpenpyxl(const QString& path) { return runJson("/usr/bin/python3", {"-c", kOpenpyxl, path}); }

QJsonObject readActiveSheetIndependently(const QString& path)
{
    // -W ignore keeps Python warnings out of standard error, which runJson would return as the
    // error text.
    return runJson("/usr/bin/python3", {"-W", "ignore", "-c", kActiveSheet, path});
}

// Gives the sheets in workbook order, every cell as text marked with its type: 'abc for text, a
// date or time prefix for those, a bare number, and an empty string for the rest. The mark keeps a
// text '10 apart from the number 10. A file that cannot be opened gives an empty list.
QList<QPair<QString, QList<QStringList>>> readWithFreexl(const QString& path)
{
    QList<QPair<QString, QList<QStringList>>> sheets;
    const void* handle = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK || !handle)
        return sheets;
    unsigned count = 0;
    freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count);
    for (unsigned s = 0; s < count; ++s) {
        const char* name = nullptr;
        freexl_get_worksheet_name(handle, quint16(s), &name);
        // The size and cell calls below work on the selected sheet, so this must come before them.
        freexl_select_active_worksheet(handle, quint16(s));
        unsigned rows = 0;
        unsigned short columns = 0;
        freexl_worksheet_dimensions(handle, &rows, &columns);
        QList<QStringList> cells;
        for (unsigned r = 0; r < rows; ++r) {
            QStringList row;
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue v;
                freexl_get_cell_value(handle, r, c, &v);
                switch (v.type) {
                case FREEXL_CELL_INT: row.append(QString::number(v.value.int_value)); break;
                // Whole numbers come out without a decimal part, so 10.0 reads "10", and 15 digits
                // hide binary rounding, so 0.1 stays "0.1".
                case FREEXL_CELL_DOUBLE: row.append(QString::number(v.value.double_value, 'g', 15)); break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT: row.append("'" + QString::fromUtf8(v.value.text_value)); break;
                case FREEXL_CELL_DATE: row.append("date " + QString::fromUtf8(v.value.text_value)); break;
                case FREEXL_CELL_TIME: row.append("time " + QString::fromUtf8(v.value.text_value)); break;
                // Still adds an entry, so rows have equal length and can be compared as whole
                // lists.
                default: row.append(QString());
                }
            }
            cells.append(row);
        }
        sheets.append({QString::fromUtf8(name), cells});
    }
    // Names and texts have been copied into QStrings by now, so the result does not point into the
    // closed handle.
    freexl_close(handle);
    return sheets;
}

// The script's ending picks the interpreter. A timeout or a bad exit status is recorded as a
// failure, yet whatever was printed is still returned.
QString runReader(const QString& script, const QString& path)
{
    const QString file = QStringLiteral(BEXIL_SOURCE_DIR "/tests/support/readers/") + script;
    QProcess p;
    p.start(script.endsWith(".pl") ? QStringLiteral("perl") : QStringLiteral("/usr/bin/python3"), {file, path});
    EXPECT_TRUE(p.waitForFinished(30000)) << script.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace bexil::test::readback
