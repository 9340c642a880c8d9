#pragma once
// The table of the eight planets that the extract window shows as a
// picture: the one source of its texts, for the picture (drawn by
// gravitaria-make-pictures) and for the words assistive technology reads
// instead of the picture. Numbers are written as in the picture (French
// marks, "−" for a negative period).
#include <array>

namespace gravitaria::planets {

inline constexpr const char* Title = "Caractéristiques des planètes du système solaire";

// The columns' captions; "*": relative to the Earth's.
inline constexpr std::array<const char*, 7> Header = {
    "Planète", "Symbole", "Diamètre équatorial *", "Masse *", "Demi-grand axe *",
    "Période de rotation (jours)", "Période sidérale (jours)"};

struct Row {
    const char* name;
    const char* symbol;
    const char* diameter;        // equatorial diameter over 12 756 km
    const char* mass;            // over 5,972E24 kg
    const char* semiMajorAxis;   // astronomical units
    const char* rotation;        // sidereal rotation, days
    const char* siderealPeriod;  // orbital period, days
};

inline constexpr std::array<Row, 8> Rows = {{
    {"Mercure", "\u263F", "0,383", "0,055", "0,387", "58,65", "87,97"},
    {"Vénus", "\u2640", "0,949", "0,815", "0,723", "\u2212243,02", "224,70"},
    {"Terre", "\u2295", "1,000", "1,000", "1,000", "0,997", "365,26"},
    {"Mars", "\u2642", "0,532", "0,107", "1,524", "1,026", "686,98"},
    {"Jupiter", "\u2643", "11,209", "317,8", "5,203", "0,414", "4 332,59"},
    {"Saturne", "\u2644", "9,449", "95,2", "9,537", "0,440", "10 759,22"},
    {"Uranus", "\u2645", "4,007", "14,5", "19,19", "\u22120,718", "30 688,5"},
    {"Neptune", "\u2646", "3,883", "17,1", "30,07", "0,671", "60 182"},
}};

inline constexpr const char* Footnote =
    "* rapporté à celui de la Terre. Une période de rotation négative indique une rotation rétrograde.";

}  // namespace gravitaria::planets
