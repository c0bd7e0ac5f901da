/*
 * Checks how layout settings travel between the rptset table, the 格式 section of the ini file and a
 * label report. Saving writes a row and its width key together, while CacheFieldWidths later
 * copies the stored widths of a chosen format into the same keys. LoadFieldSetting fills the panel
 * from a row or, without one, from the template, and ApplyLayoutSettings puts rows onto a report.
 * The ini keys carry no format name, so they hold one format's widths at a time and the order of
 * calls matters.
 */
#include <gtest/gtest.h>

#include "core/ini_file.h"
#include "labels/label_fields.h"
#include "labels/label_templates.h"
#include "labels/layout_settings.h"
#include "support/temp_deployment.h"

using namespace bexil;
using namespace bexil::labels;

namespace {

const QString kFormat3 = "标签3-79*59";

// Each test gets its own deployment and templates, so rows, keys and changed margins do not carry
// over to the next test.
class LayoutSettings : public ::testing::Test {
protected:
    data::Database& db() { return dep.db(); }
    QString ini() const { return dep.paths().iniPath(); }
    QString iniWidth(const QString& key) const { return core::ReadIni(ini(), "格式", key); }
    int rowCount() { return db().scalar("select count(*) from rptset").toInt(); }
    // The order is left, top, size, width, with the size before the width, as in saveFieldSetting.
    void save(const QString& format, const QString& field, const QString& l, const QString& t, const QString& s,
              const QString& w)
    {
        saveFieldSetting(db(), ini(), format, field, l, t, s, w);
    }

    test::TempDeployment dep;
    LabelTemplates templates;
};

}  // namespace

TEST_F(LayoutSettings, SaveAddsThenUpdatesOneRowAndWritesTheWidthAtOnce)
{
    // The two saves share format and field, which together identify a row, so the second replaces
    // all four values of the first.
    save(kFormat3, "零售价", "900", "2200", "20", "1500");
    EXPECT_EQ(iniWidth("零售价"), "1500");
    save(kFormat3, "零售价", "950", "2250", "22", "1400");
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(iniWidth("零售价"), "1400");
    const auto row = readFieldSetting(db(), kFormat3, "零售价");
    ASSERT_TRUE(row);
    EXPECT_EQ(*row->left, "950");
    EXPECT_EQ(*row->top, "2250");
    EXPECT_EQ(*row->size, "22");
    EXPECT_EQ(*row->width, "1400");

    // The format row keeps the hidden boxes as they are, empty included; text stays text.
    save(kFormat3, kFormatRow, "0", "abc", "", "");
    const auto formatRow = readFieldSetting(db(), kFormat3, kFormatRow);
    ASSERT_TRUE(formatRow);
    EXPECT_EQ(*formatRow->top, "abc");
    EXPECT_EQ(*formatRow->size, "");
    EXPECT_EQ(*formatRow->width, "");
    EXPECT_EQ(rowCount(), 2);
}

TEST_F(LayoutSettings, FormatNamesAreParametersNotSql)
{
    // The quotes and the semicolon would break or extend a statement if the name were pasted into
    // its text. The second save must also find the row of the first by this name.
    const QString odd = "it's \"odd\"; drop table rptset; --";
    save(odd, "货号", "1", "2", "3", "4");
    save(odd, "货号", "5", "6", "7", "8");
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(*readFieldSetting(db(), odd, "货号")->left, "5");
    EXPECT_FALSE(readFieldSetting(db(), kFormat3, "货号"));
    // Saving has already written 8 to this key. Emptying it first means that the 8 read below can
    // only come from CacheFieldWidths.
    core::WriteIni(ini(), "格式", "货号", "");
    CacheFieldWidths(db(), ini(), odd);
    EXPECT_EQ(iniWidth("货号"), "8");
}

TEST_F(LayoutSettings, CacheFieldWidthsCopiesOnlyTheFormatsRows)
{
    save("标签1-45*109", "品名", "1", "1", "9", "1111");
    save(kFormat3, "品名", "1", "1", "9", "3333");
    save(kFormat3, "货号", "1", "1", "9", "2000");
    // The saves above left 3333 in this key. The 7 shows whether the next calls write it.
    core::WriteIni(ini(), "格式", "品名", "7");
    core::WriteIni(ini(), "格式", "产地", "555");
    CacheFieldWidths(db(), ini(), "标签5-80*55");  // no rows: nothing written
    EXPECT_EQ(iniWidth("品名"), "7");
    CacheFieldWidths(db(), ini(), kFormat3);
    EXPECT_EQ(iniWidth("品名"), "3333");
    EXPECT_EQ(iniWidth("货号"), "2000");
    EXPECT_EQ(iniWidth("产地"), "555");  // a field the format has no row for keeps its key
}

TEST_F(LayoutSettings, LoadFieldSettingFallsBackToTheTemplate)
{
    // Stored row first.
    save(kFormat3, "品名", "11", "22", "33", "44");
    // The last argument is the list index, where 2 stands for format 3.
    PanelValues v = LoadFieldSetting(db(), kFormat3, "品名", templates, 2);
    EXPECT_EQ(*v.left, "11");
    EXPECT_EQ(*v.width, "44");

    // No format row: the template's margins and two empty boxes (bq1 when nothing is selected).
    templates.forListIndex(0).leftMargin = 100;
    v = LoadFieldSetting(db(), kFormat3, kFormatRow, templates, 2);
    // The size and width are present but empty, which differs from no value at all: an empty text
    // clears a box, a missing one leaves it alone.
    EXPECT_EQ(QList<std::optional<QString>>({v.left, v.top, v.size, v.width}),
              QList<std::optional<QString>>({"1440", "1440", "", ""}));
    // With -1 the margins come from bq1, recognised by the 100 set above, whereas forListIndex(-1)
    // would give bq5.
    EXPECT_EQ(*LoadFieldSetting(db(), kFormat3, kFormatRow, templates, -1).left, "100");

    // No field row: the template's control as it is now.
    v = LoadFieldSetting(db(), kFormat3, "零售价", templates, 2);
    // These are the designed values of Label7 in format 3, which shows the price: left 960, top
    // 2235, size 24, width 1290.
    EXPECT_EQ(QList<std::optional<QString>>({v.left, v.top, v.size, v.width}),
              QList<std::optional<QString>>({"960", "2235", "24", "1290"}));
    // No format selected: the boxes keep their texts.
    v = LoadFieldSetting(db(), kFormat3, "零售价", templates, -1);
    EXPECT_FALSE(v.left || v.top || v.size || v.width);
}

TEST_F(LayoutSettings, ApplyLayoutSettingsCases)
{
    // The rows and the ALI key go in; the other members are what the report must hold afterwards.
    struct Case {
        const char* name;
        QList<QStringList> rows;  // field, left, top, size
        QString ali;
        int leftMargin, topMargin;
        int label7Left;
        double label7Size;
        report::Alignment label7Alignment;
    };
    // Left and top margins follow three rules: no rows at all gives 0, a format row gives its own
    // numbers, and field rows without a format row leave the designed 1440. Numbers are read from
    // the start of the text, so 150.6 becomes 151, -200mm becomes -200 and x becomes 0.
    const QList<Case> cases = {
        {"no rows at all", {}, "", 0, 0, 960, 24, report::Alignment::Right},
        {"format row only", {{kFormatRow, "300", "150.6", ""}}, "", 300, 151, 960, 24, report::Alignment::Right},
        {"field row, ALI absent: left",
         {{"零售价", "1000", "2000", "20"}},
         "",
         1440,
         1440,
         1000,
         20,
         report::Alignment::Left},
        {"ALI 2 centres", {{"零售价", "1000", "2000", "20"}}, "2", 1440, 1440, 1000, 20, report::Alignment::Center},
        {"texts count by their leading number",
         {{kFormatRow, "-200mm", "x", ""}, {"零售价", "12.5abc", "", "9pt"}},
         "1",
         -200,
         0,
         12,
         9,
         report::Alignment::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so rows of the case before must go first.
        db().execute("delete from rptset");
        for (const QStringList& r : c.rows)
            save(kFormat3, r[0], r[1], r[2], r[3], "1");
        // Written for each case, even when empty, so that the alignment of an earlier case cannot
        // stay behind.
        core::WriteIni(ini(), "格式", "ALI", c.ali);
        // A fresh design for each case, since ApplyLayoutSettings changes the report it is given.
        report::Report t = designedTemplate(2);
        ApplyLayoutSettings(db(), ini(), t, kFormat3);
        EXPECT_EQ(t.leftMargin, c.leftMargin);
        EXPECT_EQ(t.topMargin, c.topMargin);
        // The right and bottom margins become 0 in each case, even where the left and top keep
        // 1440.
        EXPECT_EQ(t.rightMargin, 0);
        EXPECT_EQ(t.bottomMargin, 0);
        const report::Control& price = *t.control("Label7");
        EXPECT_EQ(price.left, c.label7Left);
        EXPECT_EQ(t.fontOf(price).pointSize, c.label7Size);
        EXPECT_EQ(price.alignment, c.label7Alignment);
        // Fields without a row keep their design.
        EXPECT_EQ(t.control("Label1")->left, 795);
        EXPECT_EQ(t.control("Label1")->alignment, report::Alignment::Left);
    }
}
