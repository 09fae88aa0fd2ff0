#pragma once
// Interned names: every distinct text gets one small id for the life of the
// process, so names compare and index as integers. Message names and animator
// state names are Names; object names stay plain text because the game renames
// objects at run time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class Name {
public:
    Name() = default;
    explicit Name(std::string_view text);

    std::uint32_t id() const { return id_; }
    bool empty() const { return id_ == 0; }
    const std::string& str() const;

    // How many names have been interned so far; ids are below this.
    static std::size_t count();

    friend bool operator==(Name a, Name b) { return a.id_ == b.id_; }
    friend bool operator!=(Name a, Name b) { return a.id_ != b.id_; }
    friend bool operator<(Name a, Name b) { return a.id_ < b.id_; }

private:
    std::uint32_t id_ = 0;  // 0 is the empty name
};

// A literal that is interned once per call site: send(obj, "GoGo"_n).
template <std::size_t N>
struct NameLiteral {
    char text[N]{};
    constexpr NameLiteral(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

namespace literals {
template <NameLiteral L>
Name operator""_n() {
    static const Name name{L.view()};
    return name;
}
}  // namespace literals

}  // namespace eng

template <>
struct std::hash<eng::Name> {
    std::size_t operator()(eng::Name n) const noexcept { return n.id(); }
};
