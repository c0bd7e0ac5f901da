#include <gtest/gtest.h>

#include <QList>
#include <QPair>

#include <QTemporaryDir>

#include "core/ini_file.h"
#include "labels/fill_label.h"
#include "labels/label_templates.h"

using namespace bexil;
using namespace bexil::labels;

namespace {

QStringList record(const QString& name, const QString& price)
{
    return {"A1001", name, "广州", "L", "件", "棉", price, "", "01", "02", "03"};
}

class FillLabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* key : {"货号", "品名", "产地", "规格", "单位", "材质", "降价原因", "类", "种", "品"})
            core::WriteIni(ini, "格式", key, "1875");
        core::WriteIni(ini, "格式", "零售价", "1290");
    }
    QTemporaryDir dir;
    QString ini = dir.filePath("bexil.ini");
};

}  // namespace

TEST(SplitPrice, Cases)
{
    const QList<QPair<double, QStringList>> cases = {
        {12.5, {"12", ".", "50"}}, {8.05, {"8", ".", "05"}}, {30, {"30", "", ""}}, {12.09, {"12", ".", "09"}},
        {12.1, {"12", ".", "10"}}, {7, {"7", "", ""}},       {0, {"0", "", ""}},   {12.999, {"13", "", ""}},
        {99.995, {"100", "", ""}},  // 99.5 hundredths round to 100 and carry
        {0.125, {"0", ".", "12"}},
    };
    for (const auto& [price, parts] : cases) {
        const PriceParts p = splitPrice(price);
        EXPECT_EQ(QStringList({p.whole, p.point, p.hundredths}), parts) << price;
    }
}

TEST_F(FillLabelTest, CaptionsWidthsAndHeights)
{
    report::Report t = designedTemplate(2);
    core::WriteIni(ini, "格式", "产地", "");  // absent key: zero wide
    FillLabel(t, 2, record("七个中文字符啊", "12.5"), ini);
    EXPECT_EQ(t.control("Label1")->caption, "A1001");
    EXPECT_EQ(t.control("Label2")->caption, "七个中文字符啊");
    EXPECT_EQ(t.control("Label2")->height, 780);  // width 14: doubled
    EXPECT_EQ(t.control("Label2")->width, 1875);
    EXPECT_EQ(t.control("Label3")->width, 0);
    EXPECT_EQ(t.control("Label11")->caption, "03");

    // The next record with a short name gets the designed height back.
    FillLabel(t, 2, record("六个中文字符", "12.5"), ini);
    EXPECT_EQ(t.control("Label2")->height, 390);  // width 12: designed height

    // In format 4 规格 starts 450 twips below 品名: the doubled box stops there, and
    // follows 规格 when a layout setting moves it.
    report::Report four = designedTemplate(3);
    FillLabel(four, 3, record("七个中文字符啊", "12.5"), ini);
    EXPECT_EQ(four.control("Label2")->height, 990 - 540);
    four.control("Label4")->top = 1500;
    four.control("Label5")->top = 1500;
    FillLabel(four, 3, record("七个中文字符啊", "12.5"), ini);
    EXPECT_EQ(four.control("Label2")->height, 780);
}

TEST_F(FillLabelTest, PriceFractionSitsRightOfTheWholePart)
{
    core::WriteIni(ini, "格式", "1", "6");
    report::Report t = designedTemplate(2);
    t.control("Label7")->top = 2000;  // as a layout setting would have moved it
    FillLabel(t, 2, record("品名", "8.05元"), ini);
    const report::Control& whole = *t.control("Label7");
    const report::Control& point = *t.control("Label12");
    const report::Control& cents = *t.control("Label13");
    EXPECT_EQ(QStringList({whole.caption, point.caption, cents.caption}), QStringList({"8", ".", "05"}));
    EXPECT_EQ(point.top, 2000);
    EXPECT_EQ(cents.top, 2000);
    EXPECT_EQ(point.left, 960 + 1290);
    EXPECT_EQ(t.fontOf(point).pointSize, 23);
    EXPECT_EQ(t.fontOf(point).family, "宋体");  // still the report font's face
    EXPECT_EQ(t.fontOf(cents).pointSize, 18);
    EXPECT_EQ(cents.left, 960 + 1290 + 4 * 23);
    EXPECT_EQ(t.font.pointSize, 9);

    // A whole price empties the point and the hundredths; they keep their places.
    FillLabel(t, 2, record("品名", "30"), ini);
    EXPECT_EQ(QStringList({whole.caption, point.caption, cents.caption}), QStringList({"30", "", ""}));
    EXPECT_EQ(point.left, 960 + 1290);

    // Key "1" absent: hundredths as large as the whole part; no number at all: 0.
    core::WriteIni(ini, "格式", "1", "");
    FillLabel(t, 2, record("品名", "abc"), ini);
    EXPECT_EQ(whole.caption, "0");
    FillLabel(t, 2, record("品名", "5.5"), ini);
    EXPECT_EQ(t.fontOf(cents).pointSize, 24);
}
