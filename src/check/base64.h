#pragma once

#include <string>
#include <string_view>

// The bytes in base64 (RFC 4648: the standard alphabet, padded with "="), as a browser's atob()
// reads them back. No library the checker builds with on both systems offers it.
std::string Base64Of(std::string_view bytes);
