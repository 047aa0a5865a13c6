#pragma once
// The clue icons of the guessing game: for each of the four clue maps, the record values in icon
// order (the place in the list is the icon's index) with the emoji the scene draws for it.
#include <string_view>

namespace N036_AdivinarPersonaje {

struct Icono {
    std::string_view clave;
    std::string_view emoji;
};

inline constexpr Icono kIconosCategorias[] = {
    {"cinema", "🎬"}, {"sport", "🏅"}, {"music", "🎵"}, {"politician", "🏛️"}, {"science", "🔬"}, {"influencer", "🤳"},
};

inline constexpr Icono kIconosSubcategorias[] = {
    {"cycling", "🚴"},    {"football", "⚽"},      {"basketball", "🏀"},      {"tennis", "🎾"},
    {"skiing", "⛷️"},     {"motorcycling", "🏍️"}, {"motoring", "🏎️"},        {"ice hockey", "🏒"},
    {"boxing", "🥊"},     {"baseball", "⚾"},      {"swimming", "🏊"},        {"athletics", "🏃"},
    {"gymnastics", "🤸"}, {"weightlifting", "🏋️"}, {"martial arts", "🥷"},   {"golf", "⛳"},
    {"american football", "🏈"}, {"handball", "🤾"}, {"judo", "🥋"},          {"surf", "🏄"},
    {"rugby", "🏉"},
};

inline constexpr Icono kIconosSexo[] = {{"M", "👨"}, {"F", "👩"}};

// "vietnam" has a flag though no record uses it; "new zealand" has none, so its records get no
// country clue.
inline constexpr Icono kIconosBanderas[] = {
    {"united states", "🇺🇸"}, {"spain", "🇪🇸"},        {"united kingdom", "🇬🇧"}, {"argentina", "🇦🇷"},
    {"portugal", "🇵🇹"},      {"france", "🇫🇷"},       {"italy", "🇮🇹"},          {"china", "🇨🇳"},
    {"india", "🇮🇳"},         {"brazil", "🇧🇷"},       {"australia", "🇦🇺"},      {"germany", "🇩🇪"},
    {"russia", "🇷🇺"},        {"mexico", "🇲🇽"},       {"switzerland", "🇨🇭"},    {"vietnam", "🇻🇳"},
    {"sweden", "🇸🇪"},        {"romania", "🇷🇴"},      {"austria", "🇦🇹"},        {"serbia", "🇷🇸"},
    {"jamaica", "🇯🇲"},       {"canada", "🇨🇦"},       {"ireland", "🇮🇪"},        {"philippines", "🇵🇭"},
    {"ukraine", "🇺🇦"},       {"kenya", "🇰🇪"},        {"japan", "🇯🇵"},          {"ethiopia", "🇪🇹"},
    {"holland", "🇳🇱"},       {"denmark", "🇩🇰"},      {"ecuador", "🇪🇨"},        {"indonesia", "🇮🇩"},
    {"norway", "🇳🇴"},        {"turkey", "🇹🇷"},       {"venezuela", "🇻🇪"},      {"belgium", "🇧🇪"},
    {"south africa", "🇿🇦"},  {"chile", "🇨🇱"},        {"thailand", "🇹🇭"},       {"lithuania", "🇱🇹"},
    {"poland", "🇵🇱"},        {"czech republic", "🇨🇿"}, {"croatia", "🇭🇷"},      {"el salvador", "🇸🇻"},
};

}  // namespace N036_AdivinarPersonaje
