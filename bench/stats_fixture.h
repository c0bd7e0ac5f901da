#pragma once

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <map>
#include <memory>
#include <optional>

#include "bench_end.h"
#include "main/main_window.h"
#include "silent_prompts.h"
#include "stats/stats_commands.h"
#include "support/temp_deployment.h"
#include "support/test_server.h"
#include "ui/prompts.h"
#include "ui/xp_button.h"

namespace bexil::bench {

// A deployment whose print log holds `rows` rows of 20 users over 2014, and the
// administrator's main window with the statistics commands, on A4 paper.
struct StatsDeployment {
    explicit StatsDeployment(int rows)
    {
        fillLog("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < ?) "
                "insert into detail (识别代码, 标签格式, 打印日期, 打印时间, 打印数量) "
                "select cast(100000 + i % 20 as text), '标签' || (1 + i % 5) || '-45*109', "
                "date('2014-01-01', '+' || (i % 365) || ' days'), '12:00:00', 1 + i % 9 from n",
                rows);
    }
    // The same with the users and the print log on the database server.
    StatsDeployment(int rows, const data::ServerSettings& server) : dep(server)
    {
        fillLog("insert into detail (识别代码, 标签格式, 打印日期, 打印时间, 打印数量) "
                "select cast(100000 + i % 20 as text), '标签' || (1 + i % 5) || '-45*109', "
                "date '2014-01-01' + i % 365, '12:00:00', 1 + i % 9 from generate_series(0, cast(? as integer) - 1) i",
                rows);
    }

    // Stores the users and the log (`insertLog` of `rows` rows), then makes the window.
    void fillLog(const char* insertLog, int rows)
    {
        ui::setPrompts(&prompts);
        data::Database& db = dep.shared();
        data::Transaction t(db);
        for (int u = 0; u < 20; ++u)
            db.execute("insert into company (识别代码, 名称, 密码) values (?, ?, '')",
                       {QString::number(100000 + u), QStringLiteral("用户%1").arg(u)});
        db.execute(QString::fromUtf8(insertLog), {rows});
        t.commit();
        dep.db().execute("update 公司信息 set cuuser = '888888'");
        window = std::make_unique<mainwin::MainWindow>(dep.context());
        stats::attachStatsCommands(*window);
        commands = stats::statsCommands(*window);
        commands->defaultPrinterName = [] { return QStringLiteral("bench"); };
        commands->reportPrinter = [] { return stats::ReportPrinter{"bench", QSize(11906, 16838)}; };
    }

    // Types the year into the date panel and presses the button.
    void click(ui::XPButton* mainwin::MainWindowControls::*button)
    {
        const mainwin::MainWindowControls& c = window->controls();
        c.startDate->setText("2014/1/1");
        c.endDate->setText("2014/12/31");
        emit(c.*button)->Click();
    }

    SilentPrompts prompts;
    test::TempDeployment dep;
    std::unique_ptr<mainwin::MainWindow> window;
    stats::StatsCommands* commands = nullptr;
};

// The deployment of `rows` log rows, made once per process: in the encrypted file, or
// (onServer) on the database server of BEXIL_TEST_SERVER_INFO; null when there is none.
inline StatsDeployment* deployment(int rows, bool onServer = false)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<StatsDeployment>> made;
    if (made.empty())
        atBenchEnd([] { made.clear(); });
    auto& d = made[{rows, onServer}];
    if (d)
        return d.get();
    if (!onServer) {
        d = std::make_unique<StatsDeployment>(rows);
        return d.get();
    }
    static std::optional<test::TestServer> server = test::TestServer::fromEnvironment();
    if (server && server->ok())
        d = std::make_unique<StatsDeployment>(rows, server->newDatabase());
    return d.get();
}

// Starts a new peak of the process's resident memory (Linux: clear_refs 5).
inline void resetPeakMemory()
{
    QFile refs("/proc/self/clear_refs");
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// A memory figure of /proc/self/status ("VmHWM", "VmRSS"), MB.
inline double statusMegabytes(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const auto match =
        QRegularExpression(QString::fromLatin1(field) + R"(:\s*(\d+) kB)").match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024 : 0;
}

// The process's peak resident memory since the last reset, MB.
inline double peakMegabytes() { return statusMegabytes("VmHWM"); }
// Its resident memory now, MB.
inline double residentMegabytes() { return statusMegabytes("VmRSS"); }

}  // namespace bexil::bench
