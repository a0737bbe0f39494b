#pragma once

#include <string>
#include <string_view>

namespace core {

/** True when `bytes` is well-formed UTF-8. */
bool IsValidUtf8(std::string_view bytes);

/**
 * A file name's bytes as readable UTF-8 text, for showing only: well-formed UTF-8 is kept;
 * every byte that is not part of a well-formed sequence shows as the Latin-1 letter of that
 * byte ("caf\xE9" shows as "café"). Never use the result to reach the file.
 */
std::string ReadableFileName(std::string_view bytes);

} // namespace core
