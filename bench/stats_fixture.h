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

// The two logs every statistics benchmark runs on: the bench's own, whose few users and
// repeated lines suit a report that keeps each distinct line once, and a store chain's,
// where almost no line repeats.
enum class StatsLog {
    Repeated,  // 20 users, formats 1-5, quantities 1-9, in turn
    Store,     // 10,000 user codes, quantities 1-5,000 and 5 formats, scattered
};

// A deployment whose print log holds `rows` rows of `log` over 2014, and the
// administrator's main window with the statistics commands, on A4 paper.
struct StatsDeployment {
    StatsDeployment(int rows, StatsLog log) : users_(users(log))
    {
        fillLog(QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < ?) "
                               "insert into detail (识别代码, 标签格式, 打印日期, 打印时间, 打印数量) "
                               "select cast(100000 + %1 as text), '标签' || (1 + i % 5) || '-45*109', "
                               "date('2014-01-01', '+' || (i % 365) || ' days'), '12:00:00', %2 from n")
                    .arg(codeOf(log), quantityOf(log)),
                rows);
    }
    // The same with the users and the print log on the database server.
    StatsDeployment(int rows, StatsLog log, const data::ServerSettings& server) : users_(users(log)), dep(server)
    {
        fillLog(QStringLiteral("insert into detail (识别代码, 标签格式, 打印日期, 打印时间, 打印数量) "
                               "select cast(100000 + %1 as text), '标签' || (1 + i % 5) || '-45*109', "
                               "date '2014-01-01' + i % 365, '12:00:00', %2 "
                               "from generate_series(0, cast(? as integer) - 1) i")
                    .arg(codeOf(log), quantityOf(log)),
                rows);
    }

    static int users(StatsLog log) { return log == StatsLog::Repeated ? 20 : 10'000; }
    // The user of row i (0, 1, ...) above 100000, and its quantity, in SQL of both back ends.
    static QString codeOf(StatsLog log)
    {
        return log == StatsLog::Repeated ? QStringLiteral("i % 20")
                                         : QStringLiteral("(cast(i as bigint) * 7919 + i / 10000) % 10000");
    }
    static QString quantityOf(StatsLog log)
    {
        return log == StatsLog::Repeated ? QStringLiteral("1 + i % 9")
                                         : QStringLiteral("1 + (cast(i as bigint) * 4793 + i / 7) % 5000");
    }

    // Stores the users and the log (`insertLog` of `rows` rows), then makes the window.
    void fillLog(const QString& insertLog, int rows)
    {
        ui::setPrompts(&prompts);
        data::Database& db = dep.shared();
        data::Transaction t(db);
        data::PreparedStatement addUser = db.prepare("insert into company (识别代码, 名称, 密码) values (?, ?, '')");
        for (int u = 0; u < users_; ++u)
            addUser.run({QString::number(100000 + u), QStringLiteral("用户%1").arg(u)});
        db.execute(insertLog, {rows});
        t.commit();
        // A store's server knows its log (autovacuum analyzes a table once a tenth of it
        // changed): without statistics it takes the period for a few rows and sorts to group.
        if (db.isServer())
            db.execute("analyze detail");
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

    int users_;
    SilentPrompts prompts;
    test::TempDeployment dep;
    std::unique_ptr<mainwin::MainWindow> window;
    stats::StatsCommands* commands = nullptr;
};

// The deployment of `rows` rows of `log`, made once per process: in the encrypted file, or
// (onServer) on the database server of BEXIL_TEST_SERVER_INFO; null when there is none.
inline StatsDeployment* deployment(int rows, StatsLog log, bool onServer = false)
{
    static std::map<std::tuple<int, StatsLog, bool>, std::unique_ptr<StatsDeployment>> made;
    if (made.empty())
        atBenchEnd([] { made.clear(); });
    auto& d = made[{rows, log, onServer}];
    if (d)
        return d.get();
    if (!onServer) {
        d = std::make_unique<StatsDeployment>(rows, log);
        return d.get();
    }
    static std::optional<test::TestServer> server = test::TestServer::fromEnvironment();
    if (server && server->ok())
        d = std::make_unique<StatsDeployment>(rows, log, server->newDatabase());
    return d.get();
}

// The log of a benchmark's argument: 0 the bench's own, 1 a store's.
inline StatsLog logOf(int64_t argument) { return argument ? StatsLog::Store : StatsLog::Repeated; }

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
