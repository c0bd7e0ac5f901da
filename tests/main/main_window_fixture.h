/*
 * Drives a real main window on a temporary deployment by finding its controls by name, while
 * prompts are recorded instead of shown. A test calls openWindowFor first, because the helpers
 * that reach controls or the list go through that window. Results can be read from both sides, the
 * database table and the grid.
 */
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "main/control_names.h"
#include "main/main_window.h"
#include "main/record_list.h"
#include "support/recording_prompts.h"
#include "support/temp_deployment.h"
#include "ui/xp_button.h"

namespace names = bexil::mainwin::names;

namespace bexil::test {

// A deployment (administrator 888888) and the main window opened for a user.
class MainWindowFixture : public ::testing::Test {
protected:
    void openWindowFor(const QVariant& user)
    {
        // The user is stored before the window is built, so that it opens for that user.
        dep.db().execute("update 公司信息 set cuuser = ?", {user});
        window = std::make_unique<mainwin::MainWindow>(dep.context());
    }
    template <class T = QWidget> T* find(const QString& name) const
    {
        T* w = window->findChild<T*>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }
    // Emits the signal directly, without a mouse event, so a click works whether or not the button
    // is visible.
    void click(const QString& button) { emit find<ui::XPButton>(button)->Click(); }
    QLineEdit* box(int i) const { return find<QLineEdit>(names::recordBox(i)); }
    QString label(const QString& name) const { return find<QLabel>(name)->text(); }
    mainwin::RecordList& records() { return window->records(); }

    // Types a record into the boxes: 货号, 品名 and the quantity; the other boxes get "x".
    void typeRecord(const QString& itemNumber, const QString& name, const QString& quantity = "1")
    {
        for (int i = 0; i < 11; ++i)
            box(i)->setText("x");
        box(0)->setText(itemNumber);
        box(1)->setText(name);
        find<QLineEdit>(names::kQuantity)->setText(quantity);
    }
    void addRecord(const QString& itemNumber, const QString& name, const QString& quantity = "1")
    {
        click(names::kNewRecord);
        typeRecord(itemNumber, name, quantity);
        click(names::kSaveRecord);
    }
    QStringList storedItemNumbers()
    {
        QStringList out;
        for (const auto& row : dep.db().query("select 货号 from 打印数据 order by 编号").rows)
            out << row[0].toString();
        return out;
    }
    QStringList gridItemNumbers()
    {
        QStringList out;
        // Row 0 is skipped because records start at row 1.
        for (int r = 1; r < records().gridRowCount(); ++r)
            out << records().cellText(r, 1);
        return out;
    }

    TempDeployment dep;
    RecordingPrompts rec;
    // Declared last so that it is destroyed first, while the deployment whose context it was given
    // still exists.
    std::unique_ptr<mainwin::MainWindow> window;
};

}  // namespace bexil::test
