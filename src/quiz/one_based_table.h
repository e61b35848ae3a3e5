#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

// A fixed-size table whose slots are numbered from 1, as quiz files and the asking order count
// them. Out-of-range numbers throw rather than touch memory they do not own.
template <typename T, int Size>
class OneBasedTable {
public:
    static constexpr int kSize = Size;

    OneBasedTable() : slots_(Size) {}

    T& operator[](int number) { return slots_.at(Index(number)); }
    const T& operator[](int number) const { return slots_.at(Index(number)); }

private:
    static std::size_t Index(int number) {
        if (number < 1 || number > Size) throw std::out_of_range("table slot out of range");
        return static_cast<std::size_t>(number - 1);
    }

    std::vector<T> slots_;
};
