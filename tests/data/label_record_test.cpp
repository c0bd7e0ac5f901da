/*
 * Checks that the boxes of a label record, the columns of the table and the stored text of a value
 * agree with one another. The first test compares the field tables with the columns a live
 * database reports, so a reordered column or box shows up here. The second sends rows through
 * recordOfRow and columnValues, which use box order and column order respectively. The last fixes
 * the text form that single values take.
 */
#include <gtest/gtest.h>

#include "data/database.h"
#include "data/label_record.h"
#include "data/value_text.h"
#include "support/temp_deployment.h"

using namespace bexil;
using namespace bexil::data;

TEST(RecordFields, BoxesMapOntoTheTableColumns)
{
    test::TempDeployment dep;
    const QStringList columns = dep.db().query("select * from 打印数据 limit 0").columns;
    const char* expected[kLabelFieldCount] = {"货号",   "品名",     "产地", "规格", "单位", "材质",
                                              "零售价", "降价原因", "类",   "种",   "品"};
    for (int box = 0; box < kLabelFieldCount; ++box) {
        const RecordField& f = fieldOfBox(box);
        EXPECT_EQ(f.name, QString::fromUtf8(expected[box])) << box;
        // f.column indexes the full column list of the table, while box is the position on screen;
        // the two orders differ.
        EXPECT_EQ(columns.value(f.column), f.name) << box;
        EXPECT_EQ(labelField(f.number).box, box);
    }
    EXPECT_EQ(columns.value(kQuantityField.column), "打印数量");
    EXPECT_EQ(columns.value(kPriceField.column), "零售价");
    EXPECT_EQ(kItemNumberField.name, QStringLiteral("货号"));
    // The record covers the table's columns in table order without the first one, hence mid(1).
    EXPECT_EQ(recordColumnNames(), columns.mid(1));
}

// A stored row reads as the record boxes show it, and a record stores back column by column.
TEST(LabelRecord, RowsReadAsTheBoxesShowThem)
{
    test::TempDeployment dep;
    Database& db = dep.db();
    db.execute("insert into 打印数据 (货号, 品名, 类, 零售价, 打印数量) values ('A1', null, '01', '12.50', 2.5)");
    db.execute("insert into 打印数据 (货号, 零售价, 打印数量) values ('A2', '', 3)");
    const Rows rows = db.query("select * from 打印数据 order by 编号");
    ASSERT_EQ(rows.size(), 2);

    const LabelRecord first = recordOfRow(rows.rows[0]);
    EXPECT_EQ(first.fields, (QStringList{"A1", "", "", "", "", "", "12.5", "", "01", "", ""}));
    EXPECT_EQ(first.quantity, "2.5");
    const LabelRecord second = recordOfRow(rows.rows[1]);
    // An empty stored price reads as "0", whereas the null and unset columns of the first row read
    // as empty texts.
    EXPECT_EQ(second.text(kPriceField), "0");
    EXPECT_EQ(second.quantity, "3");

    const Values values = columnValues(first);
    ASSERT_EQ(values.size(), qsizetype(kRecordFields.size()));
    EXPECT_EQ(values[0], "A1");
    // 类 is box 8 but value 2, because columnValues follows the columns and not the boxes.
    EXPECT_EQ(values[2], "01");  // 类, third column
    EXPECT_EQ(values[9], "12.5");
    EXPECT_EQ(values[11], "2.5");
}

TEST(ValueText, NullEmptyNumbersPlainOthersAsQtWritesThem)
{
    // Numbers lose trailing zeros (12.50 gives "12.5") and get no exponent, but a text such as
    // "12.50" is passed through unchanged.
    const QList<std::pair<QVariant, QString>> cases = {
        {QVariant(), ""},
        {QVariant(QMetaType(QMetaType::QString)), ""},
        {QVariant(qint64(12)), "12"},
        {QVariant(12.50), "12.5"},
        {QVariant(3.0), "3"},
        {QVariant(1e20), "100000000000000000000"},
        {QVariant(0.5f), "0.5"},
        {QVariant("12.50"), "12.50"},
        {QVariant(""), ""},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(valueText(value), text) << value.toString().toStdString();
}
