/*
 * Builds user-facing Chinese texts by joining fixed parts with the queue name and values the
 * caller has already turned into text. Apart from the reason in withReason, no argument is
 * checked, so an empty one leaves a gap in the sentence.
 */
#include "printers/printer_messages.h"

namespace bexil::printers {

QString withReason(const QString& text, const QString& reason)
{
    // Without a reason the text is returned unchanged, so no empty brackets appear.
    return reason.isEmpty() ? text : text + "（" + reason + "）";
}

QString noPrinterChosen() { return QStringLiteral("没有选择打印机，请在打印机设置中选择打印机"); }

QString queueGone(const QString& queue) { return "打印机" + queue + "不存在，可能已被删除，打印中止"; }

QString queueStopped(const QString& queue) { return "打印机" + queue + "已停止，请先启用该打印机"; }

QString queueRejecting(const QString& queue) { return "打印机" + queue + "拒绝接受打印任务"; }

QString serverUnreachable(const QString& queue) { return "无法连接打印服务，打印机" + queue + "不可用"; }

QString copiesOverLimit(const QString& queue, qint64 copies, int maxCopies)
{
    return "打印数量" + QString::number(copies) + "超过打印机" + queue + "允许的最多份数" + QString::number(maxCopies);
}

QString paperUnknown(const QString& queue) { return "打印机" + queue + "的纸张未知，请在打印机设置中选择纸张"; }

// size and queueSizes are inserted as they come, so they must already carry their units.
QString paperNotAvailable(const QString& queue, const QString& paper, const QString& size, const QString& queueSizes)
{
    return "打印机" + queue + "不支持纸张" + paper + "（" + size + "），该打印机可用的纸张：" + queueSizes;
}

QString jobNotAccepted(const QString& queue) { return "打印机" + queue + "没有接受打印任务"; }

}  // namespace bexil::printers
