#include "support/temp_deployment.h"

#include "build_info.h"

namespace bexil::test {

TempDeployment::TempDeployment(const QString& adminCode, const QString& bootstrapPassword)
{
    ctx_.applicationTitle = QString::fromUtf8(kApplicationTitle);
    ctx_.paths.programFolder = dir_.path();
    core::createDeployment(ctx_.paths, adminCode, bootstrapPassword);
    reopen();
}

void TempDeployment::reopen()
{
    ctx_.db.reset();
    ctx_.settings = core::readDeploymentSettings(ctx_.paths);
    ctx_.db.emplace(data::Database::open(ctx_.paths.databasePath(), ctx_.settings.databasePassword));
}

}  // namespace bexil::test
