#include "stats/print_groups.h"

#include <QHash>
#include <algorithm>

#include "stats/detail_tmp.h"

namespace bexil::stats {

bool codeBefore(const PrintGroup& a, const PrintGroup& b)
{
    if (a.code.isNull() || b.code.isNull())
        return a.code.isNull() && !b.code.isNull();
    return a.code.toString() < b.code.toString();
}

namespace {

// A code's text as the hash of codes keys it: a text not copied, any other value as text.
QByteArray codeKey(const data::RawValue& v)
{
    switch (v.type) {
    case data::RawValue::Type::Text: return QByteArray::fromRawData(v.text.data(), v.text.size());
    case data::RawValue::Type::Integer: return QByteArray::number(v.integer);
    case data::RawValue::Type::Real: return QVariant(v.real).toString().toUtf8();
    case data::RawValue::Type::Null: break;
    }
    return {};
}

}  // namespace

QList<PrintGroup> groupPrintLog(data::QueryCursor& rows,
                                const std::function<void(const data::RawValues& row, qsizetype group)>& eachRow)
{
    const QStringList& columns = rows.columns();
    const int code = int(columns.indexOf(QStringLiteral("识别代码")));
    const int quantity = int(columns.indexOf(QStringLiteral("打印数量")));
    // Per group its whole quantities and its others apart: the total stays an integer while
    // every quantity is one.
    struct Sum {
        qint64 whole = 0;
        double real = 0;
        bool anyReal = false;
    };
    QList<PrintGroup> groups;
    QList<Sum> sums;
    QHash<QByteArray, qsizetype> byCode;
    qsizetype withoutCode = -1;
    // The rows are read as the engine holds them: a row makes no string unless its code is new.
    data::RawValues row;
    while (rows.nextRaw(row)) {
        const data::RawValue& key = row.at(code);
        const bool noCode = key.type == data::RawValue::Type::Null;
        qsizetype at = withoutCode;
        QByteArray text;
        if (!noCode) {
            text = codeKey(key);
            auto it = byCode.constFind(text);
            at = it == byCode.cend() ? -1 : *it;
        }
        if (at < 0) {
            at = groups.size();
            groups.append(PrintGroup{noCode ? QVariant() : QVariant(QString::fromUtf8(text)), QVariant(), 0});
            sums.append(Sum{});
            if (noCode)
                withoutCode = at;
            else
                byCode.insert(QByteArray(text.constData(), text.size()), at);
        }
        ++groups[at].rows;
        const data::RawValue& q = row.at(quantity);
        Sum& sum = sums[at];
        switch (q.type) {
        case data::RawValue::Type::Integer: sum.whole += q.integer; break;
        case data::RawValue::Type::Real:
            sum.real += q.real;
            sum.anyReal = true;
            break;
        case data::RawValue::Type::Text:
            sum.real += QString::fromUtf8(q.text).toDouble();
            sum.anyReal = true;
            break;
        case data::RawValue::Type::Null: break;
        }
        if (eachRow)
            eachRow(row, at);
    }
    for (qsizetype i = 0; i < groups.size(); ++i)
        groups[i].qty = sums[i].anyReal ? QVariant(double(sums[i].whole) + sums[i].real) : QVariant(sums[i].whole);
    return groups;
}

namespace {

// The server's sums of the rows of `rows` (a table and its condition) by code, in report order.
QList<PrintGroup> sumOnServer(data::Database& db, const QString& rows, const data::Values& values)
{
    QList<PrintGroup> groups;
    const data::Rows sums = db.query(
        QStringLiteral("select 识别代码, coalesce(sum(打印数量), 0), count(*) from %1 group by 识别代码").arg(rows),
        values);
    for (const data::Values& row : sums.rows)
        groups.append(PrintGroup{row.value(0), row.value(1), row.value(2).toLongLong()});
    std::sort(groups.begin(), groups.end(), codeBefore);
    return groups;
}

// Restores the session's isolation of new transactions when it ends.
class SnapshotTransactions {
public:
    explicit SnapshotTransactions(data::Database& db) : db_(db)
    {
        was_ = db.scalar(QStringLiteral("select current_setting('default_transaction_isolation')"));
        db.execute(QStringLiteral("set default_transaction_isolation = 'repeatable read'"));
    }
    ~SnapshotTransactions()
    {
        // Failing, the session is gone, and with it the setting; the next statement says so.
        try {
            db_.query(QStringLiteral("select set_config('default_transaction_isolation', ?, false)"), {was_});
        } catch (const data::DatabaseError&) {
        }
    }
    SnapshotTransactions(const SnapshotTransactions&) = delete;
    SnapshotTransactions& operator=(const SnapshotTransactions&) = delete;

private:
    data::Database& db_;
    QVariant was_;
};

}  // namespace

QList<PrintGroup> readPrintGroups(data::Database& db)
{
    if (db.dialect().groupsInSql)
        return sumOnServer(db, QStringLiteral("detailtmp"), {});
    // The file sorts to group: reading the rows once is quicker.
    data::QueryCursor rows = db.openCursor(QStringLiteral("select 识别代码, 打印数量 from ttprn"));
    QList<PrintGroup> groups = groupPrintLog(rows);
    std::sort(groups.begin(), groups.end(), codeBefore);
    return groups;
}

QList<PrintGroup> copyAndGroupOnServer(data::Database& db, const QDate& from, const QDate& to)
{
    const SnapshotTransactions snapshot(db);
    data::Transaction t(db);
    copyPeriod(db, from, to);
    QList<PrintGroup> groups =
        sumOnServer(db, QStringLiteral("detail where ") + periodCondition(), periodValues(from, to));
    t.commit();
    return groups;
}

}  // namespace bexil::stats
