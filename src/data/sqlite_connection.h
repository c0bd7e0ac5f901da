#pragma once

#include <QString>
#include <memory>

#include "data/connection.h"

namespace bexil::data {

// The embedded back end: an encrypted SQLite (SQLCipher) file opened with its key.
// Opens an existing file and checks the key at once.
std::unique_ptr<Connection> openEncryptedFile(const QString& path, const QString& key);
// Creates a new file (it must not exist) encrypted with the key.
std::unique_ptr<Connection> createEncryptedFile(const QString& path, const QString& key);

}  // namespace bexil::data
