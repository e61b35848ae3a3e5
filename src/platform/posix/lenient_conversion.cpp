#include "platform/posix/lenient_conversion.h"

#include <algorithm>
#include <cerrno>

std::string ConvertLeniently(
    iconv_t converter, std::string_view bytes,
    const std::function<std::size_t(std::string_view rest, std::string& out)>& standIn) {
    std::string out;
    out.reserve(bytes.size() * 3 / 2 + 4);
    char buffer[4096];
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    // Resets the converter, which may still hold state from an earlier text.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);

    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
        // Kept before append, which may allocate and change errno.
        const int error = errno;
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (result != static_cast<std::size_t>(-1)) break;
        if (error == E2BIG) continue;
        // EILSEQ or EINVAL: the bytes at `in` form no character the converter knows.
        const std::size_t skipped =
            std::clamp<std::size_t>(standIn(std::string_view(in, inLeft), out), 1, inLeft);
        in += skipped;
        // The clamp above makes this at least 1, so the loop ends.
        inLeft -= skipped;
    }
    return out;
}
