/*
 * Flattens a folder tree into one map; a folder gets its own entry before the walk goes down into
 * it, so an empty folder still counts when two trees are compared.
 */
#include "tests/support/folder_tree.h"

#include "platform/files.h"
#include "platform/streams.h"

namespace {

void Walk(const std::string& Root, const std::string& Rel, std::map<std::string, std::string>& Out) {
    for (const TSearchRec& r : ListFolder(Root + Rel, "*", faAnyFile | faHidden)) {
        // Rel is empty at the top, so a file x there becomes "/x".
        const std::string name = Rel + "/" + r.Name;
        if (r.Attr & faDirectory) {
            Out[name] = "/";
            Walk(Root, name, Out);
        } else {
            Out[name] = LoadFileBytes(Root + name);
        }
    }
}

}  // namespace

std::map<std::string, std::string> FolderTree(const std::string& Root) {
    std::map<std::string, std::string> out;
    Walk(Root, "", out);
    return out;
}
