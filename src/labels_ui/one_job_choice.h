#pragma once

#include <QString>

class QCheckBox;

namespace bexil::labels {

// The label-settings panel's choice of "打印全部" as one job (oneJobPrintChosen): shows the
// key and writes it whenever the box's state changes, by click, key or screen reader (a file
// that cannot be written gets a notice and the box goes back).
void bindOneJobChoice(QCheckBox* choice, const QString& iniPath);

}  // namespace bexil::labels
