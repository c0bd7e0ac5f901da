// The drag-and-drop layout view on the main window, printing to a label queue.
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "labels/label_fields.h"
#include "labels/layout_edit.h"
#include "labels/layout_settings.h"
#include "labels_ui/label_queue_window.h"
#include "labels_ui/layout_view.h"
#include "main/control_names.h"

namespace names = bexil::mainwin::names;

using namespace bexil;
using namespace bexil::labels;

namespace {

const QString kFormat4 = "标签4-60*45";
const QString kPrice = "零售价";

class LayoutViewTest : public test::LabelQueueWindow {
protected:
    void SetUp() override
    {
        test::LabelQueueWindow::SetUp();
        // Margins 0, so that format 4 fits the 50 mm paper; the price with a row of its own
        // as the panel shows it, so that it is aligned as every other field with a row.
        saveFieldSetting(dep.db(), ini(), kFormat4, kFormatRow, "0", "0", "", "");
        const PanelValues price = LoadFieldSetting(dep.db(), kFormat4, kPrice, templates, 3);
        saveFieldSetting(dep.db(), ini(), kFormat4, kPrice, *price.left, *price.top, *price.size, *price.width);
        selectFormat(3);
        item = test::TestPrinter::uniqueTitle("V");
        typeRecord(item, "羊毛衫");
        box(6)->setText("12.5");
    }
    QString ini() const { return dep.paths().iniPath(); }
    LayoutView* openView()
    {
        click(names::kLayoutView);
        auto* view = window->findChild<LayoutView*>();
        EXPECT_TRUE(view);
        if (view) {
            view->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(view));
        }
        return view;
    }
    // A point of a field's box (fractions of its size) in the view's window.
    static QPoint pointOf(LayoutView* view, const QString& field, double fx = 0.5, double fy = 0.5)
    {
        auto* b = view->findChild<QWidget*>(field);
        EXPECT_TRUE(b) << field.toStdString();
        return b->mapTo(view, QPoint(int(b->width() * fx), int(b->height() * fy)));
    }
    // A drag through the window system, in steps, with the modifiers held throughout.
    static void drag(LayoutView* view, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        QWindow* w = view->windowHandle();
        QTest::mousePress(w, Qt::LeftButton, modifiers, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseEvent(QTest::MouseMove, w, Qt::NoButton, modifiers, from + (to - from) * step / 4);
        QTest::mouseRelease(w, Qt::LeftButton, modifiers, to);
    }
    // Where the printer received the whole part of the price, in points.
    QRectF printedPrice()
    {
        click(names::kPrintCurrent);
        // The test printer's device takes the jobs of every test in turn: a long wait when busy.
        const auto job = tp.waitForJob(queue, "bq4 " + item, 90000);
        EXPECT_TRUE(job) << rec.texts().join('|').toStdString();
        if (!job)
            return {};
        const QList<QRectF> boxes = job->wordBoxes("12");
        EXPECT_EQ(boxes.size(), 1) << job->text().toStdString();
        QFile::remove(job->document);
        QFile::remove(job->document + ".attrs");
        return boxes.value(0);
    }
    data::Values priceRow()
    {
        return dep.db()
            .query("select 左, 上, 字号, 宽度 from rptset where 格式 = ? and 字段 = ?", {kFormat4, kPrice})
            .rows.value(0);
    }
    QByteArray iniBytes() const
    {
        QFile f(ini());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    LabelTemplates templates;
    QString item;
};

}  // namespace

// Dragged 2 mm to the right and saved, the price prints 2 mm further right; the same numbers
// typed into the panel store the same settings, byte for byte.
TEST_F(LayoutViewTest, DraggedPricePrintsWhereItWasDroppedAsThePanelWouldSaveIt)
{
    const QRectF before = printedPrice();
    const data::Values rowBefore = priceRow();
    const QByteArray iniBefore = iniBytes();

    LayoutView* view = openView();
    ASSERT_TRUE(view);
    const QRect boxBefore = view->boxOf(kPrice);
    const QPoint from = pointOf(view, kPrice, 0.3);
    const int twoMm = int(std::lround(2 * kTwipsPerMm * view->pixelsPerTwip()));
    drag(view, from, from + QPoint(twoMm, 0), Qt::AltModifier);  // Alt: no snapping
    EXPECT_EQ(view->selectedField(), kPrice);
    EXPECT_EQ(find<QGroupBox>(names::kLabelPanel)->title(), kPrice);  // the panel follows
    const QRect boxAfter = view->boxOf(kPrice);
    EXPECT_EQ(boxAfter.top(), boxBefore.top());
    EXPECT_NEAR(boxAfter.left() - boxBefore.left(), 2 * kTwipsPerMm, 1440 / 300.0);
    EXPECT_EQ(find<QLineEdit>(names::kLabelLeft)->text(), QString::number(boxAfter.left()));
    EXPECT_EQ(priceRow(), rowBefore);  // nothing saved yet
    view->findChild<QPushButton*>("LayoutSave")->click();
    EXPECT_FALSE(view->edit().modified());
    view->close();

    const QRectF after = printedPrice();
    const double dotPoints = 72.0 / 300;
    EXPECT_NEAR(after.left() - before.left(), 2 / 25.4 * 72, dotPoints);
    EXPECT_NEAR(after.top(), before.top(), dotPoints);

    // The panel, given the same numbers, writes the same row and the same INI file.
    const data::Values rowByView = priceRow();
    const QByteArray iniByView = iniBytes();
    saveFieldSetting(dep.db(), ini(), kFormat4, kPrice, rowBefore[0].toString(), rowBefore[1].toString(),
                     rowBefore[2].toString(), rowBefore[3].toString());
    QFile f(ini());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(iniBefore) == iniBefore.size());
    f.close();
    QTest::mouseClick(box(6), Qt::LeftButton);
    find<QLineEdit>(names::kLabelLeft)->setText(rowByView[0].toString());
    find<QLineEdit>(names::kLabelTop)->setText(rowByView[1].toString());
    click(names::kSaveLabelSetting);
    EXPECT_EQ(priceRow(), rowByView);
    EXPECT_EQ(iniBytes(), iniByView);
}

// Keys move the selected box by one printer dot, Shift by 1 mm; undo and redo step back
// and forth; a box stops at the paper's edge; closing unsaved asks, and "no" keeps nothing.
TEST_F(LayoutViewTest, KeysNudgeUndoRedoAndTheEdgeStopsTheBox)
{
    LayoutView* view = openView();
    ASSERT_TRUE(view);
    QTest::mouseClick(view->windowHandle(), Qt::LeftButton, {}, pointOf(view, "品名"));
    ASSERT_EQ(view->selectedField(), "品名");
    const QRect start = view->boxOf("品名");
    QWindow* w = view->windowHandle();
    QTest::keyClick(w, Qt::Key_Right);
    EXPECT_EQ(view->boxOf("品名").left(), start.left() + view->dotTwips());
    QTest::keyClick(w, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(view->boxOf("品名").top(), start.top() + int(std::lround(kTwipsPerMm)));
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(view->boxOf("品名").topLeft(), start.topLeft() + QPoint(view->dotTwips(), 0));
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(view->boxOf("品名"), start);
    EXPECT_FALSE(view->edit().modified());
    QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(view->boxOf("品名").left(), start.left() + view->dotTwips());

    // Dragged far past the left edge, the box stops at the paper's edge.
    drag(view, pointOf(view, "品名"), pointOf(view, "品名") - QPoint(2000, 0));
    EXPECT_EQ(view->boxOf("品名").left(), 0);

    const data::Rows rows = dep.db().query("select * from rptset order by id");
    rec.answers = {false};
    view->close();
    EXPECT_EQ(rec.count("排版已修改，是否保存？"), 1);
    EXPECT_EQ(dep.db().query("select * from rptset order by id").rows, rows.rows);
}

// Edges snap to the 0.5 mm grid and to other boxes' edges within reach, never past the paper.
TEST(LayoutPlacement, SnapsToTheGridAndToOtherEdgesInsideThePaper)
{
    const QSize paper(3400, 2550);
    const QList<QRect> others = {QRect(1000, 500, 800, 300)};
    struct Case {
        QRect wanted;
        bool snap;
        QPoint expected;
    };
    const double grid = kTwipsPerMm / 2;
    for (const Case& c : {
             Case{QRect(40, 40, 300, 200), true, QPoint(int(std::lround(grid)), int(std::lround(grid)))},
             Case{QRect(40, 40, 300, 200), false, QPoint(40, 40)},
             Case{QRect(995, 1210, 300, 200), true, QPoint(1000, int(std::lround(43 * grid)))},  // left edges meet
             Case{QRect(1510, 300, 300, 190), true, QPoint(1500, 310)},  // right to right, bottom to top
             Case{QRect(-50, 2500, 300, 200), false, QPoint(0, 2350)},
             Case{QRect(3300, -10, 300, 200), true, QPoint(3100, 0)},
         }) {
        EXPECT_EQ(placedBox(c.wanted, paper, others, c.snap, 20).topLeft(), c.expected)
            << c.wanted.x() << "," << c.wanted.y();
    }
}
