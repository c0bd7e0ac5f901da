#pragma once

#include <array>

#include "report/report_model.h"

namespace bexil::labels {

// The barcode kinds the settings panel offers, at their list positions (Combo2), with the
// code section "格式" of bexil.ini stores for each under "条码码制".
struct BarcodeKind {
    const char* shownName;
    const char* iniCode;
    report::Symbology symbology;
    // EAN-13 instead where the 货号 is one as it scans (13 digits with their check digit).
    bool ean13WhenItScans;
};

// The first kind is the one an absent or unknown code reads as.
inline constexpr auto kBarcodeKinds = std::to_array<BarcodeKind>({
    {"条形码", "0", report::Symbology::Code128, true},
    {"二维码", "1", report::Symbology::Qr, false},
});

// The kind at a list position; the first for a position outside the list (none chosen: -1).
constexpr const BarcodeKind& barcodeKindAt(int index)
{
    return index >= 0 && index < int(kBarcodeKinds.size()) ? kBarcodeKinds[size_t(index)] : kBarcodeKinds[0];
}

}  // namespace bexil::labels
