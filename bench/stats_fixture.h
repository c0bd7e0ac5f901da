#pragma once

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "bench_end.h"
#include "main/main_window.h"
#include "silent_prompts.h"
#include "stats/stats_commands.h"
#include "support/temp_deployment.h"
#include "support/test_server.h"
#include "ui/prompts.h"
#include "ui/xp_button.h"

namespace bexil::bench {

// What the print log holds: what a grouping shortcut suits (20 users, quantities 1 to 9,
// 45 distinct lines), or what a store chain makes and defeats it (10,000 user codes,
// quantities 1 to 5,000, five formats, times over the day).
enum class LogData { Repeated, Varied };

// A deployment whose print log holds `rows` rows over 2014, and the administrator's main
// window with the statistics commands, on A4 paper.
struct StatsDeployment {
    explicit StatsDeployment(int rows, LogData data = LogData::Repeated)
    {
        fillLog(data == LogData::Repeated
                    ? "with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < ?) "
                      "insert into detail (识别代码, 标签格式, 打印日期, 打印时间, 打印数量) "
                      "select cast(100000 + i % 20 as text), '标签' || (1 + i % 5) || '-45*109', "
                      "date('2014-01-01', '+' || (i % 365) || ' days'), '12:00:00', 1 + i % 9 from n"
                    : "with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < ?) "
                      "insert into detail (识别代码, 标签格式, 打印日期, 打印时间, 打印数量) "
                      "select cast(100000 + (i * 7919) % 10000 as text), '标签' || (1 + i % 5) || '-45*109', "
                      "date('2014-01-01', '+' || (i % 365) || ' days'), "
                      "printf('%02d:%02d:%02d', i / 3600 % 24, i / 60 % 60, i % 60), 1 + (i * 104729) % 5000 from n",
                rows, data == LogData::Repeated ? 20 : 10000);
    }
    // The same with the users and the print log on the database server.
    StatsDeployment(int rows, const data::ServerSettings& server, LogData data = LogData::Repeated) : dep(server)
    {
        fillLog(data == LogData::Repeated
                    ? "insert into detail (识别代码, 标签格式, 打印日期, 打印时间, 打印数量) "
                      "select cast(100000 + i % 20 as text), '标签' || (1 + i % 5) || '-45*109', "
                      "date '2014-01-01' + i % 365, '12:00:00', 1 + i % 9 "
                      "from generate_series(0, cast(? as integer) - 1) i"
                    : "insert into detail (识别代码, 标签格式, 打印日期, 打印时间, 打印数量) "
                      "select cast(100000 + (i::bigint * 7919) % 10000 as text), '标签' || (1 + i % 5) || '-45*109', "
                      "date '2014-01-01' + i % 365, "
                      "to_char(make_time(i / 3600 % 24, i / 60 % 60, i % 60), 'HH24:MI:SS'), "
                      "1 + (i::bigint * 104729) % 5000 from generate_series(0, cast(? as integer) - 1) i",
                rows, data == LogData::Repeated ? 20 : 10000);
    }

    // Stores `users` users and the log (`insertLog` of `rows` rows), then makes the window.
    void fillLog(const char* insertLog, int rows, int users)
    {
        ui::setPrompts(&prompts);
        data::Database& db = dep.shared();
        data::Transaction t(db);
        for (int u = 0; u < users; ++u)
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

// The deployment of `rows` log rows of `data`, made once per process: in the encrypted
// file, or (onServer) on the database server of BEXIL_TEST_SERVER_INFO; null when there is none.
inline StatsDeployment* deployment(int rows, bool onServer = false, LogData data = LogData::Repeated)
{
    static std::map<std::tuple<int, bool, LogData>, std::unique_ptr<StatsDeployment>> made;
    if (made.empty())
        atBenchEnd([] { made.clear(); });
    auto& d = made[{rows, onServer, data}];
    if (d)
        return d.get();
    if (!onServer) {
        d = std::make_unique<StatsDeployment>(rows, data);
        return d.get();
    }
    static std::optional<test::TestServer> server = test::TestServer::fromEnvironment();
    if (server && server->ok())
        d = std::make_unique<StatsDeployment>(rows, server->newDatabase(), data);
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
