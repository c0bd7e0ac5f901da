#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "core/qt_translations.h"

using namespace bexil;

// Qt's own texts in the windows the program shows, after start-up has installed them.
TEST(QtTexts, MessageBoxButtonsAndFileDialogsAreChinese)
{
    ASSERT_TRUE(core::installQtChineseTexts(*QCoreApplication::instance()));
    const QRegularExpression latin("[A-Za-z]{2,}");
    // Dates, day and month names as Qt's widgets write them: Chinese as well.
    EXPECT_EQ(QLocale().language(), QLocale::Chinese);
    EXPECT_EQ(QLocale().toString(QDate(2014, 6, 30), QLocale::ShortFormat), "2014/6/30");
    EXPECT_FALSE(QLocale().monthName(1).contains(latin)) << QLocale().monthName(1).toStdString();

    QMessageBox box(QMessageBox::Warning, "t", "x", QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok);
    for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok}) {
        const QString text = box.button(b)->text();
        EXPECT_FALSE(text.contains(latin)) << text.toStdString();
    }

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
        const auto* label = dialog.findChild<QLabel*>(name);
        ASSERT_TRUE(label) << name;
        EXPECT_FALSE(label->text().contains(latin)) << name << ": " << label->text().toStdString();
    }
    const auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_TRUE(buttons);
    for (const QAbstractButton* b : buttons->buttons())
        EXPECT_FALSE(b->text().contains(latin)) << b->text().toStdString();
}
