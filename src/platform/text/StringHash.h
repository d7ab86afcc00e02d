#pragma once

#include <QString>

#include <functional>
#include <string_view>

// A hash for QString keys of std::unordered_map where many short names are looked up per
// document (bookmark and marker names): the standard library's byte hash, several times
// cheaper than QHash's keyed one.
//
//   std::unordered_map<QString, int, tw::text::StringHash> index;
namespace tw::text {

struct StringHash {
    size_t operator()(const QString& s) const noexcept
    {
        return std::hash<std::u16string_view> {}(
            std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size())));
    }
};

} // namespace tw::text
