#include "ui/file_progress.h"

#include <QFileInfo>
#include <QFontMetrics>

#include "ui/progress_bar.h"

namespace bexil::ui {
namespace {

constexpr int kPadding = 8;  // pixels kept clear at both ends, the text's shadow included

}  // namespace

QString fileNameToFit(const ProgressBar& bar, const QString& path)
{
    return QFontMetrics(bar.textFont())
        .elidedText(QFileInfo(path).fileName(), Qt::ElideMiddle, bar.width() - 2 * kPadding);
}

}  // namespace bexil::ui
