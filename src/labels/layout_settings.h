#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace bexil::data {
class Database;
}
namespace bexil::report {
struct Report;
}

namespace bexil::labels {

class LabelTemplates;

// The four boxes of the label-settings panel: Text3 (left / left margin),
// Text4 (top / top margin), Text5 (font size), Text12 (width).
// An empty optional is a box that keeps what it shows.
struct PanelValues {
    std::optional<QString> left;
    std::optional<QString> top;
    std::optional<QString> size;
    std::optional<QString> width;
};

// The rptset row of a format and field (null columns empty), or none.
std::optional<PanelValues> readFieldSetting(data::Database& db, const QString& format, const QString& field);

// Copies the widths of the format's rptset rows into section "格式" of the INI file.
// A database failure leaves the file as it is.
void CacheFieldWidths(data::Database& db, const QString& iniPath, const QString& format);

// What the panel shows for the format and field: the stored row; else for "标签设置" the
// margins of the template of the list index (bq1 with no entry selected, -1) and two
// empty boxes; else the control of the field in that template (nothing with no entry),
// for "条码" with its height in the size box.
PanelValues LoadFieldSetting(data::Database& db, const QString& format, const QString& field, LabelTemplates& templates,
                             int listIndex);

// The panel's save: updates or adds the row of the format and field with the four texts
// as typed, then writes the width under the field's name into section "格式".
// A database failure skips the row; the INI key is written regardless.
// A field (or "条码") whose size (the barcode's height) or width does not start with a
// number above 0 would vanish from every label: nothing is saved and the refusal naming
// the box is returned.
std::optional<QString> saveFieldSetting(data::Database& db, const QString& iniPath, const QString& format,
                                        const QString& field, const QString& left, const QString& top,
                                        const QString& size, const QString& width);

// One rptset row of a format as stored (the panel's four texts, or numbers).
struct LayoutRow {
    QString field;
    QVariant left, top, size, width;
    bool operator==(const LayoutRow&) const = default;
};
// The format's rows in the order stored. Throws data::DatabaseError.
QList<LayoutRow> readLayoutRows(data::Database& db, const QString& format);
// ApplyLayoutSettings with the rows given.
void applyLayoutRows(const QList<LayoutRow>& rows, const QString& iniPath, report::Report& tpl);

// Loads the format's rows into the template, in the order stored: the "标签设置" row
// sets the left and top margins (whole twips), a field row sets Left, Top and font
// size of its control and the alignment from key "ALI" of section "格式", the "条码"
// row shows and places the barcode (hidden without it, label_barcode.h). With no
// row at all both margins become 0. Right and bottom margins always become 0.
// Texts count by their leading number. Throws data::DatabaseError.
void ApplyLayoutSettings(data::Database& db, const QString& iniPath, report::Report& tpl, const QString& format);

// Gives a new deployment the designed layout of every format: margins 0 and 0, each
// field's Left, Top, font size and width as its template was drawn, left-aligned as
// drawn (key "ALI" 0); the price keeps its template's right alignment, with its width
// and the hundredths' size (key "1") in section "格式"; the fields of formats::kSeededMoves where
// it puts them, clear of the barcode's box. A new deployment so prints complete labels
// before anyone has adjusted them.
void seedLayoutSettings(data::Database& db, const QString& iniPath);

}  // namespace bexil::labels
