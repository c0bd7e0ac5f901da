#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/app_context.h"

namespace bexil::test {

struct SetupRun {
    int exitCode = -1;
    QString out, err;
};

// The real set-up tool, with standard input as a user would type it.
SetupRun setup(const QStringList& args, const QByteArray& input = {});

// A program start on the deployment in the folder: settings read, both databases open.
core::AppContext started(const QString& folder);

}  // namespace bexil::test
