#include "labels/label_barcode.h"

#include "core/ini_file.h"
#include "data/database.h"
#include "labels/layout_settings.h"
#include "report/barcode_symbol.h"

namespace bexil::labels {
namespace {

const QString kSection = QStringLiteral("格式");
const QString kSymbologyKey = QStringLiteral("条码码制");
const QString kTextKey = QStringLiteral("条码文字");

}  // namespace

BarcodeChoices readBarcodeChoices(const QString& iniPath)
{
    const auto ini = core::iniDocument(iniPath);
    return BarcodeChoices{ini->value(kSection, kSymbologyKey) == "1", ini->value(kSection, kTextKey) != "0"};
}

void writeBarcodeChoices(const QString& iniPath, const BarcodeChoices& choices)
{
    core::WriteIniValues(iniPath, kSection,
                         {{kSymbologyKey, choices.qr ? "1" : "0"}, {kTextKey, choices.humanReadable ? "1" : "0"}});
}

bool barcodeOn(data::Database& db, const QString& format)
{
    return db.scalar("select count(*) from rptset where 格式 = ? and 字段 = ?", {format, kBarcodeField}).toInt() > 0;
}

std::optional<QString> saveBarcodeSetting(data::Database& db, const QString& iniPath, const QString& format, bool on,
                                          const QString& left, const QString& top, const QString& height,
                                          const QString& width, const BarcodeChoices& choices)
{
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
    c->symbology = choices.qr ? report::Symbology::Qr : report::Symbology::Code128;
    c->humanReadable = choices.humanReadable;
}

void fillBarcode(report::Report& tpl, const QString& itemNumber)
{
    report::Control* c = tpl.control(kBarcodeControl);
    if (!c)
        return;
    c->caption = itemNumber;
    if (c->symbology != report::Symbology::Qr)
        c->symbology = report::ean13Of(itemNumber) ? report::Symbology::Ean13 : report::Symbology::Code128;
}

QString barcodeRefusal(const report::Report& label)
{
    const report::Control* c = label.control(kBarcodeControl);
    if (!c || !c->visible)
        return {};
    const QString name = report::symbologyName(c->symbology);
    if (c->caption.isEmpty())
        return "货号为空,无法编成" + name + "码,未打印";
    const report::EncodedBarcode code =
        report::encodeBarcode(c->symbology, c->caption, c->humanReadable, QSizeF(c->width, c->height));
    if (code.shapes)
        return {};
    return "货号\"" + c->caption + "\"无法编成" + name + "码,未打印(" + code.error + ")";
}

}  // namespace bexil::labels
