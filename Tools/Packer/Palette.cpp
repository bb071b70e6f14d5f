/*
 * Turns palette entries into numbers and those into CSS rules. Text and map entries go through
 * Set, which checks and parses them; another palette's colours are already parsed and are copied
 * over. Css then derives the tones of each entry and writes rules for the classes asked for.
 */
#include "Packer/Palette.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <sstream>

namespace Packer {
namespace {

constexpr unsigned kInk = 0x5b4036;
constexpr unsigned kWhite = 0xffffff;

// A class that a palette entry colours: the entry's colour, mixed with another.
struct Tone {
    const char* suffix;
    const char* property;
    unsigned towards;
    // 0 keeps the entry's colour, 1 would give the other one.
    double amount;
};
// Css writes the tones in this order, and among CSS rules of equal weight the later wins: on an
// element with both classes, a shade beats a plain fill.
constexpr std::array kTones{Tone{"", "fill", 0, 0}, Tone{"-line", "stroke", 0, 0}, Tone{"-shade", "fill", kInk, 0.24},
                            Tone{"-light", "fill", kWhite, 0.45}};

// Mixes channel by channel: 0x62b9f5 with 0.24 of kInk gives 0x609cc7, its lowest channel going
// from 245 towards 54 and ending at 199.
unsigned Mix(unsigned from, unsigned to, double amount) {
    unsigned mixed = 0;
    for (const int shift : {0, 8, 16}) {
        mixed |= unsigned(std::lround(std::lerp(double(from >> shift & 0xff), double(to >> shift & 0xff), amount)))
                 << shift;
    }
    return mixed;
}

}  // namespace

void Palette::Add(const std::string& entries, const Location& where) {
    std::istringstream in(entries);
    for (std::string entry; in >> entry;) {
        const size_t colon = entry.find(':');
        if (colon == std::string::npos) throw Error(where, "a palette entry is name:#rrggbb, not '" + entry + "'");
        Set(entry.substr(0, colon), entry.substr(colon + 1), where);
    }
}

void Palette::Add(const Yaml& map) {
    for (const Yaml& entry : map.Map()) Set(entry.key, entry.scalar, entry.where);
}

void Palette::Add(const Palette& other) {
    for (const auto& [name, color] : other.colors_) colors_[name] = color;
}

void Palette::Set(const std::string& name, const std::string& color, const Location& where) {
    std::string digits = color.starts_with('#') ? color.substr(1) : "";
    // The short form doubles its digits: #6bf becomes 66bbff.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    // A colour without '#' has left digits empty and is refused here too.
    if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw Error(where, "the colour of '" + name + "' must be \"#rrggbb\"");
    }
    colors_[name] = unsigned(std::stoul(digits, nullptr, 16));
}

std::string Palette::Css(const std::set<std::string>& classes, const std::string& scope) const {
    std::string css;
    for (const Tone& tone : kTones) {
        for (const auto& [name, color] : colors_) {
            const std::string toned = name + tone.suffix;
            // An entry named like another's tone, such as cloth-shade, stands in for that tone.
            if (!classes.contains(toned) || (toned != name && colors_.contains(toned))) continue;
            // An entry that itself ends in -line would get "fill" from the first tone, so the name
            // decides instead.
            const char* property = name.ends_with("-line") ? "stroke" : tone.property;
            css += fmt::format("{} .{}{{{}:#{:06x}}}", scope, toned, property, Mix(color, tone.towards, tone.amount));
        }
    }
    return css;
}

}  // namespace Packer
