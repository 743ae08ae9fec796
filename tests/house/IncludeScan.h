#pragma once

// The include scan behind the layering test. It reads a tree of sources as the compiler would with
// -I<repository root>, and tells every include of a leaf's header from a file that does not link
// that leaf. A tree is a map from paths to texts, so a test can feed it a small tree of its own.

#include "tests/house/BuildTables.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Testing {

// Path from the repository root ("engine/core/Debug.h") -> text.
using SourceTree = std::map<std::string, std::string>;

// What the build lets each file include.
struct LinkRules {
    BuildTable leaves;   // leaf folder -> the leaf folders of its link closure, itself among them
    BuildTable programs; // any other source file a target compiles -> the leaf folders that target links
};

struct IncludeDirective {
    int line = 0;
    std::string name; // as written between the quotes or the angle brackets
    bool angle = false;
};

// The #include directives of a text, in order. Comments and string literals are skipped: an include
// in a block comment or a raw string counts for nothing.
std::vector<IncludeDirective> IncludesOf(const std::string& text);

// The file of the tree that an include names: a quoted name is looked for beside the including
// file first, then from the root; an angle name from the root only. Both are normalised ("./",
// ".."). Empty when the tree has no such file (a system header).
std::string ResolveInclude(const SourceTree& tree, const std::string& includer, const IncludeDirective& include);

// The leaf that owns a path: the deepest leaf folder holding it, in any subfolder. Empty if none.
std::string LeafOf(const std::string& path, const BuildTable& leaves);

struct IncludeScan {
    // "file:line header", an include of a leaf outside what the file links, or an include of a header
    // that belongs to no leaf from a leaf's file.
    std::vector<std::string> violations;
    // "file:line name", an include of a project header not written as its path from the root in
    // quotes.
    std::vector<std::string> unrooted;
    // Includes of a leaf's header that were checked, by the top folder of the including file.
    std::map<std::string, size_t> checked;
};

// Which leaves a file may include from: a leaf's file those of its leaf's closure; a file a target
// compiles those of that target's links (of every such target); any other header what every file that
// includes it may (a header that nothing includes or compiles is not checked).
IncludeScan ScanIncludes(const SourceTree& tree, const LinkRules& rules);

// The source files (headers, sources, inline parts) under the given top folders of root.
SourceTree ReadSourceTree(const std::filesystem::path& root, const std::vector<std::string>& topFolders);

} // namespace Testing
