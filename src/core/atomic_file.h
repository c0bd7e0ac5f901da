#pragma once

#include <QByteArray>
#include <QString>

namespace bexil::core {

// Replaces the file with the bytes through a temporary file in the same folder
// and a rename, so that the file holds either the old or the new content.
// A new file gets `mode`; an existing one keeps its permissions. False on failure,
// with the file unchanged.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, unsigned mode = 0644);

}  // namespace bexil::core
