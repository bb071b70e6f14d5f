// The SHA-1 digest, which tells files apart by their content. It is not used for security.
#pragma once

#include <string>
#include <string_view>

namespace Framework {

// Forty lower-case hexadecimal digits.
std::string Sha1(std::string_view bytes);

}  // namespace Framework
