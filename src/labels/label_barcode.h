#pragma once

#include <QString>
#include <optional>

#include "labels/barcode_kinds.h"
#include "report/report_model.h"

namespace bexil::data {
class Database;
}

namespace bexil::labels {

// The barcode of 货号 on a label, and where its settings live:
//
//   rptset, per format   the row of field "条码": 左 Left, 上 Top, 字号 the height,
//                        宽度 the width (twips). A format with the row prints the barcode;
//                        without it (every format as shipped) its labels are as designed.
//   section "格式"        "条码码制": the kind's code in kBarcodeKinds (1 QR; absent or
//   of bexil.ini,        anything else: the first, Code 128, EAN-13 for a 货号 of 12
//   every format         digits or of 13 with a valid check digit).
//                        "条码文字": 0 no text under the bars; absent or anything else: shown.
//
// The template's control kBarcodeControl (a barcode kind) is hidden as designed;
// ApplyLayoutSettings shows and places it, FillLabel gives it 货号.
inline const QString kBarcodeField = QStringLiteral("条码");
inline const QString kBarcodeControl = QStringLiteral("Barcode1");

// The two choices of section "格式".
struct BarcodeChoices {
    int kind = 0;  // a position in kBarcodeKinds
    bool humanReadable = true;
};
BarcodeChoices readBarcodeChoices(const QString& iniPath);
void writeBarcodeChoices(const QString& iniPath, const BarcodeChoices& choices);

// Whether the format has its barcode row (the barcode turned on). Throws data::DatabaseError.
bool barcodeOn(data::Database& db, const QString& format);

// The panel's save of "条码": turned on, the row as saveFieldSetting saves a field (height
// in the size box; its refusal returned, nothing saved); turned off, the row goes. Then
// the choices go into the INI file. Throws data::DatabaseError.
std::optional<QString> saveBarcodeSetting(data::Database& db, const QString& iniPath, const QString& format, bool on,
                                          const QString& left, const QString& top, const QString& height,
                                          const QString& width, const BarcodeChoices& choices);

// For ApplyLayoutSettings: the barcode hidden, or shown where the row puts it (texts count
// by their leading number) with the choices of the INI file.
void hideBarcode(report::Report& tpl);
void placeBarcode(report::Report& tpl, int left, int top, int height, int width, const BarcodeChoices& choices);

// What the barcode encodes a 货号 in: the kind's symbology, or EAN-13 where the kind
// takes it and the 货号 is one as it scans. What it scans as is the 货号, character for
// character.
report::Symbology symbologyFor(const QString& itemNumber, const BarcodeKind& kind);

// For FillLabel: the barcode encodes the 货号 in symbologyFor.
void fillBarcode(report::Report& tpl, const QString& itemNumber);

// The refusal of a prepared label whose shown barcode cannot encode its 货号, or whose box
// is narrower (a QR code's: or lower) than the symbol needs with modules of two of the
// label's printer dots, naming the width needed in millimetres; "" when it prints or the
// barcode is off.
QString barcodeRefusal(const report::Report& label);

// For the settings panel: the width a barcode box needs for the 货号 with these choices
// on a printer of that resolution ("需宽41.4毫米(203 dpi)"; "" for an empty 货号), or
// that it cannot be encoded ("无法编成Code 128码").
QString barcodeWidthNeeded(const QString& itemNumber, const BarcodeChoices& choices, int dotsPerInch);

}  // namespace bexil::labels
