#include "data/server_roles.h"

#include "data/database.h"

namespace bexil::data {

namespace {

// The longest name the server keeps (NAMEDATALEN - 1 bytes).
constexpr qsizetype kMaxNameBytes = 63;

// The database's name with the suffix, the name cut so that the whole fits.
QString nameFor(QString database, const QString& suffix)
{
    while (!database.isEmpty() && (database + suffix).toUtf8().size() > kMaxNameBytes)
        database.chop(1);
    return database + suffix;
}

QString quoted(const QString& name) { return '"' + QString(name).replace('"', QStringLiteral("\"\"")) + '"'; }

bool roleExists(Database& db, const QString& role)
{
    return db.scalar(QStringLiteral("select count(*) from pg_roles where rolname = ?"), {role}).toInt() > 0;
}

// The functions of the owner, run with its rights (security definer) and a search path of
// the tables' schema alone, so that the caller can slip in no object of its own.
struct ServerFunction {
    const char* signature;
    const char* definition;  // after "create or replace function <signature>"
};
const ServerFunction kFunctions[] = {
    {"bexil_record_login_failure(p_code text)",
     "returns void language sql security definer set search_path = %1, pg_temp as "
     "'insert into login_failures (code, failures) values (p_code, 1) "
     "on conflict (code) do update set failures = login_failures.failures + 1'"},
    {"bexil_clear_login_failures(p_code text)",
     "returns void language sql security definer set search_path = %1, pg_temp as "
     "'delete from login_failures where code = p_code'"},
    // A password is kept only as a hash: never none, never in clear.
    {"bexil_set_password(p_user bigint, p_hash text)",
     "returns integer language plpgsql security definer set search_path = %1, pg_temp as '"
     "declare changed integer; "
     "begin "
     "if p_hash is null or left(p_hash, 10) <> ''$argon2id$'' then "
     "raise exception ''密码只能以散列保存'' using errcode = ''22023''; "
     "end if; "
     "update company set 密码 = p_hash where id = p_user; "
     "get diagnostics changed = row_count; "
     "return changed; "
     "end'"},
};

// The signature by types alone ("bexil_set_password(bigint, text)"), as the catalogue names it.
QString typesOf(const char* signature)
{
    const QString s = QString::fromUtf8(signature);
    const QString name = s.section('(', 0, 0);
    QStringList types;
    for (const QString& parameter : s.section('(', 1).chopped(1).split(','))
        types << parameter.trimmed().section(' ', 1);
    return name + '(' + types.join(QStringLiteral(", ")) + ')';
}

void createFunction(Database& db, const ServerFunction& f, const QString& schema)
{
    db.execute(QStringLiteral("create or replace function ") + QString::fromUtf8(f.signature) + ' '
               + QString::fromUtf8(f.definition).arg(quoted(schema)));
    db.execute(QStringLiteral("revoke all on function ") + typesOf(f.signature) + QStringLiteral(" from public"));
}

QString currentSchema(Database& db) { return db.scalar(QStringLiteral("select current_schema()")).toString(); }

const QStringList kSharedTables{QStringLiteral("company"), QStringLiteral("detail"), QStringLiteral("rptset"),
                                QStringLiteral("login_failures")};

// The program role's rights on each table (the log's row rules come on top).
const struct {
    const char* table;
    const char* rights;
} kProgramRights[] = {
    {"company", "select, insert (识别代码, 名称), update (名称), delete"},
    {"rptset", "select, insert, update, delete"},
    {"detail",
     "select, insert (识别代码, 标签格式, 打印日期, 打印时间, 打印数量, 作业号, 部署, 运行), update (作业号), delete"},
    {"login_failures", "select"},
};

// The print log's rows for the program role: all to read; its login role's own to insert;
// only its own pending rows to confirm or remove.
const struct {
    const char* name;
    const char* rule;
} kLogPolicies[] = {
    {"bexil_read", "for select to %1 using (true)"},
    {"bexil_insert", "for insert to %1 with check (登录 = session_user)"},
    {"bexil_confirm", "for update to %1 using (作业号 < 0 and 登录 = session_user) with check (登录 = session_user)"},
    {"bexil_drop", "for delete to %1 using (作业号 < 0 and 登录 = session_user)"},
};

}  // namespace

ServerRoles serverRolesOf(const QString& database)
{
    return {nameFor(database, QStringLiteral("_owner")), nameFor(database, QStringLiteral("_program"))};
}

QString deploymentRoleOf(const QString& database, const QString& deploymentId)
{
    return nameFor(database, '_' + deploymentId.left(12));
}

ServerRoles secureServerSchema(Database& admin)
{
    const ServerRoles roles = serverRolesOf(admin.scalar(QStringLiteral("select current_database()")).toString());
    const QString schema = quoted(currentSchema(admin));
    const QString owner = quoted(roles.owner);
    const QString program = quoted(roles.program);
    for (const QString& role : {roles.owner, roles.program})
        if (!roleExists(admin, role))
            admin.execute("create role " + quoted(role) + " nologin");
    if (!admin.scalar("select pg_has_role(?, 'member')", {roles.owner}).toBool())
        admin.execute("grant " + owner + " to current_user");
    admin.execute("grant usage, create on schema " + schema + " to " + owner);
    admin.execute("grant usage on schema " + schema + " to " + program);
    // Nobody else makes objects beside the tables (which the owner's functions would find).
    admin.execute("revoke create on schema " + schema + " from public");
    for (const QString& table : kSharedTables)
        admin.execute("alter table " + table + " owner to " + owner);

    // The owner's functions, made again as the owner's (an older release made them as the
    // user that owned the tables).
    for (const ServerFunction& f : kFunctions)
        admin.execute(QStringLiteral("drop function if exists ") + typesOf(f.signature));
    admin.execute("set local role " + owner);
    for (const ServerFunction& f : kFunctions) {
        createFunction(admin, f, currentSchema(admin));
        admin.execute(QStringLiteral("grant execute on function ") + typesOf(f.signature) + " to " + program);
    }
    admin.execute(QStringLiteral("reset role"));

    for (const auto& r : kProgramRights)
        admin.execute(QStringLiteral("grant %1 on %2 to %3")
                          .arg(QString::fromUtf8(r.rights), QString::fromUtf8(r.table), program));
    for (const QString& table : {QStringLiteral("company"), QStringLiteral("detail"), QStringLiteral("rptset")})
        admin.execute("grant usage on sequence "
                      + admin.scalar("select pg_get_serial_sequence(?, 'id')", {table}).toString() + " to " + program);

    admin.execute(QStringLiteral("alter table detail alter column 登录 set default session_user"));
    admin.execute(QStringLiteral("alter table detail enable row level security"));
    for (const auto& p : kLogPolicies) {
        admin.execute(QStringLiteral("drop policy if exists %1 on detail").arg(QString::fromUtf8(p.name)));
        admin.execute(QStringLiteral("create policy %1 on detail ").arg(QString::fromUtf8(p.name))
                      + QString::fromUtf8(p.rule).arg(program));
    }
    return roles;
}

void makeDeploymentRole(Database& admin, const ServerRoles& roles, const QString& role, const QString& password,
                        const QString& deploymentId, const QString& workstation)
{
    const QString verifier = admin.passwordVerifier(role, password).replace('\'', QStringLiteral("''"));
    admin.execute((roleExists(admin, role) ? "alter role " : "create role ") + quoted(role) + " login password '"
                  + verifier + "'");
    admin.execute("grant " + quoted(roles.program) + " to " + quoted(role));
    admin.execute(QStringLiteral("update detail set 登录 = ? where 作业号 < 0 "
                                 "and (部署 = ? or 部署 is null and 工作站 = ?)"),
                  {role, deploymentId, workstation});
}

void ensureServerFunctions(Database& server)
{
    const QString schema = currentSchema(server);
    for (const ServerFunction& f : kFunctions)
        if (server.scalar("select to_regprocedure(?) is null", {typesOf(f.signature)}).toBool())
            createFunction(server, f, schema);
}

bool ownsSharedTables(Database& server)
{
    return server
        .scalar(QStringLiteral("select pg_has_role(relowner, 'usage') from pg_class "
                               "where oid = 'detail'::regclass"))
        .toBool();
}

}  // namespace bexil::data
