/*
 * Looks into real Qt widgets after installQtChineseTexts has run and checks that their texts are
 * Chinese. The installation acts on the whole application and must come before the widgets are
 * built, so each test begins with it. The file dialog is searched by Qt's internal object names,
 * which ties these tests to Qt's own dialog and not the desktop's.
 */
#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include "core/qt_translations.h"
#include "ui/file_dialogs.h"

using namespace bexil;

// Qt's own texts in the windows the program shows, after start-up has installed them.
TEST(QtTexts, MessageBoxButtonsAndFileDialogsAreChinese)
{
    ASSERT_TRUE(core::installQtChineseTexts(*QCoreApplication::instance()));
    // Two letters in a row count as untranslated. A shortcut such as (&Y) has only one and passes,
    // while Yes does not.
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
    // A native dialog would not offer the child widgets looked up below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
        const auto* label = dialog.findChild<QLabel*>(name);
        // Stops here if Qt has renamed the widget, before the pointer is used.
        ASSERT_TRUE(label) << name;
        EXPECT_FALSE(label->text().contains(latin)) << name << ": " << label->text().toStdString();
    }
    const auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_TRUE(buttons);
    for (const QAbstractButton* b : buttons->buttons())
        EXPECT_FALSE(b->text().contains(latin)) << b->text().toStdString();
}

// The program's file dialogs list a file's type and date in Chinese as well, though Qt's
// file model writes them in the desktop's language.
TEST(QtTexts, FileDialogsListTypesAndDatesInChinese)
{
    ASSERT_TRUE(core::installQtChineseTexts(*QCoreApplication::instance()));
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    QFile file(folder.filePath("a.xls"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Setting the time needs an open file. Nothing is written afterwards, so closing leaves the
    // time alone.
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2014, 6, 30), QTime(10, 20)), QFileDevice::FileModificationTime));
    file.close();

    QFileDialog dialog(nullptr, QString(), folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The default locale is not enough for the file list; this call gives the dialog the
    // program's.
    ui::useProgramLocale(dialog);
    auto* view = dialog.findChild<QTreeView*>("treeView");
    ASSERT_TRUE(view);
    QMap<QString, QStringList> rows;
    // Qt reads the folder in the background, so the list is polled until both names are there, for
    // about 5 seconds at most (100 rounds of 50 ms). qWait keeps the event loop running, without
    // which no rows would arrive.
    for (int i = 0; i < 100 && rows.size() < 2; ++i) {
        QTest::qWait(50);
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const auto cell = [&](int column) {
                return model->index(row, column, view->rootIndex()).data().toString();
            };
            // Column 0 is the name, 2 the type and 3 the modification date. Keying by name means
            // that a later round overwrites a row and does not add it twice.
            rows[cell(0)] = QStringList{cell(2), cell(3)};
        }
    }
    ASSERT_TRUE(rows.contains("a.xls") && rows.contains("sub")) << rows.keys().join("|").toStdString();
    EXPECT_EQ(rows["a.xls"], QStringList({"xls 文件", "2014/6/30 10:20"}));
    // Only the type is compared, because the folder's date is the moment of the test run.
    EXPECT_EQ(rows["sub"].value(0), "文件夹");
}
