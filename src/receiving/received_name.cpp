#include "receiving/received_name.h"

std::string NumberedName(std::string_view name, unsigned n) {
    if (n == 0) {
        return std::string(name);
    }
    const std::size_t dot = name.rfind('.');
    const std::size_t stemEnd = dot == std::string_view::npos || dot == 0 ? name.size() : dot;
    std::string numbered(name.substr(0, stemEnd));
    numbered += " (" + std::to_string(n) + ")";
    numbered += name.substr(stemEnd);
    return numbered;
}
