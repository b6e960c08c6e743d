/*
 * Splits the old manifest into lines and deletes each named file that passes the name check and is
 * missing from the new list. The check comes before the path is built, so no line can reach
 * outside the folder.
 */
#include "tools/assetgen/ContentManifest.h"

#include <cstdio>
#include <set>

#include "engine/EngineLog.h"

namespace {

// Names the build itself writes: lower-case letters, digits and '_' before ".pob".
bool is_object_name(const std::string& name) {
    const std::string extension = ".pob";
    // The length test comes first so that the unsigned subtraction cannot wrap; it also refuses a
    // bare ".pob".
    if (name.size() <= extension.size() || name.size() > 64 ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
        return false;
    for (size_t i = 0; i + extension.size() < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return true;
}

}  // namespace

int content_remove_stale_objects(const std::string& folder, const std::string& old_manifest,
                                 const std::vector<std::string>& written) {
    const std::set<std::string> kept(written.begin(), written.end());
    int removed = 0;
    size_t start = 0;
    while (start < old_manifest.size()) {
        size_t end = old_manifest.find('\n', start);
        // A last line without a newline still counts: in "a.pob\nb.pob" the second name ends at
        // 11, and start becomes 12, ending the loop.
        if (end == std::string::npos)
            end = old_manifest.size();
        const std::string name = old_manifest.substr(start, end - start);
        start = end + 1;
        if (!is_object_name(name) || kept.count(name) != 0)
            continue;
        const std::string path = folder + "/" + name;
        // A file already gone, or listed twice, fails here and is not counted again.
        if (std::remove(path.c_str()) == 0) {
            engine_log("removed %s, an object this build no longer writes", name.c_str());
            ++removed;
        }
    }
    return removed;
}
