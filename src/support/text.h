// Fixed-width text values: blank-padded, N characters, compared ignoring
// trailing blanks. The model's file names are Text<13>, titles Text<80>, and
// a few tables hold Text<1>, Text<4>, Text<5>, Text<10> or Text<16> entries.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace zelk {

template <int N>
struct Text {
    static_assert(N > 0);
    char c[N];

    Text() { std::memset(c, ' ', N); }
    explicit Text(std::string_view s) { assign(s); }
    explicit Text(const char* s) { assign(std::string_view(s)); }

    static constexpr int width = N;

    // Truncates a longer value, pads a shorter one with blanks.
    void assign(std::string_view s) {
        const std::size_t n = std::min<std::size_t>(s.size(), N);
        std::memcpy(c, s.data(), n);
        std::memset(c + n, ' ', N - n);
    }
    Text& operator=(std::string_view s) { assign(s); return *this; }
    Text& operator=(const char* s) { assign(std::string_view(s)); return *this; }

    // All N characters, blanks included.
    std::string_view view() const { return std::string_view(c, N); }
    // Without trailing blanks.
    std::string_view trimmed() const {
        int n = N;
        while (n > 0 && (c[n - 1] == ' ' || c[n - 1] == '\0')) --n;
        return std::string_view(c, static_cast<std::size_t>(n));
    }
    std::string str() const { return std::string(trimmed()); }
    bool blank() const { return trimmed().empty(); }
    void clear() { std::memset(c, ' ', N); }

    char& operator[](int i) { return c[i]; }
    char operator[](int i) const { return c[i]; }

    friend bool operator==(const Text& a, const Text& b) { return a.trimmed() == b.trimmed(); }
    friend bool operator==(const Text& a, std::string_view b) {
        std::size_t n = b.size();
        while (n > 0 && b[n - 1] == ' ') --n;
        return a.trimmed() == b.substr(0, n);
    }
    friend bool operator==(const Text& a, const char* b) { return a == std::string_view(b); }
};

}  // namespace zelk
