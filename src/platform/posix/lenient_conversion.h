#pragma once

#include <iconv.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "quiz/utf8.h"

// The bytes converted with `converter`, as far as they go. Where they form no character the
// converter knows, `standIn` appends what stands for them and returns how many bytes that was
// (at least one, at most what is left); converting then goes on behind them.
std::string ConvertLeniently(
    iconv_t converter, std::string_view bytes,
    const std::function<std::size_t(std::string_view rest, std::string& out)>& standIn);
