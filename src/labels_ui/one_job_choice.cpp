#include "labels_ui/one_job_choice.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include "labels/one_job_print.h"
#include "ui/prompts.h"

namespace bexil::labels {

void bindOneJobChoice(QCheckBox* choice, const QString& iniPath)
{
    choice->setChecked(oneJobPrintChosen(iniPath));
    // The state, not the click: a screen reader's toggle action checks the box without one.
    QObject::connect(choice, &QCheckBox::toggled, choice, [choice, iniPath](bool checked) {
        if (writeOneJobPrintChoice(iniPath, checked))
            return;
        const QSignalBlocker back(choice);
        choice->setChecked(!checked);
        ui::prompts().showNotice(QString(), QStringLiteral("设置无法保存到") + iniPath, true, 3000);
    });
}

}  // namespace bexil::labels
