#include "main/main_window_controls.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "ui/form_controls.h"
#include "ui/progress_bar.h"
#include "ui/xp_button.h"

namespace bexil::mainwin {

using ui::addLabel;
using ui::addTextBox;
using ui::makePasswordBox;
using ui::placeTwips;

namespace {

ui::XPButton* addButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                        int width, int height)
{
    auto* button = new ui::XPButton(parent);
    button->setObjectName(name);
    button->setCaption(caption);
    placeTwips(button, left, top, width, height);
    return button;
}

QGroupBox* addFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                    int height)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    // Panels open over other controls: they must hide what lies beneath.
    frame->setAutoFillBackground(true);
    placeTwips(frame, left, top, width, height);
    return frame;
}

// A caption label and its box on one line of a panel.
QLineEdit* addPanelField(QWidget* panel, const QString& labelName, const QString& caption,
                         const QString& boxName, int top, int boxWidth = 1215)
{
    addLabel(panel, labelName, caption, 120, top + 60, 1000, 255);
    return addTextBox(panel, boxName, 1140, top, boxWidth, 330);
}

void buildTopRow(QWidget* w)
{
    addLabel(w, "Label2", QStringLiteral("选择标签格式:"), 480, 600, 1575, 495);
    auto* formats = new QComboBox(w);
    formats->setObjectName("Combo1");
    placeTwips(formats, 1680, 600, 2175, 300);

    auto* progress = new ui::ProgressBar(w);
    progress->setObjectName("ProgressBar1");
    placeTwips(progress, 3960, 600, 3375, 255);
    progress->setTheme(7);
    progress->setTextStyle(3);
    progress->setTextEffect(5);
    progress->setTextFont(ui::formFont(QStringLiteral("宋体"), 9));

    addLabel(w, "Label1", QStringLiteral("当前用户:"), 7440, 600, 2775, 495)
        ->setAlignment(Qt::AlignRight | Qt::AlignTop);
    addLabel(w, "Label15", QStringLiteral("当前行"), 8040, 900, 1335, 255);
    auto* range = addTextBox(w, "Text13", 9360, 900, 1335, 270);
    range->setText(QStringLiteral("1-1"));
    range->setAlignment(Qt::AlignCenter);
    range->setStyleSheet("color: red;");
    addButton(w, "XPButton24", QStringLiteral("选择 "), 10680, 840, 975, 375);
}

void buildRecordFields(QWidget* w)
{
    struct Field {
        const char* caption;
        int left, top, width;
    };
    static constexpr Field fields[] = {
        {"货    号:", 1320, 1200, 1215}, {"品    名:", 1320, 1560, 4695}, {"产    地:", 1320, 1920, 1215},
        {"规    格:", 1320, 2280, 2655}, {"单    位:", 1320, 2640, 1215}, {"材    质:", 1320, 3000, 4695},
        {"零 售 价:", 1320, 3360, 1215}, {"降价原因:", 1320, 3720, 4695}, {"类:", 4800, 1920, 1215},
        {"种:", 4800, 2280, 1215},       {"品:", 4800, 2640, 1215},
    };
    int i = 0;
    for (const Field& f : fields) {
        const int labelWidth = f.left == 1320 ? 1080 : 480;
        auto* label = addLabel(w, QStringLiteral("Label3_%1").arg(i), QString::fromUtf8(f.caption),
                               f.left - labelWidth - 30, f.top + 60, labelWidth, 255);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        addTextBox(w, QStringLiteral("Text1_%1").arg(i), f.left, f.top, f.width, 375);
        ++i;
    }
    addLabel(w, "Label4", QStringLiteral("打印数量:"), 210, 4380, 1080, 255)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* quantity = addTextBox(w, "Text2", 1320, 4320, 975, 375);
    quantity->setText(QStringLiteral("1"));
    quantity->setAlignment(Qt::AlignCenter);
    addLabel(w, "Label12", QString(), 4920, 1200, 1095, 375)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void buildRecordCommands(QWidget* w)
{
    addButton(w, "XPButton13", QStringLiteral("新    增"), 2520, 4320, 1215, 495);
    addButton(w, "XPButton17", QStringLiteral("保    存"), 2520, 4800, 1215, 495);
    addButton(w, "XPButton15", QStringLiteral("删   除"), 3720, 4320, 1215, 495);
    addButton(w, "XPButton16", QStringLiteral("清空打印数据"), 3720, 4800, 1215, 495);
    addButton(w, "XPButton14", QStringLiteral("导入打印数据"), 4920, 4320, 1215, 975);

    auto* grid = new QTableView(w);
    grid->setObjectName("MSHFlexGrid2");
    placeTwips(grid, 6120, 1200, 5535, 4095);
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void buildCommandPanel(QWidget* w)
{
    auto* frame = addFrame(w, "Frame1", QStringLiteral("功能"), 360, 5400, 11295, 1095);
    struct Command {
        const char* name;
        const char* caption;
        int left;
    };
    static constexpr Command commands[] = {
        {"XPButton18", "系统初始化", 240}, {"XPButton7", "用户管理", 1440},  {"XPButton20", "密码修改", 2640},
        {"XPButton5", "报   表", 3840},    {"XPButton3", "标签设置", 5040},  {"XPButton2", "预  览", 6240},
        {"XPButton23", "打印当前", 7440},  {"XPButton1", "打印全部", 8640}, {"XPButton19", "退  出", 9840},
    };
    for (const Command& c : commands)
        addButton(frame, QString::fromLatin1(c.name), QString::fromUtf8(c.caption), c.left, 360, 1215, 495);
}

void buildPanels(QWidget* w)
{
    auto* settings = addFrame(w, "Frame2", QStringLiteral("标签设置"), 5400, 3120, 2535, 2415);
    addPanelField(settings, "Label5", QStringLiteral("左边距:"), "Text3", 300);
    addPanelField(settings, "Label6", QStringLiteral("上边距:"), "Text4", 720);
    addPanelField(settings, "Label7", QStringLiteral("字体大小:"), "Text5", 1140);
    addPanelField(settings, "Label14", QStringLiteral("宽度："), "Text12", 1560);
    addButton(settings, "XPButton4", QStringLiteral("保存"), 1140, 1950, 1215, 375);

    auto* dates = addFrame(w, "Frame3", QStringLiteral("日期选择"), 4200, 3360, 3135, 2175);
    addPanelField(dates, "Label8", QStringLiteral("开始日期:"), "Text6", 360, 1815);
    addPanelField(dates, "Label9", QStringLiteral("结束日期:"), "Text7", 840, 1815);
    addButton(dates, "XPButton6", QStringLiteral("打  印"), 240, 1440, 1215, 495);
    addButton(dates, "XPButton12", QStringLiteral("导出xls"), 1680, 1440, 1215, 495);

    auto* users = addFrame(w, "Frame4", QStringLiteral("用户管理"), 2400, 1200, 3735, 4095);
    addPanelField(users, "Label10", QStringLiteral("用户代码"), "Text8", 480, 2295);
    addPanelField(users, "Label11", QStringLiteral("名    称"), "Text9", 1080, 2295);
    addPanelField(users, "Label13", QStringLiteral("密    码"), "Text10", 1680, 2295);
    makePasswordBox(users->findChild<QLineEdit*>("Text10"));
    addButton(users, "XPButton8", QStringLiteral("保存用户"), 480, 2400, 1215, 495);
    addButton(users, "XPButton9", QStringLiteral("删除用户"), 2040, 2400, 1215, 495);
    addButton(users, "XPButton11", QStringLiteral("XLS导入"), 480, 3120, 1215, 495);
    addButton(users, "XPButton10", QStringLiteral("退    出"), 2040, 3120, 1215, 495);

    auto* password = addFrame(w, "Frame5", QStringLiteral("输入新密码"), 3000, 4080, 2415, 1455);
    makePasswordBox(addTextBox(password, "Text11", 240, 360, 1935, 375));
    addButton(password, "XPButton22", QStringLiteral("修改"), 240, 840, 855, 420);
    addButton(password, "XPButton21", QStringLiteral("退出"), 1320, 840, 855, 420);

    const std::pair<const char*, int> calendars[] = {{"Calendar1", 960}, {"Calendar2", 1080}};
    for (const auto& [name, top] : calendars) {
        auto* calendar = new QCalendarWidget(w);
        calendar->setObjectName(QString::fromLatin1(name));
        placeTwips(calendar, 480, top, 4335, 2775);
    }
}

}  // namespace

void buildMainWindowControls(QWidget* window)
{
    buildTopRow(window);
    buildRecordFields(window);
    buildRecordCommands(window);
    buildCommandPanel(window);
    buildPanels(window);
    auto* description = addLabel(window, "lblDescription", QString(), 8040, 6480, 3615, 315);
    description->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace bexil::mainwin
