/*
 * Turns the scenario text into descriptions one line at a time, stopping at the first error with
 * its label and line number. A working set of defaults is carried down the text: a defaults line
 * rebuilds it, and a park line copies it and then lays its own keys over the copy, so order in the
 * text matters. Both kinds of line go through the same key setter, so a key has one spelling and
 * one range wherever it stands. The file reader is a thin layer that supplies the text and a short
 * label, and the naming functions at the end work out what players read from a finished
 * description.
 */
#include "tools/scenarios/ScenarioDescription.h"

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <type_traits>

#include "tools/common/ToolFiles.h"
#include "tools/scenarios/ScenarioTerrain.h"

namespace {

// The carriage return is in the set because getline leaves it on lines that end in CR LF, where it
// would otherwise end up in the details.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Leaves `out` alone unless the whole of `v` is a number in range.
bool to_int(const std::string& v, long long lo, long long hi, long long& out) {
    if (v.empty())
        return false;
    char* end = nullptr;
    const long long n = std::strtoll(v.c_str(), &end, 10);
    // A stop before the end of the text means stray characters, so "12x" and "abc" are both
    // refused. A number too big for long long comes back from strtoll as its largest or smallest
    // value, which lies outside the ranges used here and so fails the range test.
    if (end == nullptr || *end != 0 || n < lo || n > hi)
        return false;
    out = n;
    return true;
}

// Empty parts are dropped: "a,,b" gives two parts, and an empty value gives none, which the "land"
// and "obj" keys below rely on.
std::vector<std::string> split(const std::string& v, char by) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(v);
    while (std::getline(in, part, by))
        if (!part.empty())
            out.push_back(part);
    return out;
}

// Underscores stand for spaces in one-word values.
std::string spaced(const std::string& v) {
    std::string s = v;
    for (char& c : s)
        if (c == '_')
            c = ' ';
    return s;
}

// Sets one key; "" when it went in, else why not.
std::string set_key(ScenarioDescription& d, const std::string& key, const std::string& v) {
    long long n = 0;
    // The range is tested before the cast, so `lo` and `hi` must fit the field's own type: the
    // seed's 0xFFFFFFFF is the most its uint32_t holds. A refused value leaves the field
    // unchanged.
    const auto integer = [&](long long lo, long long hi, auto& field) -> std::string {
        if (!to_int(v, lo, hi, n))
            return "\"" + key + "\" wants a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                   ", not \"" + v + "\"";
        field = static_cast<std::remove_reference_t<decltype(field)>>(n);
        return "";
    };
    const auto flag = [&](bool& field) -> std::string {
        if (v != "0" && v != "1")
            return "\"" + key + "\" wants 0 or 1, not \"" + v + "\"";
        field = v == "1";
        return "";
    };
    // Each matching branch returns, so a key that matches none falls through to the refusal at the
    // end. A new field needs a branch here before a text can set it.
    if (key == "size")
        return integer(50, 150, d.m_Size);
    if (key == "seed")
        return integer(0, 0xFFFFFFFFll, d.m_Seed);
    if (key == "hills")
        return integer(0, 12, d.m_Hills);
    if (key == "valleys")
        return integer(0, 12, d.m_Valleys);
    if (key == "cliffs")
        return integer(0, 12, d.m_Cliffs);
    if (key == "lakes")
        return integer(0, 12, d.m_Lakes);
    if (key == "rivers")
        return integer(0, 3, d.m_Rivers);
    if (key == "islands")
        return integer(0, 6, d.m_Islands);
    if (key == "centrelake")
        return integer(0, 20, d.m_CentreLake);
    if (key == "surface")
        return integer(0, 13, d.m_Surface);
    if (key == "patches")
        return integer(0, 12, d.m_Patches);
    if (key == "patchstyle")
        return integer(0, 13, d.m_PatchStyle);
    if (key == "sand")
        return flag(d.m_Sand);
    if (key == "land") {
        // Starting from zero makes a park's words replace those it took from the defaults instead
        // of adding to them. An empty value therefore clears the words.
        d.m_Land = 0;
        for (const std::string& word : split(v, ',')) {
            const uint32_t bit = terrain_word(word);
            if (bit == 0)
                return "\"land\" knows no word \"" + word + "\"";
            d.m_Land |= bit;
        }
        return "";
    }
    if (key == "border")
        return integer(1, 20, d.m_Border);
    if (key == "sale") {
        if (v == "none")
            d.m_Sale = SCENARIO_SALE_NONE;
        else if (v == "land")
            d.m_Sale = SCENARIO_SALE_LAND;
        else if (v == "rights")
            d.m_Sale = SCENARIO_SALE_RIGHTS;
        else
            return "\"sale\" wants none, land or rights, not \"" + v + "\"";
        return "";
    }
    if (key == "fence")
        return flag(d.m_Fence);
    if (key == "gate") {
        // side, or side and offset: "s", "e+4", "w-3"
        if (v.empty() || std::strchr("nesw", v[0]) == nullptr)
            return "\"gate\" wants a side n, e, s or w and an offset, not \"" + v + "\"";
        d.m_GateSide = v[0];
        // A side given alone also drops an offset taken from the defaults.
        d.m_GateOffset = 0;
        if (v.size() > 1) {
            // The plus sign is skipped but the minus is kept as part of the number: "e+4" leaves
            // "4" and "w-3" leaves "-3". A sign with no digits after it fails in to_int.
            const std::string off = v.substr(v[1] == '+' ? 2 : 1);
            if (!to_int(off, -40, 40, n))
                return "\"gate\" wants an offset from -40 to 40, not \"" + v + "\"";
            d.m_GateOffset = int(n);
        }
        return "";
    }
    if (key == "paths") {
        // The position in this list is the value stored, so the order must match the
        // SCENARIO_PATHS_ values 0 to 3.
        const char* names[] = {"none", "spine", "loop", "cross"};
        for (uint8_t i = 0; i < 4; ++i)
            if (v == names[i]) {
                d.m_Paths = i;
                return "";
            }
        return "\"paths\" wants none, spine, loop or cross, not \"" + v + "\"";
    }
    if (key == "spine")
        return integer(2, 40, d.m_Spine);
    if (key == "trees")
        return integer(0, 400, d.m_Trees);
    if (key == "scenery")
        return integer(0, 200, d.m_Scenery);
    if (key == "empty")
        return flag(d.m_Empty);
    if (key == "cash")
        return integer(-1000000000, 1000000000, d.m_Cash);
    if (key == "loan")
        return integer(-1000000000, 1000000000, d.m_Loan);
    if (key == "maxloan")
        return integer(-1000000000, 1000000000, d.m_MaxLoan);
    if (key == "interest")
        return integer(0, 255, d.m_Interest);
    if (key == "entry") {
        if (v == "park")
            d.m_Entry = SCENARIO_ENTRY_PARK;
        else if (v == "rides")
            d.m_Entry = SCENARIO_ENTRY_RIDES;
        else
            return "\"entry\" wants park or rides, not \"" + v + "\"";
        return "";
    }
    if (key == "fee")
        return integer(0, 65535, d.m_Fee);
    if (key == "landprice")
        return integer(0, 65535, d.m_LandPrice);
    if (key == "rightsprice")
        return integer(0, 65535, d.m_RightsPrice);
    if (key == "open")
        return flag(d.m_Open);
    if (key == "built")
        return integer(0, 40, d.m_Built);
    if (key == "warmup")
        return integer(0, 120, d.m_WarmUp);
    if (key == "obj") {
        // type/years/guests/value, later parts optional
        const std::vector<std::string> parts = split(v, '/');
        // Seeded with the current values so that parts left off the end keep them: on the built-in
        // 1/3/0/0, "obj=2/4" gives type 2 and 4 years with guests and value still 0. The fields
        // are written after all parts have been read, so a bad part changes none of them.
        long long f[4] = {d.m_ObjectiveType, d.m_ObjectiveYears, d.m_ObjectiveGuests, d.m_ObjectiveValue};
        if (parts.empty() || parts.size() > 4)
            return "\"obj\" wants type/years/guests/value, not \"" + v + "\"";
        for (size_t i = 0; i < parts.size(); ++i)
            if (!to_int(parts[i], -1000000000, 1000000000, f[i]))
                return "\"obj\" wants whole numbers, not \"" + v + "\"";
        d.m_ObjectiveType = int(f[0]);
        d.m_ObjectiveYears = int(f[1]);
        d.m_ObjectiveGuests = int(f[2]);
        d.m_ObjectiveValue = int32_t(f[3]);
        return "";
    }
    if (key == "view") {
        if (v != "gate" && v != "middle" && v != "water")
            return "\"view\" wants gate, middle or water, not \"" + v + "\"";
        // Both flags are set each time, so the view named last wins. "middle" is the case where
        // both are false.
        d.m_ViewWater = v == "water";
        d.m_ViewGate = v == "gate";
        return "";
    }
    // The range leaves out the -1 that stands for the row's category, so a park keeps that by
    // having no "cat" in its line or in the defaults above it.
    if (key == "cat")
        return integer(0, 4, d.m_Category);
    if (key == "climate")
        return integer(0, 3, d.m_Climate);
    if (key == "objects") {
        // The list replaces the one from the defaults, and "-" empties it.
        d.m_Objects = v == "-" ? std::vector<std::string>{} : split(v, ',');
        return "";
    }
    if (key == "research") {
        d.m_Research = v == "-" ? std::vector<std::string>{} : split(v, ',');
        return "";
    }
    if (key == "title") {
        d.m_Title = spaced(v);
        // The title is stored before its length is tested, which does no harm because the parser
        // drops the description on an error. The length counts bytes, not letters.
        return d.m_Title.size() <= 60 ? "" : "\"title\" is longer than 60 characters";
    }
    if (key == "park") {
        d.m_ParkName = spaced(v);
        return d.m_ParkName.size() <= 31 ? "" : "\"park\" is longer than 31 characters";
    }
    return "unknown key \"" + key + "\"";
}

// Keys are applied from left to right, so a repeated key takes its last value. Keys before a bad
// one have already been set in `d` when this returns false.
bool set_keys(ScenarioDescription& d, const std::string& keys, const std::string& where, std::string& error) {
    std::istringstream in(keys);
    std::string token;
    // Tokens end at white space, which is why a title or park name is written with underscores.
    while (in >> token) {
        const size_t eq = token.find('=');
        if (eq == std::string::npos || eq == 0) {
            error = where + "\"" + token + "\" is not key=value";
            return false;
        }
        // Split at the first equals sign, so a value may hold more of them. An empty value is
        // passed on: "title=" goes back to the title made from the name, while number keys refuse
        // it.
        const std::string why = set_key(d, token.substr(0, eq), token.substr(eq + 1));
        if (!why.empty()) {
            error = where + why;
            return false;
        }
    }
    return true;
}

}  // namespace

// On failure `out` still holds the parks read before the bad line, so callers must go by the
// result.
bool scenario_descriptions_parse(const std::string& text, const std::string& label,
                                 std::vector<ScenarioDescription>& out, std::string& error) {
    out.clear();
    ScenarioDescription defaults;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so the number agrees with what an
        // editor shows.
        ++line;
        const std::string where = label + ":" + std::to_string(line) + ": ";
        const std::string s = trim(raw);
        if (s.empty() || s[0] == '#')
            continue;
        // The first colon ends the name, so a name cannot contain one but the details can.
        const size_t colon = s.find(':');
        if (colon == std::string::npos || colon == 0) {
            error = where + "a line is \"Name: key=value ... | details\" or \"defaults: key=value ...\"";
            return false;
        }
        const std::string head = trim(s.substr(0, colon));
        std::string rest = s.substr(colon + 1);
        std::string details;
        const size_t bar = rest.find('|');
        if (bar != std::string::npos) {
            details = trim(rest.substr(bar + 1));
            // The details are cut off before the keys are read, or their words would be taken for
            // key=value tokens.
            rest = rest.substr(0, bar);
        }
        if (head == "defaults") {
            // Each defaults line starts again from the builder's own defaults.
            defaults = ScenarioDescription{};
            if (!set_keys(defaults, rest, where, error))
                return false;
            if (!details.empty())
                defaults.m_Details = details;
            continue;
        }
        if (head.size() > 58) {
            error = where + "the name \"" + head + "\" is too long for a file name";
            return false;
        }
        // Names are compared exactly, so two that differ in capitals count as different parks.
        for (const ScenarioDescription& d : out)
            if (d.m_Name == head) {
                error = where + "\"" + head + "\" is described twice (first on line " + std::to_string(d.m_Line) + ")";
                return false;
            }
        ScenarioDescription d = defaults;
        d.m_Name = head;
        d.m_Line = line;
        if (!set_keys(d, rest, where, error))
            return false;
        if (!details.empty())
            d.m_Details = details;
        // Tested after the defaults have been merged in, so details taken from a defaults line are
        // measured too, at the first park that uses them.
        if (d.m_Details.size() > 250) {
            error = where + "the details are longer than 250 characters";
            return false;
        }
        out.push_back(d);
    }
    return true;
}

bool scenario_descriptions_read(const std::string& path, std::vector<ScenarioDescription>& out, std::string& error) {
    std::string text;
    if (!tool_read_file(path, text, error))
        return false;
    // Errors show the file's name without its folders.
    std::string label = path;
    const size_t slash = label.find_last_of('/');
    if (slash != std::string::npos)
        label = label.substr(slash + 1);
    return scenario_descriptions_parse(text, label, out, error);
}

// Letters are changed in place and the length stays the same, so the positions found while walking
// the words remain valid.
std::string scenario_title_case(const std::string& name) {
    static const char* const SMALL[] = {"a", "an", "and", "at", "by", "in", "of", "on", "the", "to"};
    std::string out = name;
    size_t start = 0;
    bool first = true;
    while (start < out.size()) {
        size_t end = out.find(' ', start);
        if (end == std::string::npos)
            end = out.size();
        const std::string word = out.substr(start, end - start);
        bool small = false;
        for (const char* s : SMALL)
            small = small || word == s;
        // The first word is raised even when it is a small one: "the edge of the wood" gives "The
        // Edge of the Wood". Letters outside a to z, and capitals already there, are left as they
        // are.
        if (!word.empty() && (first || !small) && out[start] >= 'a' && out[start] <= 'z')
            out[start] = char(out[start] - 'a' + 'A');
        // An empty word, from a leading or doubled space, does not use up the first place.
        if (!word.empty())
            first = false;
        start = end + 1;
    }
    return out;
}

std::string scenario_display_name(const ScenarioDescription& d) {
    return d.m_Title.empty() ? scenario_title_case(d.m_Name) : d.m_Title;
}
