/*
 * Handles the barcode of a label from its stored settings to the check before printing. The kind
 * and the text choice are read from the INI file, placeBarcode puts them on the template's
 * control, and fillBarcode then sets the item number and settles the symbology for it.
 * barcodeRefusal examines the finished label, so it belongs after both. The control's symbology is
 * the only record of the chosen kind on the template, which is why it must be possible to get from
 * a symbology back to its kind.
 */
#include "labels/label_barcode.h"

#include <cmath>

#include "core/ini_file.h"
#include "data/database.h"
#include "labels/layout_settings.h"
#include "report/barcode_symbol.h"

namespace bexil::labels {
namespace {

const QString kSection = QStringLiteral("格式");
const QString kSymbologyKey = QStringLiteral("条码码制");
const QString kTextKey = QStringLiteral("条码文字");

int kindOfCode(const QString& iniCode)
{
    // The code is compared as text, so "01" is not "1" and falls to the first kind, as an absent
    // key does.
    for (size_t i = 0; i < kBarcodeKinds.size(); ++i)
        if (iniCode == QLatin1String(kBarcodeKinds[i].iniCode))
            return int(i);
    return 0;
}

// The kind a template's barcode was placed with, from the symbology it encodes in.
const BarcodeKind& kindOfSymbology(report::Symbology symbology)
{
    // EAN-13 is no kind of its own but a variant of the kind that allows it. Without the second
    // test it would be found only through the fallback, and only while that kind stays first in
    // the list.
    for (const BarcodeKind& kind : kBarcodeKinds)
        if (kind.symbology == symbology || (kind.ean13WhenItScans && symbology == report::Symbology::Ean13))
            return kind;
    return kBarcodeKinds[0];
}

}  // namespace

BarcodeChoices readBarcodeChoices(const QString& iniPath)
{
    const auto ini = core::iniDocument(iniPath);
    return BarcodeChoices{kindOfCode(ini->value(kSection, kSymbologyKey)), ini->value(kSection, kTextKey) != "0"};
}

void writeBarcodeChoices(const QString& iniPath, const BarcodeChoices& choices)
{
    core::WriteIniValues(
        iniPath, kSection,
        {{kSymbologyKey, barcodeKindAt(choices.kind).iniCode}, {kTextKey, choices.humanReadable ? "1" : "0"}});
}

bool barcodeOn(data::Database& db, const QString& format)
{
    return db.scalar("select count(*) from rptset where 格式 = ? and 字段 = ?", {format, kBarcodeField}).toInt() > 0;
}

std::optional<QString> saveBarcodeSetting(data::Database& db, const QString& iniPath, const QString& format, bool on,
                                          const QString& left, const QString& top, const QString& height,
                                          const QString& width, const BarcodeChoices& choices)
{
    // Turning the barcode off deletes its row, and with it the stored place and size. A refusal
    // returns before the INI file is written, so the choices stay as they were too.
    if (!on)
        db.execute("delete from rptset where 格式 = ? and 字段 = ?", {format, kBarcodeField});
    else if (std::optional<QString> refusal =
                 saveFieldSetting(db, iniPath, format, kBarcodeField, left, top, height, width))
        return refusal;
    writeBarcodeChoices(iniPath, choices);
    return std::nullopt;
}

void hideBarcode(report::Report& tpl)
{
    if (report::Control* c = tpl.control(kBarcodeControl))
        c->visible = false;
}

void placeBarcode(report::Report& tpl, int left, int top, int height, int width, const BarcodeChoices& choices)
{
    report::Control* c = tpl.control(kBarcodeControl);
    if (!c)
        return;
    c->visible = true;
    c->left = left;
    c->top = top;
    c->height = height;
    c->width = width;
    // The kind's own symbology, as the item number is not known yet; fillBarcode may change it to
    // EAN-13.
    c->symbology = barcodeKindAt(choices.kind).symbology;
    c->humanReadable = choices.humanReadable;
}

report::Symbology symbologyFor(const QString& itemNumber, const BarcodeKind& kind)
{
    return kind.ean13WhenItScans && report::isEan13(itemNumber) ? report::Symbology::Ean13 : kind.symbology;
}

void fillBarcode(report::Report& tpl, const QString& itemNumber)
{
    report::Control* c = tpl.control(kBarcodeControl);
    if (!c)
        return;
    c->caption = itemNumber;
    // The kind is worked out again from the present symbology, so a template can be filled
    // repeatedly: after an item number set as EAN-13, one that is not goes back to Code 128.
    c->symbology = symbologyFor(itemNumber, kindOfSymbology(c->symbology));
}

namespace {

constexpr double kTwipsPerMillimetre = 1440 / 25.4;

// Millimetres to a tenth, rounded up: a box of that width holds the symbol.
QString millimetres(double twips)
{
    // 2350 twips are 41.45 mm and give "41.5". The small subtraction keeps floating-point noise
    // from lifting an exact tenth: 1440 twips stay "25.4" and do not become "25.5".
    return QString::number(std::ceil(twips / kTwipsPerMillimetre * 10 - 1e-9) / 10, 'f', 1);
}

// The narrowest box of a 货号's symbol at a resolution: "的Code 128码需要宽度41.4毫米(203 dpi)".
QString boxNeeded(const report::SymbolModules& symbol, report::Symbology symbology, int dotsPerInch)
{
    // The first call replaces three markers with strings together; the resolution is a number and
    // fills the remaining %4 in a call of its own. The third text is empty for a linear symbol,
    // and for others it says that the height must be the same.
    return QString("的%1码需要宽度%2毫米%3(%4 dpi)")
        .arg(report::symbologyName(symbology), millimetres(report::smallestBoxTwips(symbol, dotsPerInch)),
             symbol.linear ? "" : "、高度相同")
        .arg(dotsPerInch);
}

QString notEncodable(report::Symbology symbology, const report::EncodedSymbol& code)
{
    return "无法编成" + report::symbologyName(symbology) + "码,未打印(" + code.error + ")";
}

}  // namespace

// The checks run from cheap to specific, and each relies on the one before: a hidden or absent
// barcode passes, an empty item number is refused before encoding, and a size is asked for only
// when encoding gave modules.
QString barcodeRefusal(const report::Report& label)
{
    const report::Control* c = label.control(kBarcodeControl);
    if (!c || !c->visible)
        return {};
    if (c->caption.isEmpty())
        return "货号为空,无法编成" + report::symbologyName(c->symbology) + "码,未打印";
    const QString item = "货号\"" + c->caption + "\"";
    const report::EncodedSymbol code = report::encodeSymbol(c->symbology, c->caption);
    if (!code.modules)
        return item + notEncodable(c->symbology, code);
    const double needed = report::smallestBoxTwips(*code.modules, label.dotsPerInch);
    // Bars need only the width, whatever the height of the box; a two-dimensional symbol needs the
    // same length both ways.
    if (c->width >= needed && (code.modules->linear || c->height >= needed))
        return {};
    return item + boxNeeded(*code.modules, c->symbology, label.dotsPerInch)
        + QString(",条码框只有%1x%2毫米,未打印")
              .arg(QString::number(c->width / kTwipsPerMillimetre, 'f', 1),
                   QString::number(c->height / kTwipsPerMillimetre, 'f', 1));
}

QString barcodeWidthNeeded(const QString& itemNumber, const BarcodeChoices& choices, int dotsPerInch)
{
    if (itemNumber.isEmpty())
        return {};
    // The same choice as fillBarcode makes, so at an equal resolution the panel names the width
    // that barcodeRefusal will demand.
    const report::Symbology symbology = symbologyFor(itemNumber, barcodeKindAt(choices.kind));
    const report::EncodedSymbol code = report::encodeSymbol(symbology, itemNumber);
    if (!code.modules)
        return "无法编成" + report::symbologyName(symbology) + "码";
    return QString("需宽%1毫米(%2 dpi)")
        .arg(millimetres(report::smallestBoxTwips(*code.modules, dotsPerInch)))
        .arg(dotsPerInch);
}

}  // namespace bexil::labels
