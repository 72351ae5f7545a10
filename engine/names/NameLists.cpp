/*
 * Holds the two word lists that Pick in RandomNames.cpp indexes with a random number.
 */
#include "engine/names/NameLists.h"

namespace engine
{

const std::vector<std::string_view>& FirstNames()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the views point at string literals and own nothing. Position matters: a seed leads to
    // an index, so adding, removing or reordering entries changes the names that a seed gives.
    static const std::vector<std::string_view> names = {
        "Aldo",    "Amara", "Bastin", "Bree",  "Caspar", "Cleo",   "Dario", "Della", "Emric",   "Esme",
        "Faro",    "Fenna", "Gideon", "Greta", "Hollis", "Ines",   "Ivo",   "Jora",  "Kasimir", "Kaja",
        "Leandro", "Lira",  "Milo",   "Mira",  "Nando",  "Noor",   "Oskar", "Odile", "Pim",     "Priya",
        "Quill",   "Rafe",  "Rosa",   "Silas", "Suvi",   "Tamsin", "Teo",   "Ulla",  "Vito",    "Wren",
        "Xavi",    "Yara",  "Yusuf",  "Zeno",  "Zilla",  "Anouk",  "Bram",  "Cato",  "Dagny",   "Elio",
    };
    return names;
}

const std::vector<std::string_view>& LastNames()
{
    static const std::vector<std::string_view> names = {
        "Ashgrove",  "Brightwater", "Copperfield", "Dunmore",      "Ellery",      "Fairbrook",
        "Glenholt",  "Harrowell",   "Ivesdale",    "Juniper",      "Kettleby",    "Larkspur",
        "Mossridge", "Northam",     "Oakhurst",    "Pennywhistle", "Quarrystone", "Redfern",
        "Saltmarsh", "Thornby",     "Underhill",   "Vantwood",     "Willowmere",  "Yarrowby",
        "Zellwick",  "Amberley",    "Blackwood",   "Cloudsley",    "Driftmoor",   "Emberton",
    };
    return names;
}

} // namespace engine
