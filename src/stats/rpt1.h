#pragma once

#include <QList>
#include <memory>

#include "report/report_data.h"
#include "report/report_model.h"
#include "stats/period.h"
#include "stats/print_groups.h"

namespace bexil::stats {

// Width of the statistics report's printable band, twips.
constexpr int kRpt1Width = 6705;

// The statistics report rpt1 as designed: report header with title, period, date,
// time and "N of M"; a group header per user with the framed total; a detail line
// per log row; a rule as group footer. It carries no data bindings.
report::Report makeRpt1();

// Sets the period line of the report header and binds the group header to the
// parent fields 识别代码 and qty and the detail line to the child fields 标签格式 and 打印数量.
void bindRpt1(report::Report& rpt1, const Period& period);

// The groups as the report prints them: parent fields qty and 识别代码; their child rows
// 识别代码, 标签格式, 打印数量 read from `rows` (PeriodRows) as their pages are drawn.
report::ReportData rpt1Data(const QList<PrintGroup>& groups, std::shared_ptr<const report::RowSource> rows);

}  // namespace bexil::stats
