#pragma once

#include <map>
#include <string>

// Every file and folder below Root (a CP932 path), keyed by its path from
// Root ("/a/b"), with the file's bytes or "/" for a folder: two trees
// compare equal when every name and every byte match.
std::map<std::string, std::string> FolderTree(const std::string& Root);
