#pragma once

#include <QString>

namespace bexil::core {

// A salted one-way hash of the password (Argon2id, "$argon2id$...").
QString hashPassword(const QString& password);
// Whether a stored value is a hash made by hashPassword (otherwise it is clear text
// kept by an older database).
bool isPasswordHash(const QString& stored);
// Checks a typed password against a stored hash, or against a clear-text value in
// constant time.
bool verifyPassword(const QString& stored, const QString& typed);

// A random text of the given length from letters and digits.
QString randomSecret(int length);

}  // namespace bexil::core
