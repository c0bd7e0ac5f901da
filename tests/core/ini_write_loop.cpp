// Writes one key of an INI file over and over, alternating two long values, until killed.
#include <QCoreApplication>

#include "core/ini_file.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString file = app.arguments().value(1);
    const QString a(3000, QChar(0x4E00)), b(4000, 'b');
    for (unsigned i = 0;; ++i)
        bexil::core::WriteIni(file, QString::fromUtf8("格式"), "k", i % 2 ? a : b);
}
