#pragma once

#include <array>
#include <optional>

#include "formats/label_formats.h"
#include "report/report_model.h"

namespace bexil::labels {

// A template as designed: margins 1440, report font 宋体 9 pt, sections Section4,
// Section2, Section1 (detail, the only one with a height and controls), Section3,
// Section5; Label1 to Label13 in the detail, Label12 on the report font, and the
// hidden barcode of 货号 (label_barcode.h).
report::Report designedTemplate(int templateIndex);
// The designed height of control Label<n> (1 to 13) of a template.
int designedHeight(int templateIndex, int n);

// The single instance of each template for one run of the program, made from its
// design on first use; whatever a print or preview sets stays set.
class LabelTemplates {
public:
    report::Report& at(int templateIndex);
    report::Report& forListIndex(int listIndex) { return at(formats::templateIndexFor(listIndex)); }

private:
    std::array<std::optional<report::Report>, formats::kLabelFormatCount> instances_;
};

}  // namespace bexil::labels
