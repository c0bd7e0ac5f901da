#pragma once

#include <QString>
#include <optional>

#include "data/label_record.h"

namespace bexil::mainwin {

// The record boxes Text1_0..Text1_10, one for each label field; Text2 holds the quantity.
inline constexpr int kRecordBoxCount = data::kLabelFieldCount;

// A row range typed as "start-end".
struct RowRange {
    int start;
    int end;
};
// The range of a text such as "2-4": both ends by their leading number, rounded
// to whole numbers; none unless end > start and neither is 0.
std::optional<RowRange> parseRowRange(const QString& text);

}  // namespace bexil::mainwin
