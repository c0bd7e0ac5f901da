#pragma once

#include <QString>

namespace bexil::core {

// The maker's web address, shown by the login window.
QString makerAddress();
// The one-line caption with the maker and the version (lblDescription).
QString descriptionCaption();

}  // namespace bexil::core
